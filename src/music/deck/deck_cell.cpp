/*
 * Draws one deck of the pager and carries out what the player does to it. Show redraws from
 * item(), the cell's current record, and the handlers open pages and popups for that same deck.
 * Rename and reset popups report back through callbacks, which fetch the deck again from the store
 * into item() before redrawing, since the record keeps the row it was given. A recommended deck is
 * only posted here. Parts that some layouts lack are optional and tested before use.
 */
#include "music/deck/deck_cell.h"

#include <array>

#include "data/master/message_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "music/deck/deck_card_unit.h"
#include "music/deck/deck_name_edit_popup.h"
#include "music/deck/deck_reset_popup.h"
#include "music/deck/deck_update.h"
#include "music/deck/score_meter.h"
#include "music/deck/skill_list_popup.h"
#include "music/deck/team_hint_popup.h"
#include "music/deck/unit_select_popup.h"
#include "music/deck_card_change_scheduler.h"
#include "shell/doors/card_doors.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(DeckCell, _textDeckNo, _textDeckName, _switchingButtonDisplayParam,
                _deckCardUnitList, _attributeStatusUnitList, _textCenterSkillDescription,
                _textScoreAbout, _gaugeStatus, _gaugeSkill, _gaugeArtistRankBonus,
                _gaugeAchievementBonus, _sliderRankC, _sliderRankB, _sliderRankA, _sliderRankS,
                _scoreSsEffect, OnClickDisplayChange, OnClickDeckNameEdit, OnClickReset,
                OnClickUnitChange, OnClickRecommend, OnClickSkill, OnClickHint);

// Ids count from 0 and deck numbers from 1, so the ten records with ids 0 to 9 take the decks 1 to
// 10. DeckCell::Deck() dereferences the row unchecked, so a deck is needed for each number.
std::vector<DeckCellData> MakeDeckCellData(const std::function<void(int)>& onSelectedOtherDeck) {
  std::vector<DeckCellData> records(kDeckCellCount);
  for (int index = 0; DeckCellData & record : records) {
    record.id = index++;
    record.userDeckModel = ServerData::userDeck->GetByDeckNo(record.id + 1);
    record.onSelectedOtherDeck = onSelectedOtherDeck;
  }
  return records;
}

// --- What it shows ---

void DeckCell::Show(const Data&) {
  UpdateDeckName();
  UpdateButtonChange();
  UpdateCardList();
}

void DeckCell::UpdateDeckName() {
  _textDeckNo->SetText(std::to_string(Deck().deckNo));
  if (_textDeckName) _textDeckName->SetText(DeckUtil::GetShownName(Deck()));
}

void DeckCell::UpdateButtonChange() {
  if (!_switchingButtonDisplayParam) return;
  _switchingButtonDisplayParam->SetCurrentValue(
      MessageClientMasterAccessor::GetCardDisplayPramType(_displayParamType));
}

// Redraws all that depends on which cards are in the deck, the totals and the score meter
// included. The list has an entry for each slot, null where the slot is empty.
void DeckCell::UpdateCardList() {
  const Rows<UserCardModel> cards = DeckUtil::GetCardList(Deck());
  for (int slot = 0; slot < DeckUtil::kSlotCount; ++slot) {
    _deckCardUnitList.at(slot)->Initialize(slot, cards[slot], Bind(this, &Self::OnClickCard),
                                           Bind(this, &Self::OnLongTapCard));
  }
  // Must follow the loop: a slot passes the display type on only once it holds its new card.
  UpdateCardDisplayParam();
  UpdateAttributes();
  if (_textCenterSkillDescription) {
    const auto center = DeckUtil::GetCenterCard(Deck());
    _textCenterSkillDescription->SetText(center ? CardUtil::GetCenterSkillDescription(*center)
                                                : "");
  }
  UpdateScoreMeter();
  if (_textScoreAbout) _textScoreAbout->SetText(item().scoreAbout);
}

void DeckCell::UpdateCardDisplayParam() {
  for (const Ref<DeckCardUnit>& unit : _deckCardUnitList)
    unit->ChangeDsiplayParam(_displayParamType);
}

void DeckCell::UpdateAttributes() {
  constexpr int kWhole = 100;
  const DeckUtil::ScoreData power =
      DeckUtil::GetScoreData(Deck(), kWhole, kWhole, kWhole, kWhole).total;
  const std::array values = {power.attribute1, power.attribute2, power.attribute3,
                             power.attribute4};
  // Attribute ids count from 1, so index 0 shows attribute 1. More than four units would make at()
  // throw.
  for (int i = 0; i < std::ssize(_attributeStatusUnitList); ++i) {
    _attributeStatusUnitList[i]->SetView(static_cast<AppliEnum::AttributeId>(i + 1), values.at(i));
  }
}

