/*
 * Fills a row of the skill list with a card, its live skill and, for the centre card, its centre
 * skill. The same block serves both kinds of skill, and isLiveSkill decides which of its parts
 * show.
 */
#include "music/deck/skill_list_cells.h"

#include "data/master/card_tables.h"
#include "data/rules/card_util.h"
#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(SkillListSkillInfoCell, _infoTopObj, _lineObj, _skillNameText, _skillLevelText,
                _skillDescriptionText);
OSTREL_REGISTER(SkillListCardCell, _nameText, _cardUnit, _centerImageObj, _centerSkillInfoCell,
                _liveSkillInfoCell);

void SkillListSkillInfoCell::SetData(const Data& data) {
  _infoTopObj->SetActive(data.isLiveSkill);
  _lineObj->SetActive(data.isLiveSkill);
  _skillDescriptionText->SetAlign(data.isLiveSkill ? TextAlign::Left : TextAlign::Center);
  if (!data.isLiveSkill) {
    _skillDescriptionText->SetText(CardUtil::GetCenterSkillDescription(data.skillId));
    // Name and level texts are left as they were, since a centre skill has none to put there.
    return;
  }
  _skillNameText->SetText(CardUtil::GetLiveSkillName(data.skillId));
  _skillLevelText->SetText(CardUtil::GetLiveSkillLevelText(data.skillId, data.skillLv));
  _skillDescriptionText->SetText(CardUtil::GetLiveSkillDescription(data.skillId, data.skillLv));
}

Task<> SkillListCardCell::SetData(Data data) {
  _nameText->SetText(CardUtil::GetCardName(data.userCard->cardId));
  _centerImageObj->SetActive(data.isCenter);
  // The texts are filled before the card unit's task is handed back, so a caller that awaits it
  // waits only for the card.
  SetCellData(data.isCenter, data.userCard->cardId, data.userCard->skillLevel);
  return _cardUnit->SetData({.userCardModel = data.userCard});
}

void SkillListCardCell::SetCellData(bool isCenter, int cardId, int skillLv) {
  const auto card = MasterDataAccessor::card.Get(cardId);
  _centerSkillInfoCell->SetActive(isCenter);
  // isLiveSkill stays false here, which selects the centre layout. The live skill below is shown
  // for the centre card as well. The master row is used unchecked, so the card id must exist
  // there.
  if (isCenter) _centerSkillInfoCell->SetData({.skillId = card->skillCenterId});
  _liveSkillInfoCell->SetData(
      {.isLiveSkill = true, .skillId = card->skillLiveId, .skillLv = skillLv});
}

}  // namespace ostrel
