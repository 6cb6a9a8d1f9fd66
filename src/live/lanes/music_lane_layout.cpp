/*
 * Builds the lanes by cloning the original nodes: SetLane starts the warm-up of chance time's
 * decorations without waiting for it, then spreads pads and dividers over the fixed width
 * MAX_LANE. Earlier copies are not removed, so a layout takes SetLane once, and GetLineList is
 * empty until then.
 */
#include "live/lanes/music_lane_layout.h"

#include "engine/core/wait.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "live/lanes/equally_spaced.h"
#include "live/music_game_util.h"
#include "live/stage/off_screen.h"

namespace ostrel {
namespace {

using MusicGameUtil::MAX_LANE;

Ref<Node> PlaceCopy(const Node& original, const Ref<Node>& parent, float x) {
  const Ref<Node> copy = original.Clone(parent);
  copy->SetLocalPosition({x, 0, 0});
  copy->SetActive(true);
  return copy;
}

}  // namespace

OSTREL_REGISTER(MusicLaneLayout, _line, _btnImage, _lineParent, _btnParent, _chanceTimeLanes,
                _laneBase, _laneMaskBase);

void MusicLaneLayout::SetLane(int laneCount) {
  ChanceTimeInit();
  ButtonImageSetting(laneCount);
  const float span = static_cast<float>(MAX_LANE) / static_cast<float>(laneCount);
  // Dividers stand only between lanes, one fewer than the lanes: a width of 12 in 4 lanes puts
  // them at -3, 0 and 3.
  float x = span - MAX_LANE * 0.5f;
  for (int i = 1; i < laneCount; ++i, x += span) PlaceCopy(*_line, _lineParent, x);
}

void MusicLaneLayout::ButtonImageSetting(int laneCount) {
  for (const float x : EquallySpaced::SplitEqually(MAX_LANE, laneCount).centres) {
    _buttonImageList.push_back(PlaceCopy(*_btnImage, _btnParent, x));
  }
}

Task<> MusicLaneLayout::ChanceTimeInit() {
  constexpr double kWarmUpSeconds = 3;
  std::vector<Vec3> places;
  for (const Ref<Node>& decoration : _chanceTimeLanes) {
    places.push_back(decoration->LocalPosition());
    decoration->SetLocalPosition(kOffScreen);
  }
  ShowChanceTime(true);
  co_await Delay(kWarmUpSeconds, DestroyToken());
  // Hidden before they move back, so the warm-up does not flash on the lanes. This also hides a
  // glow that was switched on during the wait.
  ShowChanceTime(false);
  for (std::size_t i = 0; i < places.size(); ++i) _chanceTimeLanes[i]->SetLocalPosition(places[i]);
}

void MusicLaneLayout::ShowChanceTime(bool isOn) {
  for (const Ref<Node>& decoration : _chanceTimeLanes) decoration->SetActive(isOn);
}

void MusicLaneLayout::SetLaneBaseAlpha(float percent) {
  _laneBase->SetAlpha(percent / 100);
  _laneMaskBase->OwnMaterial().amount = percent / 100;
}

}  // namespace ostrel
