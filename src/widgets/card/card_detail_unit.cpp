/*
 * Fills the card panel from master data and a user card model. Both UpdateView overloads pass
 * through SetData, which gathers names, limits and the steps worth showing, and then Redraw, which
 * writes them to the widgets. The overload that takes an id first builds a model at the card's
 * maximum. The switching button moves the picture index and repeats only ShowCard.
 */
#include "widgets/card/card_detail_unit.h"

#include <set>

#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/rules/card_util.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "widgets/card/card_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Throws when the rarity has no row, so callers use the result without a null check.
DtoPtr<DTOCardMaxlevel> HighestStep(const DTOCard& card) {
  if (auto row = CardMaxlevelMasterAccessor::GetCardMaxLevelDto(card.rarity)) return row;
  throw std::runtime_error(Format("rarity {0} has no level cap", card.rarity));
}

// Goes through the whole table, and gives 0 when no row has this rarity.
int HighestStatusRank(int rarity) {
  int rank = 0;
  for (const auto& row : MasterDataAccessor::cardStatusrank.All()) {
    if (row->rarity == rarity) rank = std::max(rank, row->rank);
  }
  return rank;
}

UserCardModel FullyGrown(const DTOCard& card) {
  const auto step = HighestStep(card);
  const auto skill = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(card);
  UserCardModel model;
  model.cardId = card.id;
  model.level = step->value;
  model.experience =
      MasterDataAccessor::cardLevelRarity.Find(card.rarity, step->value)->totalExperience;
  // The selected step is the highest one too, so with steps in ascending order SetData opens on
  // the last picture.
  model.exceed = model.selectedExceed = step->exceedStep;
  model.fan = step->fan;
  model.statusRankAttribute1 = model.statusRankAttribute2 = model.statusRankAttribute3 =
      model.statusRankAttribute4 = HighestStatusRank(card.rarity);
  // A card without skill data gets level 0.
  model.skillLevel = skill ? skill->level : 0;
  return model;
}

// Keeps the first usable step of each picture, in table order. If steps 0 to 3 have pictures a, a,
// b, b and all are released, the result is 0 and 2.
std::vector<int> StepsWithOwnPicture(int cardId, int highestStep) {
  std::vector<int> steps;
  std::set<std::string> pictures;
  for (const auto& row : MasterDataAccessor::cardExceed.All(cardId)) {
    const bool isReleased = row->releaseAt.empty() || AppliDateTimeUtil::IsOver(row->releaseAt);
    // The insert has to come last: a step that is unreleased or too high must not mark its picture
    // as seen, or a later usable step with the same picture would be dropped.
    if (isReleased && row->exceed <= highestStep && pictures.insert(row->image).second) {
      steps.push_back(row->exceed);
    }
  }
  return steps;
}

}  // namespace

OSTREL_REGISTER(CardDetailUnit, _seriesNameText, _charaNameText, _attributeIcons, _iconStory,
                _iconVoice, _iconMovie, _cardUnit, _fanGauge, _cardDetailBaseIndo, _baseInfoPrefab,
                _cautionObj, OnClickSwitchingButton);

void CardDetailUnit::UpdateView(int cardId) {
  SetData(FullyGrown(*MasterDataAccessor::card.Get(cardId)));
  Redraw();
}

void CardDetailUnit::UpdateView(const UserCardModel& userCardModel) {
  SetData(userCardModel);
  Redraw();
  _cautionObj->SetActive(false);
}

void CardDetailUnit::SetData(const UserCardModel& model) {
  const auto card = MasterDataAccessor::card.Get(model.cardId);
  const auto highest = HighestStep(*card);
  _cardData = {.dtoCard = card,
               .seriesName = MasterDataAccessor::cardSeries.Get(card->seriesId)->name,
               .charaName = MasterDataAccessor::member.Get(card->memberId)->name,
               .userCardModel = model,
               .displayExceeds = StepsWithOwnPicture(card->id, highest->exceedStep),
               .maxFan = highest->fan};

  // Steps share pictures, so the selected step's is the last that begins at or below it.
  _currentDisplayIndex = 0;
  // With steps 0 and 2, a selected step of 1 gives index 0 and a selected step of 3 gives index 1.
  // A list without a match stays at 0.
  for (int i = 0; i < std::ssize(_cardData.displayExceeds); ++i) {
    if (_cardData.displayExceeds[i] <= model.selectedExceed) _currentDisplayIndex = i;
  }
}

void CardDetailUnit::Redraw() {
  const DTOCard& card = *_cardData.dtoCard;
  _seriesNameText->SetText("【" + _cardData.seriesName + "】");
  _charaNameText->SetText(_cardData.charaName);
  for (int attribute = 1; const Ref<Node>& icon : _attributeIcons) {
    // Attributes count from 1, so the first icon lights for attribute 1, and a value without an
    // icon hides them all.
    icon->SetActive(attribute++ == card.attribute);
  }
  _iconStory->SetActive(CardUtil::IsAttachedStory(card.id));
  _iconVoice->SetActive(CardUtil::IsAttachedVoice(card.id));
  _iconMovie->SetActive(CardUtil::IsAttachedMovie(card.id));
  ShowCard();
  _fanGauge->SetValue(0, _cardData.maxFan, _cardData.userCardModel.fan);
  // The template is instantiated once; later redraws refill the same panel.
  if (_baseInfoPrefab && _cardDetailBaseIndo->ChildCount() == 0) {
    _baseInfoPrefab->Instantiate(_cardDetailBaseIndo);
  }
  UpdateCardDetailBaseInfo(_cardDetailBaseIndo, card, _cardData.userCardModel);
}

void CardDetailUnit::ShowCard() {
  if (!_cardData.displayExceeds.empty()) {
    // This changes only the panel's copy. A selected step of 3 with steps 0 and 2 becomes 2, the
    // step its picture begins at.
    _cardData.userCardModel.selectedExceed = _cardData.displayExceeds[_currentDisplayIndex];
  }
  // The card unit gets a new copy each time, so later changes to `_cardData` do not reach a model
  // already handed over.
  _cardUnit->SetData({.userCardModel = std::make_shared<UserCardModel>(_cardData.userCardModel)});
}

void CardDetailUnit::OnClickSwitchingButton() {
  // Also keeps the modulo below from dividing by zero.
  if (_cardData.displayExceeds.empty()) return;
  _currentDisplayIndex = (_currentDisplayIndex + 1) % std::ssize(_cardData.displayExceeds);
  ShowCard();
}

}  // namespace ostrel
