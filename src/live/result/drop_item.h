// One item that a live has dropped. That of a bonus note stays hidden until it is opened.
#pragma once

#include "engine/core/asset.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {

class AnimationController;
class Image;
class Sprite;

class DropItem : public Component {
  OSTREL_COMPONENT(DropItem, Component)

 public:
  void SetIcon(const IconUnitComponent::Data& data);
  void SetBonusIcon(const IconUnitComponent::Data& data);
  void ShowEventIcon() { _eventImage->SetActive(true); }
  // The picture of the bonus note, out of which the item will burst.
  void SetTreasureBonusIcon(AssetPtr<Sprite> picture);
  Task<> OpenAnimation();

 private:
  Ref<IconUnitComponent> _iconUnit;
  Ref<AnimationController> _animationController;
  Ref<Node> _kira;
  Ref<Node> _eventImage;
  Ref<Image> _bonusIcon;
};

}  // namespace ostrel
