/*
 * Shows a dropped item at once or, after SetBonusIcon, keeps it hidden until OpenAnimation reveals
 * it.
 */
#include "live/result/drop_item.h"

#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(DropItem, _iconUnit, _animationController, _kira, _eventImage, _bonusIcon);

void DropItem::SetIcon(const IconUnitComponent::Data& data) {
  SetActive(true);
  _iconUnit->SetData(data);
}

void DropItem::SetBonusIcon(const IconUnitComponent::Data& data) {
  SetActive(false);
  _iconUnit->SetData(data);
}

void DropItem::SetTreasureBonusIcon(AssetPtr<Sprite> picture) {
  _bonusIcon->SetSprite(std::move(picture));
}

Task<> DropItem::OpenAnimation() {
  SetActive(true);
  _animationController->AnimationStart("Drop", {});
  // The last effect must not appear before the drop has played out; the token ties the wait to
  // this component's life.
  co_await WaitUntil([this] { return !_animationController->IsAnimating(); }, DestroyToken());
  _kira->SetActive(true);
}

}  // namespace ostrel
