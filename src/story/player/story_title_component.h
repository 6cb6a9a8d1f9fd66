// The title card before the first line: the episode's number and title, played as an animation
// whose end starts the first line.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "story/player/base_story_component.h"
#include "story/player/story_asset_loader.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Template;

class StoryTitleAnimation : public Component {
  OSTREL_COMPONENT(StoryTitleAnimation, Component)

 public:
  void Initialize(const StoryPlaySceneContext& context);
  void AnimationStart(std::function<void()> callback);

 private:
  void InitArtist(const StoryPlaySceneContext& context);
  void InitProfile(const StoryPlaySceneContext& context);
  void InitSide(const StoryPlaySceneContext& context);
  void InitEvent(const StoryPlaySceneContext& context);

  Ref<AnimationController> _animCtrl;
  Ref<BaseRichText> _textNumber;
  Ref<BaseRichText> _textTitle;
};

class StoryTitleComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(StoryTitleComponent, BaseStoryComponent)

 public:
  static constexpr char kAssetBundleName[] =
      "misc/prefabs/page/story/play/components/title/storytitlecommon_prefab";

  void Initialize(const StoryPlaySceneContext& context) override;
  Task<> LoadResources() override;
  std::vector<std::string> MissingResources() const override {
    return _storyAssetLoader.MissingAssets();
  }
  void ReadyStory() override;
  void AnimationStart(std::function<void()> callback);

 private:
  std::shared_ptr<const StoryPlaySceneContext> _context;
  Ref<StoryTitleAnimation> _storyTitleAnimation;
  StoryAssetLoader<Template> _storyAssetLoader;
};

// A curtain, or a title card with a text, for a line whose `frontImg` is set. The moment it covers
// the stage and the moment it ends are told to the player.
class SceneChangeComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(SceneChangeComponent, BaseStoryComponent)

 public:
  void Initialize(const StoryPlaySceneContext& context) override;
  void PlayStory(const StoryData& line) override;

  void SetHideCallback(std::function<void()> callback) { _onHideCallback = std::move(callback); }
  void SetEndCallback(std::function<void()> callback) { _onEndCallback = std::move(callback); }
  bool IsPlaying() const { return _isPlaying; }

 private:
  Ref<AnimationController> _curtainAnimationController;
  Ref<AnimationController> _telopAnimationController;
  Ref<BaseRichText> _textTitle;
  std::function<void()> _onHideCallback;
  std::function<void()> _onEndCallback;
  bool _isPlaying = false;
  int _play = 0;
};

}  // namespace ostrel
