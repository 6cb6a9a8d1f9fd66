/*
 * Gathers the figure assets of a script's lines before play, then puts each line's characters on
 * the stage. PlayStory packs the characters that are set, gives them slots according to how many
 * there are, and calls PlayCharacter for each unit, so that slots left over are cleared. The
 * loader files asset names under the character value, and PlayCharacter asks for them by that same
 * value. AddLoadResource must therefore have seen a line, and LoadResources have finished, before
 * the line is played.
 */
#include "story/player/member_component.h"

#include "data/common/id_list.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "story/story_play_scheduler.h"
#include "widgets/member/member_unit.h"

namespace ostrel {
namespace {

// A line's action arrives as a plain int and is matched against these numbers, so they have to
// stay equal to the ones in the script data.
enum CharaAction {
  FADE_IN = 1,
  FADE_OUT = 2,
  JUMP = 4,
  SLIDE_IN_LEFT = 11,
  SLIDE_IN_RIGHT = 12,
  SLIDE_OUT_LEFT = 21,
  SLIDE_OUT_RIGHT = 22
};
constexpr float kFadeTime = 0.2f;
// How far a zoomed figure sinks for each step of its zoom above 1.
constexpr float kZoomDrop = 360;

}  // namespace

OSTREL_REGISTER(MemberComponent, _memberUnitList, _otherImageList, _durationSlide, _durationJump,
                _jumpHeight);

// Member values need both an atlas and a body sprite; any other value needs a single sprite and
// gets no map entry. Empty values are skipped.
void StoryFigureLoader::AddAssetPath(const std::string& chara) {
  if (chara.empty()) return;
  if (!StoryUtil::IsMemberData(chara)) {
    _storyAssetLoaderSprite.AddNeedAsset(
        StoryUtil::GetStoryMemberOtherSpriteBundleName(chara, true));
    return;
  }
  std::string atlas = StoryUtil::GetStoryMemberSpriteAtlasAssetBundleName(chara, true);
  std::string base = StoryUtil::GetStoryMemberBaseSpriteBundleName(chara, true);
  _storyAssetLoaderSpriteAtlas.AddNeedAsset(atlas);
  _storyAssetLoaderSprite.AddNeedAsset(base);
  // The names are moved into the maps only after both loaders have been given them. A character
  // that comes up again keeps its first entry.
  _spriteAtlasMap.try_emplace(chara, std::move(atlas));
  _spriteBaseMap.try_emplace(chara, std::move(base));
}

namespace {

// Copies of a loader share what it has gathered and loads.
Task<> LoadInTurn(StoryAssetLoader<SpriteAtlas> atlases, StoryAssetLoader<Sprite> sprites) {
  co_await atlases.LoadAsset();
  co_await sprites.LoadAsset();
}

}  // namespace

// The loaders go in by value, so the coroutine holds its own copies and does not reach back into
// this object while it waits.
Task<> StoryFigureLoader::LoadResources() const {
  return LoadInTurn(_storyAssetLoaderSpriteAtlas, _storyAssetLoaderSprite);
}

std::vector<std::string> StoryFigureLoader::MissingResources() const {
  std::vector<std::string> missing = _storyAssetLoaderSpriteAtlas.MissingAssets();
  for (std::string& name : _storyAssetLoaderSprite.MissingAssets()) missing.push_back(name);
  return missing;
}

// Gives null for a value that AddAssetPath has not filed as a member.
AssetPtr<SpriteAtlas> StoryFigureLoader::GetAtlas(const std::string& chara) const {
  const auto found = _spriteAtlasMap.find(chara);
  return found == _spriteAtlasMap.end()
             ? nullptr
             : _storyAssetLoaderSpriteAtlas.GetLoadedAsset(found->second);
}

AssetPtr<Sprite> StoryFigureLoader::GetBase(const std::string& chara) const {
  // A plain picture is not in the map, so its name is built again exactly as AddAssetPath built
  // it. The two calls must stay alike, or the sprite will not be found.
  if (!StoryUtil::IsMemberData(chara)) {
    return _storyAssetLoaderSprite.GetLoadedAsset(
        StoryUtil::GetStoryMemberOtherSpriteBundleName(chara, true));
  }
  const auto found = _spriteBaseMap.find(chara);
  return found == _spriteBaseMap.end() ? nullptr
                                       : _storyAssetLoaderSprite.GetLoadedAsset(found->second);
}

std::vector<int> MemberComponent::Positions(int count) {
  switch (count) {
    case 1:
      return {3};
    case 2:
      return {2, 4};
    case 3:
      return {1, 3, 5};
  }
  // No characters, or more than three, give no slots, and PlayStory then clears the stage.
  return {};
}

void MemberComponent::Initialize(const StoryPlaySceneContext& context) {
  _isFullVoiceStory = context.isFullVoice;
  if (!_isFullVoiceStory) {
    for (const Ref<MemberUnit>& unit : _memberUnitList) unit->SetSyncVoice(false);
  }
}

void MemberComponent::AddLoadResource(const StoryData& line) {
  for (const std::string* chara : {&line.chara1, &line.chara2, &line.chara3}) {
    _figures.AddAssetPath(*chara);
  }
}

void MemberComponent::PlayStory(const StoryData& line) {
  std::vector<MemberUnitData> characters;
  // Empty entries are left out before the slots are chosen, so gaps close up. With only chara1 and
  // chara3 set there are two characters, and they stand in slots 2 and 4.
  const auto add = [&](const std::string& chara, const std::string& parts, int action, int mouth) {
    if (chara.empty()) return;
    characters.push_back({.chara = chara,
                          .charaAddParts = parts,
                          .charaAction = action,
                          .mouth = mouth,
                          .zoom = line.zoom});
  };
  add(line.chara1, line.chara1AddParts, line.chara1Action, line.chara1Mouth);
  add(line.chara2, line.chara2AddParts, line.chara2Action, line.chara2Mouth);
  add(line.chara3, line.chara3AddParts, line.chara3Action, line.chara3Mouth);

  std::vector<std::optional<MemberUnitData>> slots(kSlotCount);
  const std::vector<int> positions = Positions(static_cast<int>(characters.size()));
  for (std::size_t i = 0; i < positions.size(); ++i) {
    characters[i].position = positions[i];
    slots[positions[i] - 1] = characters[i];
  }
  // Slots count from 1 and the vectors from 0. The unit list may not be longer than kSlotCount,
  // and the image list must be at least as long as the unit list, as PlayCharacter indexes them
  // all by the same slot.
  for (int slot = 1; slot <= std::ssize(_memberUnitList); ++slot) {
    PlayCharacter(slot, slots[slot - 1]);
  }
}

// Shows one of three states in a slot: nothing, a plain picture, or a member figure. Unit and
// image share the slot, so each branch switches off the one it does not use. Parts, lips, zoom and
// motion apply to member figures only.
void MemberComponent::PlayCharacter(int position, const std::optional<MemberUnitData>& data) {
  const Ref<MemberUnit>& unit = _memberUnitList[position - 1];
  const Ref<Image>& image = _otherImageList[position - 1];
  Tween& motion = _motions[position - 1];
  if (!data) {
    unit->SetActive(false);
    image->SetActive(false);
    return;
  }
  if (!StoryUtil::IsMemberData(data->chara)) {
    unit->SetActive(false);
    image->SetActive(true);
    image->SetSprite(_figures.GetBase(data->chara));
    return;
  }

  unit->SetActive(true);
  // An earlier FADE_OUT may have left this unit transparent, so its alpha is set back before the
  // new action.
  unit->SetAlpha(1);
  image->SetActive(false);
  unit->ChangeFace(_figures.GetAtlas(data->chara), _figures.GetBase(data->chara));
  if (data->charaAddParts.empty()) {
    unit->HideAddPartsAll();
  } else {
    unit->ShowAddParts(IdList::Entries(data->charaAddParts));
  }
  unit->SetLipSync(data->mouth != 0);

  Node& node = unit->GetNode();
  const bool isZoom = data->zoom > 1;
  node.SetLocalScale(isZoom ? data->zoom : 1.f);
  // A zoom of 1.5 gives scale 1.5 and a drop of 0.5 * 360 = 180 units. Values of 1 or less,
  // including the default 0, mean normal size and no drop.
  node.SetLocalPosition({0, isZoom ? (data->zoom - 1) * -kZoomDrop : 0, 0});

  // A tween still running from the previous line would go on moving the node against the new
  // motion.
  motion.Kill();
  // The screen's width in the stage's units, so that a slide starts and ends out of sight.
  const Canvas* canvas = Canvas::Of(node);
  // A screen 1920 pixels wide at a scale factor of 1.5 is 1280 units wide, so SLIDE_IN_LEFT runs
  // from x = -1280 to 0.
  const float width = Screen::Size().x / (canvas ? canvas->ScaleFactor() : 1.f);
  const auto slide = [&](float from, float to) {
    node.SetLocalPosition({from, 0, 0});
    motion = TweenLocalPosition(node, {to, 0, 0}, _durationSlide).SetEase(Ease::OutQuad);
  };
  switch (data->charaAction) {
    case FADE_IN:
      unit->FadeIn(kFadeTime);
      break;
    case FADE_OUT:
      unit->FadeOut(kFadeTime);
      break;
    case JUMP:
      // The two legs run one after the other, so a jump takes twice _durationJump: with the
      // defaults, 40 units up and back in 0.24 seconds.
      motion =
          Sequence(node)
              .Append(TweenLocalPosition(node, {0, _jumpHeight, 0}, _durationJump)
                          .SetEase(Ease::InSine))
              .Append(TweenLocalPosition(node, {0, 0, 0}, _durationJump).SetEase(Ease::OutSine));
      break;
    case SLIDE_IN_LEFT:
      slide(-width, 0);
      break;
    case SLIDE_IN_RIGHT:
      slide(width, 0);
      break;
    case SLIDE_OUT_LEFT:
      slide(0, -width);
      break;
    case SLIDE_OUT_RIGHT:
      slide(0, width);
      break;
    default:
      break;
  }
}

void MemberComponent::OnEndMessage() {
  // In a full voice story the lips are left as they are when the text ends; otherwise the end of
  // the text closes them.
  if (_isFullVoiceStory) return;
  for (const Ref<MemberUnit>& unit : _memberUnitList) unit->SetLipSync(false);
}

void MemberComponent::HideAll() {
  for (int slot = 1; slot <= std::ssize(_memberUnitList); ++slot) PlayCharacter(slot, std::nullopt);
}

}  // namespace ostrel
