/*
 * Turns the bonus rows of an event, each covering a range of skill levels, into one record per
 * card with a percentage for each level. SetData builds the records, adds up what the owned cards
 * give and passes the records to the scroll view, whose cells draw them. The total and the cells
 * read the same records, so a change to how MakeRecords fills them shows in both.
 */
#include "mission/event/event_basic_bonus_popup.h"

#include <algorithm>
#include <map>

#include "data/master/card_skill_tables.h"
#include "data/master/event_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"

namespace ostrel {
namespace {

// A level frame takes either the three reached colours or the three unreached ones; the last two
// constants colour the bonus text.
constexpr Color kReachedBack = Color::Rgb(0x0581EB);
constexpr Color kReachedLevel = Color::Rgb(0xCCDEF9);
constexpr Color kReachedPercent = Color::Rgb(0xFFFFFF);
constexpr Color kUnreachedBack = Color::Rgb(0xD7D7D7);
constexpr Color kUnreachedLevel = Color::Rgb(0x7B7B7B);
constexpr Color kUnreachedPercent = Color::Rgb(0x1E1E1E);
constexpr Color kOwnedBonus = Color::Rgb(0x1E1E1E);
constexpr Color kNotOwnedBonus = Color::Rgb(0xC6C6C6);

// No card's skill rises past the tables' highest level, nor past the game's own, so a row that
// reaches beyond it is cut there: a level of two thousand million would otherwise ask for a list as
// long, also when the skill table itself holds such a level.
int HighestSkillLevel() {
  const auto& table = MasterDataAccessor::cardSkillIngameLiveLevel;
  int highest = 0;
  // Without the table the highest level stays 0, so MakeRecords fills in no level for any card.
  if (table.IsExists()) {
    for (const auto& row : table.All()) highest = std::max(highest, row->level);
  }
  return std::min(highest, kMostSkillLevel);
}

}  // namespace

OSTREL_REGISTER_RECORD(EventBasicBonusCell::LvFrame, levelText, percentText, backImage);
OSTREL_REGISTER(EventBasicBonusCell, _cardUnit, _grayMask, _bonusText, _cardNameText, _lvFrames);
OSTREL_REGISTER(EventBasicBonusPopup, _scrollView, _totalText);

Task<Ref<EventBasicBonusPopup>> EventBasicBonusPopup::Show(int eventId) {
  const auto popup = co_await AppliUiPopupManager::Show<EventBasicBonusPopup>(kPrefab);
  popup->SetData({.eventId = eventId});
  co_return popup;
}

std::vector<EventBasicBonusCell::Data> EventBasicBonusPopup::MakeRecords(int eventId) {
  // Cards in the order of their first row; a later row overrides an earlier one.
  std::vector<int> order;
  // The map gathers the rows of one card but sorts by card id, so the order of first appearance is
  // kept apart in the vector.
  std::map<int, std::vector<int>> percents;
  const auto& table = MasterDataAccessor::eventBasicBonusCard;
  if (table.IsExists(eventId)) {
    const int highestLevel = HighestSkillLevel();
    for (const auto& row : table.All(eventId)) {
      // The card is entered before its levels are looked at, so a card whose range turns out empty
      // is still listed, with no percentages.
      auto [entry, isNew] = percents.try_emplace(row->cardId);
      if (isNew) order.push_back(row->cardId);
      std::vector<int>& list = entry->second;
      const int levelTo = std::min(row->levelTo, highestLevel);
      // Levels count from 1 and entries from 0: a row from 3 to 5 with effect 20 fills entries 2
      // to 4, and if the list was empty, entries 0 and 1 become 0. Raising a start below 1 keeps
      // the index from going negative.
      for (int level = std::max(1, row->levelFrom); level <= levelTo; ++level) {
        if (std::ssize(list) < level) list.resize(level);
        list[level - 1] = row->effect;
      }
    }
  }
  std::vector<EventBasicBonusCell::Data> records;
  for (const int cardId : order) {
    EventBasicBonusCell::Data record;
    record.index = static_cast<int>(records.size());
    const auto own = ServerData::userCard->GetByMasterId(cardId);
    record.isPlayerOwn = own != nullptr;
    if (own) {
      record.userCardModel = own;
    } else {
      // A card that the player lacks gets a fresh model with its id, so that the cell can read the
      // card id and draw the card in the same way as for an owned one.
      auto card = std::make_shared<UserCardModel>();
      card->cardId = cardId;
      card->exceed = 0;
      record.userCardModel = std::move(card);
    }
    record.percentByLevel = percents[cardId];
    records.push_back(std::move(record));
  }
  return records;
}

int EventBasicBonusPopup::CardBonus(const EventBasicBonusCell::Data& record) {
  if (!record.isPlayerOwn) return 0;
  // A skill level past the end of the list is cut to its length, so the loop stays inside it. With
  // percentages 10, 20, 30 and skill level 2 the result is 20; with an empty list it is 0.
  const int reached =
      std::min<int>(record.userCardModel->skillLevel, std::ssize(record.percentByLevel));
  int best = 0;
  for (int k = 0; k < reached; ++k) best = std::max(best, record.percentByLevel[k]);
  return best;
}

void EventBasicBonusPopup::SetData(Data data) {
  auto records = MakeRecords(data.eventId);
  int total = 0;
  for (const auto& record : records) total += CardBonus(record);
  _totalText->SetText(Format("{0}%", total));
  // Moves the records away, so the total has to be summed before this.
  _scrollView->SetItems(std::move(records));
  _scrollView->ScrollToTop();
}

void EventBasicBonusCell::Show(const Data& data) {
  _cardNameText->SetText(CardUtil::GetCardName(data.userCardModel->cardId));
  _grayMask->SetActive(!data.isPlayerOwn);
  // Level 0 lies below the first frame's level 1, so no frame counts as reached for a card not
  // owned.
  const int skillLevel = data.isPlayerOwn ? data.userCardModel->skillLevel : 0;
  int bonus = 0;
  for (std::size_t k = 0; k < _lvFrames.size(); ++k) {
    const LvFrame& frame = _lvFrames[k];
    const int level = static_cast<int>(k) + 1;
    const bool isLast = k + 1 == _lvFrames.size();
    frame.levelText->SetText(Format(isLast ? "スキルLv {0}〜" : "スキルLv {0}", level));
    // The table gives every card all the levels that the frames show.
    const int percent = k < data.percentByLevel.size() ? data.percentByLevel[k] : 0;
    frame.percentText->SetText(Format("{0} %", percent));
    const bool isReached = data.isPlayerOwn && skillLevel >= level;
    frame.backImage->SetFill(isReached ? kReachedBack : kUnreachedBack);
    frame.levelText->SetColor(isReached ? kReachedLevel : kUnreachedLevel);
    frame.percentText->SetColor(isReached ? kReachedPercent : kUnreachedPercent);
    // Frames run from low to high levels, so the value left at the end is that of the highest
    // reached frame.
    if (isReached) bonus = percent;
  }
  if (data.isPlayerOwn) {
    _bonusText->SetText(Format("+{0} %", bonus));
    _bonusText->SetFontSize(28);
    _bonusText->SetColor(kOwnedBonus);
  } else {
    _bonusText->SetText("未所持");
    _bonusText->SetFontSize(24);
    _bonusText->SetColor(kNotOwnedBonus);
  }
}

Task<> EventBasicBonusCell::LoadPictures(Data data) {
  co_await SetData(std::move(data));
}

Task<> EventBasicBonusCell::SetData(Data data) {
  co_await _cardUnit->SetData({.userCardModel = data.userCardModel}, DestroyToken());
}

}  // namespace ostrel
