#include "live/skills/skill_cut_in.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "live/stage/card_c_unit.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(SkillCutInImage, _skillAnimation, _animationController, _sprite);
OSTREL_REGISTER(SkillCutIn, _skillCutInImage);

void SkillCutInImage::PlayAnimation(AssetPtr<Sprite> sprite, std::function<void()> callBack) {
  if (_isStop) return;
  _isPlay = true;
  _sprite->SetSprite(std::move(sprite));
  _animationController->AnimationStart("skill", Bind(this, [this, callBack] {
                                         _isPlay = false;
                                         callBack();
                                       }));
}

void SkillCutInImage::StopAnimation() {
  _skillAnimation->SetEnabled(false);
  _sprite->SetActive(false);
  _isStop = true;
}

void SkillCutIn::SetAnimation(AssetPtr<Sprite> sprite) {
  _skillCardSpriteLists.push_back(std::move(sprite));
  ShowAnimation();
}

void SkillCutIn::ShowAnimation() {
  const auto free =
      std::ranges::find_if(_skillCutInImage, [](const auto& place) { return !place->IsPlay(); });
  if (free == _skillCutInImage.end() || _skillCardSpriteLists.empty()) return;
  AssetPtr<Sprite> sprite = std::move(_skillCardSpriteLists.front());
  _skillCardSpriteLists.pop_front();
  (*free)->PlayAnimation(std::move(sprite), Bind(this, &SkillCutIn::ShowAnimation));
}

void SkillCutIn::Hide() {
  for (const auto& place : _skillCutInImage) place->StopAnimation();
  SetActive(false);
}

}  // namespace ostrel
