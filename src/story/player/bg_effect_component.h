// The effects that a line names for the back or the front of the stage: a picture of a set, one
// or two figures, a stamp, or an animation that holds the player until a tap plays it out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "story/player/base_story_component.h"
#include "story/player/member_component.h"
#include "story/player/story_asset_loader.h"

namespace ostrel {

class Image;
class MemberUnit;
class Sprite;
class SpriteAtlas;
class Template;

// The pictures and figures of an effect's template.
class ImageSet : public Component {
  OSTREL_COMPONENT(ImageSet, Component)

 public:
  void SetImage(int index);
  void SetMemberUnit(const AssetPtr<SpriteAtlas>& spriteAtlas, const AssetPtr<Sprite>& baseSprite);
  void SetMemberUnit2(const AssetPtr<SpriteAtlas>& spriteAtlas, const AssetPtr<Sprite>& baseSprite);
  void SetMaterial(int /*index*/) {}

 private:
  std::vector<Ref<Image>> _imageList;
  std::vector<AssetPtr<Sprite>> _spriteList;
  std::vector<Ref<MemberUnit>> _memberUnitList;
  std::vector<Ref<MemberUnit>> _memberUnitList2;
};

class Stamp : public Component {
  OSTREL_COMPONENT(Stamp, Component)

 public:
  void SetSprite(AssetPtr<Sprite> sprite);

 private:
  Ref<Image> _image;
};

class BgEffectComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(BgEffectComponent, BaseStoryComponent)

 public:
  enum class EffectLayer { BACK = 1, FRONT = 2 };

  // The family of an effect id: its thousands.
  static int GetFamily(int bgEffectId) { return bgEffectId / 1000 * 1000; }

  void AddLoadResource(const StoryData& line) override;
  Task<> LoadResources() override;
  std::vector<std::string> MissingResources() const override;
  void ReadyStory() override;
  void PlayStory(const StoryData& line) override;

  void SetTapNextLockCallback(std::function<void()> callback) {
    _nextTapLockCallback = std::move(callback);
  }
  void SetTapNextUnLockCallback(std::function<void(bool)> callback) {
    _nextTapUnLockCallback = std::move(callback);
  }
  const std::string& GetBgEffectData(const StoryData& line) const;
  // For the events of an effect's own animation: hold the taps, and let them go with the next line.
  void LockTapNext();
  void UnLockTapNext();
  // Runs the pending dismiss action of a holding effect, if there is one.
  void OnTapMaskWhenNextLock();
  // The next line takes the stage, and no effect of the last one may move on for it.
  void ClearLockAction();
  // From the hold until its closing animation has ended.
  bool IsHolding() const { return _isHolding; }

 private:
  void InLoopOutAnimation(const Ref<Node>& bgEffectGo);
  void PlayOut(const Ref<Node>& bgEffectGo, int play);

  EffectLayer _effectLayer = EffectLayer::BACK;
  StoryAssetLoader<Template> _storyAssetLoader;
  StoryAssetLoader<Sprite> _storySpriteAssetLoader;
  StoryFigureLoader _figures;
  std::map<int, Ref<Node>> _bgEffectObjectList;
  std::function<void()> _nextTapLockCallback;
  std::function<void(bool)> _nextTapUnLockCallback;
  std::function<void()> _onLockAction;
  bool _isHolding = false;
  // Counts the lines put on stage, so that an animation of an earlier one ends quietly.
  int _play = 0;
};

}  // namespace ostrel
