// One card in the list of a deck's skills, and the blocks that describe its skills.
#pragma once

#include "data/api/models/card_models.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CardUnit;

class SkillListSkillInfoCell : public Component {
  OSTREL_COMPONENT(SkillListSkillInfoCell, Component)

 public:
  struct Data {
    bool isLiveSkill = false;
    int skillId = 0;
    int skillLv = 0;
  };

  void SetData(const Data& data);

 private:
  // A centre skill has neither name nor level, and so no heading.
  Ref<Node> _infoTopObj;
  Ref<Node> _lineObj;
  Ref<BaseRichText> _skillNameText;
  Ref<BaseRichText> _skillLevelText;
  Ref<BaseRichText> _skillDescriptionText;
};

class SkillListCardCell : public Component {
  OSTREL_COMPONENT(SkillListCardCell, Component)

 public:
  struct Data {
    bool isCenter = false;
    Row<UserCardModel> userCard;
  };

  Task<> SetData(Data data);

 private:
  void SetCellData(bool isCenter, int cardId, int skillLv);

  Ref<BaseRichText> _nameText;
  Ref<CardUnit> _cardUnit;
  Ref<Node> _centerImageObj;
  Ref<SkillListSkillInfoCell> _centerSkillInfoCell;
  Ref<SkillListSkillInfoCell> _liveSkillInfoCell;
};

}  // namespace ostrel