void DeckCell::UpdateScoreMeter() {
  // One gauge answers for the whole meter. The test also comes before dtoMusic is dereferenced,
  // which is not set on pages outside a live.
  if (!_gaugeStatus) return;
  const Data& data = item();
  const RankScores ranks = RankScoresOf(data.dtoMusic->id, data.difficult);
  const ScoreMeter meter = MeasureScore(data.scoreAbout, data.deckScoreData, ranks);
  // A chart without a score for rank SS has no ranks to mark, rather than all four at its start.
  const bool marksRanks = ranks.back() > 0;
  const std::array gauges = {_gaugeStatus, _gaugeSkill, _gaugeArtistRankBonus,
                             _gaugeAchievementBonus};
  const std::array markers = {_sliderRankC, _sliderRankB, _sliderRankA, _sliderRankS};
  // Gauges and markers share an index only because there are four of each; gauge 0 is the status
  // part, marker 0 is rank C.
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    gauges[i]->SetFillAmount(meter.gauges[i]);
    markers[i]->SetValue(meter.markers[i]);
    markers[i]->GetNode().SetActive(marksRanks);
  }
  _scoreSsEffect->SetActive(meter.reachesSs);
}

// --- What the player does ---

void DeckCell::OnClickDisplayChange() {
  using Type = AppliEnum::CardDisplayParamType;
  // Steps through the types in a ring, TYPE_4 to TYPE_5 and then to TYPE_1, which relies on their
  // values being consecutive.
  _displayParamType = _displayParamType == Type::TYPE_5
                          ? Type::TYPE_1
                          : static_cast<Type>(static_cast<int>(_displayParamType) + 1);
  UpdateButtonChange();
  UpdateCardDisplayParam();
}

void DeckCell::OnClickCard(int position) {
  OpenPage<DeckCardChangeScheduler>([&](DeckCardChangeSceneContext& context) {
    context.deckNo = Deck().deckNo;
    // Slots count from 0 in the cell and from 1 on the page, so the first slot is sent as 1.
    context.position = position + 1;
  });
}

void DeckCell::OnLongTapCard(int position) {
  Rows<UserCardModel> cards = DeckUtil::GetCardList(Deck());
  // Taken before the empty slots are erased, because erasing shifts the indices: with cards in
  // slots 0 and 2 only, the card tapped at 2 ends up at index 1. The detail page gets the list
  // without gaps.
  const Row<UserCardModel> card = cards.at(position);
  if (!card) return;
  std::erase(cards, nullptr);
  CardDoor::OpenCardDetail(card->cardId, std::move(cards));
}

void DeckCell::OnClickDeckNameEdit() {
  ShowPopup<DeckNameEditPopup>(item().userDeckModel, Bind(this, &Self::OnRenamed));
}

void DeckCell::OnRenamed() {
  item().userDeckModel = ServerData::userDeck->GetByDeckNo(Deck().deckNo);
  UpdateDeckName();
}

void DeckCell::OnClickReset() {
  // The number is captured now, so that OnReset can tell whether the cell still shows the deck
  // that was reset.
  ShowPopup<DeckResetPopup>(item().userDeckModel,
                            Bind(this, [this, deckNo = Deck().deckNo] { OnReset(deckNo); }));
}

void DeckCell::OnReset(int deckNo) {
  // The popup has closed before the answer, so the cell may hold another deck by now.
  if (deckNo != Deck().deckNo) return;
  item().userDeckModel = ServerData::userDeck->GetByDeckNo(deckNo);
  // Cleared before UpdateCardList, which redraws the meter from it; the old shares belonged to
  // cards that are gone.
  item().deckScoreData = {};
  UpdateDeckName();
  UpdateCardList();
}

void DeckCell::OnClickUnitChange() {
  ShowPopup<UnitSelectPopup>(Deck().deckNo, Bind(this, &Self::OnUnitSelected));
}

void DeckCell::OnUnitSelected(int deckNo) {
  // The callback is copied out of the record, so it outlives the call even if the page gives this
  // cell other data meanwhile. Choosing the deck already shown does nothing.
  const auto onSelected = item().onSelectedOtherDeck;
  if (deckNo != Deck().deckNo && onSelected) onSelected(deckNo);
}

void DeckCell::OnClickRecommend() {
  using enum FilterCategory;
  AppliUiPopupManager::ShowFilterPopup({IMPORTANT, ATTRIBUTE, LIVE_SKILL, MAIN_MEMBER},
                                       Bind(this, &Self::Recommend), _filterInfo, "おまかせ編成");
}

void DeckCell::Recommend(const FilterInfo& filter) {
  using enum FilterCategory;
  // Kept so that the filter popup opens next time with the same choice.
  _filterInfo = filter;
  UserDeckModel deck = DeckUtil::RecommendDeck(
      item().dtoMusic.get(),
      static_cast<FILTER_IMPORTANT>(filter.GetSelectedIdList(IMPORTANT).at(0)),
      filter.GetSelectedIdList(ATTRIBUTE), filter.GetSelectedIdList(LIVE_SKILL),
      filter.GetSelectedIdList(MAIN_MEMBER));
  // The recommendation supplies the cards; number and name come from the present deck, because
  // PostDeck sends them too and would otherwise overwrite the name.
  deck.deckNo = Deck().deckNo;
  deck.name = Deck().name;
  // The page follows the deck store, and so shows the answer.
  PostDeck(std::move(deck));
}

void DeckCell::OnClickSkill() {
  ShowPopup<SkillListPopup>(SkillListPopup::Data{.userDeck = item().userDeckModel});
}

void DeckCell::OnClickHint() {
  ShowPopup<TeamHintPopup>(
      TeamHintPopup::Data{.musicId = item().dtoMusic->id, .difficult = item().difficult});
}

}  // namespace ostrel
