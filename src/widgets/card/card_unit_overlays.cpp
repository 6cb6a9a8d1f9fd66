/*
 * Fills and switches the five displays that lie on a card. Each is filled when it is first asked
 * for and then kept until SetData clears the set of filled types, so going back and forth between
 * displays costs no new texts. The widgets are optional because the card templates differ in what
 * they contain, and each fill passes over those that are missing.
 */
#include "data/api/models/card_models.h"
#include "data/master/card_tables.h"
#include "data/rules/card_util.h"
#include "widgets/card/card_marks.h"
#include "widgets/card/card_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using enum AppliEnum::CardDisplayParamType;

constexpr std::string_view kLevelFormat = "Lv {0}";

}  // namespace

void CardUnit::ChangeDsiplayParam(AppliEnum::CardDisplayParamType type) {
  // Without a master row there is nothing to fill from, and FillBaseMarks would dereference null.
  if (!_dtoCard) return;
  // The base marks are filled even when another display is asked for, so they belong to this card
  // whichever display is on.
  FillOverlay(TYPE_1);
  FillOverlay(type);
  // A type outside TYPE_1 to TYPE_5 shows the base marks, and leaves the black mask below as it
  // was.
  if (_displayType1) _displayType1->SetActive(type <= TYPE_1 || type > TYPE_5);
  if (_displayType2) _displayType2->SetActive(type == TYPE_2);
  if (_displayType3) _displayType3->SetActive(type == TYPE_3);
  if (_displayType4) _displayType4->SetActive(type == TYPE_4);
  if (_displayType5) _displayType5->SetActive(type == TYPE_5);
  if (type >= TYPE_1 && type <= TYPE_5) SetBlackMask(type != TYPE_1);
}

void CardUnit::FillOverlay(AppliEnum::CardDisplayParamType type) {
  // The insertion fails for a type that is already in the set, which means it has been filled for
  // this card.
  if (!_setedParamTypeList.insert(type).second) return;
  const UserCardModel& card = *_data.userCardModel;
  switch (type) {
    case TYPE_1:
      return FillBaseMarks();
    case TYPE_2:
      return FillGrowth();
    case TYPE_3:
      return FillStatus();
    case TYPE_4:
      if (_textCenterSkillDetail)
        _textCenterSkillDetail->SetText(CardUtil::GetCenterSkillDescription(card));
      return;
    case TYPE_5:
      if (_textLiveSkillLevel) _textLiveSkillLevel->SetFormatText(kLevelFormat, card.skillLevel);
      if (_textLiveSkillDetail)
        _textLiveSkillDetail->SetText(CardUtil::GetLiveSkillDescription(card));
      return;
  }
}

void CardUnit::FillBaseMarks() {
  const auto attribute = static_cast<AppliEnum::AttributeId>(_dtoCard->attribute);
  if (_rarityBand) _rarityBand->Change(_dtoCard->rarity);
  if (_rarityIcon) _rarityIcon->Change(_dtoCard->rarity);
  if (_attributeColor) _attributeColor->SetAttributeColor(attribute);
  if (_attributeIcon) _attributeIcon->Change(attribute);
  if (_textLevel) {
    // A card that nobody holds, as a reward or a card still to be won, has no level.
    const int level = _data.userCardModel->level;
    _textLevel->SetActive(level > 0);
    _textLevel->SetFormatText(kLevelFormat, level);
  }
}

void CardUnit::FillGrowth() {
  const UserCardModel& card = *_data.userCardModel;
  if (_exceedLevelIamge) _exceedLevelIamge->Change(card.exceed);
  // At exceed 2 the icons 0 and 1 are shown and the rest hidden; at 0 none is shown.
  for (int i = 0; const Ref<Node>& icon : _exceedIconList) icon->SetActive(i++ < card.exceed);
  if (_gaugeFan) _gaugeFan->SetValue(0, CardUtil::GetMaxFanNum(card), card.fan);
}

void CardUnit::FillStatus() {
  const UserCardModel& card = *_data.userCardModel;
  const CardUtil::CardStatusData status = CardUtil::GetStatus(card);
  // Values and ranks have to stand in the same attribute order as the two widget lists, which are
  // matched by position.
  const std::array values{status.attribute1, status.attribute2, status.attribute3,
                          status.attribute4};
  const std::array ranks{card.statusRankAttribute1, card.statusRankAttribute2,
                         card.statusRankAttribute3, card.statusRankAttribute4};
  // A template may list fewer than four texts or icons; with a fifth, at() would throw.
  for (int i = 0; const auto& text : _textAttributes) text->SetText(values.at(i++));
  for (int i = 0; const auto& icon : _statusRankIcons) icon->Set(ranks.at(i++));
}

}  // namespace ostrel
