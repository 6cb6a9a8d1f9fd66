// The stage's background: the picture a line names, faded in, shaken or scrolled. Three units take
// the pictures in turn, each new one over the others. A transition line keeps its background back
// until the curtain covers the stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rules/story_data.h"
#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/ui/layout.h"
#include "story/player/base_story_component.h"
#include "story/player/story_asset_loader.h"

namespace ostrel {

class Animator;
class Image;
class Sprite;
class Template;

// Where a scrolling picture, a scene and its mirror image side by side, lies on a stage of
// `stage`: scaled so that each half covers the stage without changing its shape, and moved from
// the middle of one half to the middle of the other, so that a stage of any shape shows each
// scene as a still picture of it would.
struct WideBackdrop {
  Vec2 size;
  // The x of its left edge when the stage shows the scene, and when it shows the mirror image.
  float sceneX = 0;
  float mirrorX = 0;
};
WideBackdrop PlaceWideBackdrop(Vec2 stage, Vec2 picture);

class BgUnit : public Component, public LayoutListener {
  OSTREL_COMPONENT(BgUnit, Component)

 public:
  void SetSprite(const StoryData& line, AssetPtr<Sprite> sprite);
  void BgAction(const StoryData& line);
  const std::optional<std::string>& currentBg() const { return _currentBg; }
  // A stage that changes its shape in the middle of a scroll is covered again, from as far along
  // the way as the scroll had come.
  void OnLayout() override;

 private:
  struct Scroll {
    bool isLeft = true;
    // The stage's size when the picture was placed on it.
    Vec2 stage;
  };

  Task<> FadeIn();
  // Places the scrolling picture `share` of the way along, and scrolls it on from there.
  void PlaceScroll(float share);

  Ref<Image> _normalImage;
  Ref<Image> _wideImage;
  Ref<Animator> _animator;
  float _scrollTime = 6;
  // The shape in which the scrolling pictures are drawn.
  Vec2 _widePicture{2560, 720};
  Tween _tween;
  std::optional<Scroll> _scroll;
  std::optional<std::string> _currentBg;
};

class BgComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(BgComponent, BaseStoryComponent)

 public:
  static constexpr int kUnitCount = 3;

  void AddLoadResource(const StoryData& line) override;
  Task<> LoadResources() override;
  std::vector<std::string> MissingResources() const override {
    return _storyAssetLoader.MissingAssets();
  }
  void ReadyStory() override;
  void PlayStory(const StoryData& line) override;

  void SetBg(const StoryData& line);
  void PlayWaitData();
  // The unit on top, for tests.
  int CurrentBgUnitIndex() const { return _currentBgUnitIndex; }

 private:
  AssetPtr<Template> _prefab;
  std::vector<Ref<BgUnit>> _bgUnitList;
  StoryAssetLoader<Sprite> _storyAssetLoader;
  bool _isFirstBg = false;
  std::optional<StoryData> _firstData;
  int _currentBgUnitIndex = 0;
  std::optional<StoryData> _waitData;
};

}  // namespace ostrel
