#include "live/skills/skill_cut_in.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "live/lanes/music_lane_layout.h"
#include "live/music_ingame_base.h"
#include "live/stage/card_c_unit.h"
#include "widgets/animation_controller.h"

namespace ostrel {

namespace {

// In design pixels: what the figure sways towards the lanes, and what it keeps from them.
constexpr float kSway = 24;
constexpr float kMargin = 12;
// World units below the judgement line that the pads reach.
constexpr float kPadDepth = 1.5f;

// The outer edge of the lanes on one side, on the screen: where the pads end and at the far end.
std::pair<Vec2, Vec2> LaneEdge(bool isRight) {
  const MusicIngameBase& live = *MusicIngameBase::instance;
  const auto& pads = live.LaneLayout()->GetLineList();
  const float half = live.SplitSize() / 2;
  const Vec3 outer = isRight ? pads.back()->WorldPosition() + Vec3{half, 0, 0}
                             : pads.front()->WorldPosition() - Vec3{half, 0, 0};
  const Camera& camera = *live.IngameCamera();
  return {camera.WorldToScreen(outer - Vec3{0, 0, kPadDepth}).Xy(),
          camera.WorldToScreen(outer + Vec3{0, 0, MusicGameUtil::NOTES_INIT_POSITION}).Xy()};
}

Rect Around(std::initializer_list<Vec2> points) {
  Rect box{*points.begin(), *points.begin()};
  for (const Vec2 point : points) {
    box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
    box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
  }
  return box;
}

}  // namespace

OSTREL_REGISTER(SkillCutInImage, _skillAnimation, _animationController, _sprite, _streak);
OSTREL_REGISTER(SkillCutIn, _skillCutInImage);

void SkillCutInImage::PlayAnimation(AssetPtr<Sprite> sprite, std::function<void()> callBack) {
  if (_isStop) return;
  FitBesideLanes();
  _isPlay = true;
  _callBack = std::move(callBack);
  _sprite->SetSprite(std::move(sprite));
  // The controller lies on this node and ends with it. A callback of one pointer takes no heap.
  _animationController->AnimationStart("skill", [this] { OnSweepEnd(); });
}

void SkillCutInImage::OnSweepEnd() {
  _isPlay = false;
  // Taken first, as it may start the next sweep of this place.
  if (const std::function<void()> callBack = std::exchange(_callBack, nullptr)) callBack();
}

// Lanes lie wider or narrower on the screen with its shape, and the figure must never hide a note.
void SkillCutInImage::FitBesideLanes() {
  if (!MusicIngameBase::exists() || !MusicIngameBase::instance->LaneLayout()) return;
  Node& side = *GetNode().ParentPointer();
  const float flip = side.LocalScale().x < 0 ? -1 : 1;
  side.SetLocalScale({flip, 1, 1});
  if (!_bounds) {
    // Measured before the first sweep, while everything stands where the template puts it.
    const Rect streak = ScreenRect(*_streak);
    const Rect figure = ScreenRect(_sprite->GetNode());
    Rect local = Around({ScreenToLocal(side, streak.min), ScreenToLocal(side, streak.max),
                         ScreenToLocal(side, figure.min), ScreenToLocal(side, figure.max)});
    local.max.x += kSway;
    _bounds = local;
  }
  const Rect box = Around({LocalToScreen(side, _bounds->min), LocalToScreen(side, _bounds->max),
                           LocalToScreen(side, {_bounds->min.x, _bounds->max.y}),
                           LocalToScreen(side, {_bounds->max.x, _bounds->min.y})});
  const Vec2 pivot = LocalToScreen(side, {});
  const bool isRight = flip < 0;
  const auto [near, far] = LaneEdge(isRight);
  const float margin = kMargin * Canvas::Of(side)->ScaleFactor();
  // Whether the box, made `scale` times as large about the pivot, keeps clear of the lanes.
  const auto isClear = [&](float scale) {
    const Vec2 low = pivot + (box.min - pivot) * scale;
    const Vec2 high = pivot + (box.max - pivot) * scale;
    const float bottom = std::max(low.y, std::min(near.y, far.y));
    if (bottom > std::min(high.y, std::max(near.y, far.y))) return true;
    const float edge = near.x + (far.x - near.x) * (bottom - near.y) / (far.y - near.y);
    return isRight ? low.x >= edge + margin : high.x <= edge - margin;
  };
  float scale = 1;
  if (!isClear(scale)) {
    float clear = 0;
    for (int step = 0; step < 16; ++step) {
      const float middle = (clear + scale) / 2;
      (isClear(middle) ? clear : scale) = middle;
    }
    scale = clear;
  }
  side.SetLocalScale({flip * scale, scale, 1});
}

void SkillCutInImage::StopAnimation() {
  _skillAnimation->SetEnabled(false);
  _sprite->SetActive(false);
  _isStop = true;
}

void SkillCutIn::Awake() {
  _skillCardSpriteLists.reserve(kWaitingKept);
}

void SkillCutIn::Prepare() {
  for (const auto& place : _skillCutInImage) {
    place->SetActive(true);
    place->SetActive(false);
  }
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
  _skillCardSpriteLists.erase(_skillCardSpriteLists.begin());
  // The places are ours and end with us.
  (*free)->PlayAnimation(std::move(sprite), [this] { ShowAnimation(); });
}

void SkillCutIn::Hide() {
  for (const auto& place : _skillCutInImage) place->StopAnimation();
  SetActive(false);
}

}  // namespace ostrel
