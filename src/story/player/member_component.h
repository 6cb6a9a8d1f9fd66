// Puts a line's characters on the five slots of the stage: member figures with their face, parts,
// lips, zoom and motion, or plain pictures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "story/player/base_story_component.h"
#include "story/player/story_asset_loader.h"

namespace ostrel {

class Image;
class MemberUnit;
class Sprite;
class SpriteAtlas;

// The atlas and body of each character value of a script, loaded before play. The background
// effects show figures too.
class StoryFigureLoader {
 public:
  void AddAssetPath(const std::string& chara);
  Task<> LoadResources() const;
  std::vector<std::string> MissingResources() const;
  AssetPtr<SpriteAtlas> GetAtlas(const std::string& chara) const;
  AssetPtr<Sprite> GetBase(const std::string& chara) const;

 private:
  StoryAssetLoader<Sprite> _storyAssetLoaderSprite;
  StoryAssetLoader<SpriteAtlas> _storyAssetLoaderSpriteAtlas;
  std::map<std::string, std::string, std::less<>> _spriteAtlasMap;
  std::map<std::string, std::string, std::less<>> _spriteBaseMap;
};

class MemberComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(MemberComponent, BaseStoryComponent)

 public:
  static constexpr int kSlotCount = 5;

  struct MemberUnitData {
    int position = 0;  // From 1.
    std::string chara;
    std::string charaAddParts;
    int charaAction = 0;
    int mouth = 0;
    float zoom = 0;
  };

  // Slots from 1 for the given number of characters: 3; 2 and 4; 1, 3 and 5.
  static std::vector<int> Positions(int count);

  void Initialize(const StoryPlaySceneContext& context) override;
  void AddLoadResource(const StoryData& line) override;
  Task<> LoadResources() override { return _figures.LoadResources(); }
  std::vector<std::string> MissingResources() const override { return _figures.MissingResources(); }
  void PlayStory(const StoryData& line) override;
  void OnEndMessage() override;

  void PlayCharacter(int position, const std::optional<MemberUnitData>& data);
  void HideAll();

 private:
  std::vector<Ref<MemberUnit>> _memberUnitList;
  std::vector<Ref<Image>> _otherImageList;
  float _durationSlide = 0.35f;
  float _durationJump = 0.12f;
  float _jumpHeight = 40;
  StoryFigureLoader _figures;
  bool _isFullVoiceStory = false;
  std::vector<Tween> _motions = std::vector<Tween>(kSlotCount);
};

}  // namespace ostrel
