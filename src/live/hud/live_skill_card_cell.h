// The tile that slides in at the edge of the display while a card's skill is at work.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel {

class CardUnit;
struct UserCardModel;

class LiveSkillCardCell : public Component {
  OSTREL_COMPONENT(LiveSkillCardCell, Component)

 public:
  // Sets up the tile for a card while the live loads, so that the card's skill only shows it.
  void PrepareCard(std::shared_ptr<const UserCardModel> userCardModel);
  // A timed skill stays for its `value` in seconds, any other for a moment.
  void ShowSkill(std::shared_ptr<const UserCardModel> userCardModel, float value);
  void PauseSkill(bool isPause);
  // Null while the tile is free.
  const std::shared_ptr<const UserCardModel>& CurrentCardModel() const { return _currentCardModel; }
  const std::shared_ptr<const UserCardModel>& PreparedCardModel() const {
    return _preparedCardModel;
  }

 private:
  void CloseAnimation();

  Ref<CardUnit> _cardSUnit;
  Ref<Node> _frame;
  // By the skill type's icon type, from 1.
  std::vector<Ref<Node>> _icons;

  std::shared_ptr<const UserCardModel> _currentCardModel;
  // What the card unit and the icons show.
  std::shared_ptr<const UserCardModel> _preparedCardModel;
  Tween _skillTwitter;
};

}  // namespace ostrel
