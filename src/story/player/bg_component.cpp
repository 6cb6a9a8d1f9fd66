/*
 * Puts each new background on the next of its units and moves that unit to the front, over the
 * last picture. The lines' backgrounds are gathered and loaded first; ReadyStory then makes the
 * units and shows the first line's background. PlayStory sets a background at once, or holds it
 * back until PlayWaitData if the line names a front image. A scrolling unit remembers the stage
 * size it was placed for, so that OnLayout can place it anew when the size changes.
 */
#include "story/player/bg_component.h"

#include <algorithm>

#include "data/rules/story_assets.h"
#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/wait.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"

namespace ostrel {
namespace {

enum BgAction { FADE_IN = 1, SHAKE = 3, SCROLL_LEFT = 5, SCROLL_RIGHT = 6 };

bool IsScroll(int bgAction) {
  return bgAction == SCROLL_LEFT || bgAction == SCROLL_RIGHT;
}

}  // namespace

OSTREL_REGISTER(BgUnit, _normalImage, _wideImage, _animator, _scrollTime, _widePicture);

// The larger ratio wins, so that a half picture leaves no gap in either direction. A 2560x720
// picture on a 960x720 stage keeps scale 1: each half is 1280 wide, sceneX is -160 and mirrorX
// -1440, which centres one half or the other.
WideBackdrop PlaceWideBackdrop(Vec2 stage, Vec2 picture) {
  // A picture without a size cannot be scaled; both ends stay 0, so nothing scrolls.
  if (picture.x <= 0 || picture.y <= 0) return {.size = stage};
  const float scale = std::max(stage.x * 2 / picture.x, stage.y / picture.y);
  const Vec2 size{picture.x * scale, picture.y * scale};
  const float half = size.x / 2;
  const float sceneX = -(half - stage.x) / 2;
  return {.size = size, .sceneX = sceneX, .mirrorX = sceneX - half};
}
OSTREL_REGISTER(BgComponent, _prefab);

void BgUnit::SetSprite(const StoryData& line, AssetPtr<Sprite> sprite) {
  _currentBg = line.bg;
  const bool isWide = IsScroll(line.bgAction);
  (isWide ? _wideImage : _normalImage)->SetSprite(std::move(sprite));
  _wideImage->SetActive(isWide);
  _normalImage->SetActive(!isWide);
}

void BgUnit::BgAction(const StoryData& line) {
  if (IsScroll(line.bgAction)) {
    _scroll = Scroll{.isLeft = line.bgAction == SCROLL_LEFT};
    _animator->SetTrigger("fadein");
    PlaceScroll(0);
  } else if (line.bgAction == FADE_IN) {
    FadeIn();
  } else if (line.bgAction == SHAKE) {
    _animator->SetTrigger("shake");
  } else {
    _animator->SetTrigger("none");
  }
}

void BgUnit::PlaceScroll(float share) {
  // Stretched to twice the stage, a picture drawn for 16:9 would be cut or squeezed elsewhere.
  _scroll->stage = GetNode().Size();
  const WideBackdrop backdrop = PlaceWideBackdrop(_scroll->stage, _widePicture);
  const float from = _scroll->isLeft ? backdrop.sceneX : backdrop.mirrorX;
  const float to = _scroll->isLeft ? backdrop.mirrorX : backdrop.sceneX;
  Node& wide = _wideImage->GetNode();
  wide.SetSize(backdrop.size);
  wide.SetAnchoredPosition({from + (to - from) * share, 0});
  // The old tween must end first, or two would move the same picture.
  _tween.Kill();
  if (share >= 1) return;
  // Only the rest of the time is used, which keeps the pace: from a share of 0.25, 6 seconds
  // become 4.5.
  _tween = TweenAnchoredX(wide, to, _scrollTime * (1 - share)).SetEase(Ease::Linear);
}

void BgUnit::OnLayout() {
  // _scroll outlasts its picture, so an inactive wide image is the sign that a still one has taken
  // the unit.
  if (!_scroll || !_wideImage->GetNode().ActiveSelf() || GetNode().Size() == _scroll->stage) return;
  // The share is measured between the old stage's ends. Scrolling left on 1280x720, x = -320
  // between 0 and -1280 is 0.25; a 960x720 stage then resumes at -480.
  const WideBackdrop placed = PlaceWideBackdrop(_scroll->stage, _widePicture);
  const float from = _scroll->isLeft ? placed.sceneX : placed.mirrorX;
  const float to = _scroll->isLeft ? placed.mirrorX : placed.sceneX;
  const float x = _wideImage->GetNode().AnchoredPosition().x;
  // Equal ends would divide by zero, so they count as a finished scroll.
  PlaceScroll(to == from ? 1 : std::clamp((x - from) / (to - from), 0.0f, 1.0f));
}

Task<> BgUnit::FadeIn() {
  // Both images stay transparent for a frame, so the picture does not flash up whole before the
  // fade begins.
  for (const auto& image : {_normalImage, _wideImage}) image->SetColor(Color::Rgb(0xFFFFFF, 0));
  _animator->SetTrigger("fadein");
  co_await NextFrame(DestroyToken());
  for (const auto& image : {_normalImage, _wideImage}) image->SetColor(Color::Rgb(0xFFFFFF));
}

void BgComponent::AddLoadResource(const StoryData& line) {
  if (!_firstData) _firstData = line;
  if (!line.bg.empty()) _storyAssetLoader.AddNeedAsset(StoryUtil::GetBgAssetPath(line.bg, true));
}

Task<> BgComponent::LoadResources() {
  return _storyAssetLoader.LoadAsset();
}

void BgComponent::ReadyStory() {
  for (int i = 0; i < kUnitCount; ++i) {
    _bgUnitList.push_back(_prefab->Instantiate<BgUnit>(GetNode()));
  }
  if (_firstData) SetBg(*_firstData);
}

void BgComponent::PlayStory(const StoryData& line) {
  if (line.id == 1 && !_isFirstBg) {
    // Its background went up before the title.
    _isFirstBg = true;
    return;
  }
  // A background still held from an earlier line is dropped, so it cannot appear late.
  _waitData.reset();
  if (line.bg.empty() && line.bgAction <= 0) return;
  if (line.frontImg.empty()) {
    SetBg(line);
  } else {
    _waitData = line;
  }
}

void BgComponent::PlayWaitData() {
  if (!_waitData) return;
  const StoryData line = *std::exchange(_waitData, std::nullopt);
  SetBg(line);
}

void BgComponent::SetBg(const StoryData& line) {
  if (_bgUnitList.empty()) return;
  Ref<BgUnit> unit = _bgUnitList[_currentBgUnitIndex];
  // A line naming the picture already on top keeps its unit, and just the action runs.
  if (!line.bg.empty() && unit->currentBg() != line.bg) {
    // The index moves before it is used: the first picture goes to unit 1, the next to 2, then 0.
    _currentBgUnitIndex = (_currentBgUnitIndex + 1) % kUnitCount;
    unit = _bgUnitList[_currentBgUnitIndex];
    unit->SetSprite(line,
                    _storyAssetLoader.GetLoadedAsset(StoryUtil::GetBgAssetPath(line.bg, true)));
    unit->GetNode().SetAsLastSibling();
  }
  if (line.bgAction > 0 || !line.bg.empty()) unit->BgAction(line);
}

}  // namespace ostrel
