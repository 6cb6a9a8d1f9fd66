/*
 * Gathers the effects that the lines name for one layer, makes one hidden object per effect id,
 * and on each line hides them all and shows the line's own. The id's family decides what else is
 * set: a picture, figures or a stamp. Holding and figure effects with an animation controller call
 * the lock callback and play in; a tap or auto play then starts their end animation, after which
 * the unlock callback runs. Callbacks carry the number of their line, so those of an earlier line
 * do nothing.
 */
#include "story/player/bg_effect_component.h"

#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "engine/core/bind.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"
#include "widgets/animation_controller.h"
#include "widgets/member/member_unit.h"

namespace ostrel {
namespace {

constexpr int kPictureSet = 29000;
constexpr int kPictureSet2 = 31000;
constexpr int kHolding = 38000;
constexpr int kOneFigure = 39000;
constexpr int kTwoFigures = 40000;
constexpr int kStamp = 41000;
// Where the figure of a one-figure effect stands: "1" left, "3" right, else the centre.
constexpr float kFigureOffset = 300;

}  // namespace

OSTREL_REGISTER(ImageSet, _imageList, _spriteList, _memberUnitList, _memberUnitList2);
OSTREL_REGISTER(Stamp, _image);
OSTREL_REGISTER(BgEffectComponent, _effectLayer, LockTapNext, UnLockTapNext, OnTapMaskWhenNextLock);

void ImageSet::SetImage(int index) {
  // An index outside the list is ignored, and the images keep the picture they had.
  if (index < 0 || index >= std::ssize(_spriteList)) return;
  for (const Ref<Image>& image : _imageList) image->SetSprite(_spriteList[index]);
}

void ImageSet::SetMemberUnit(const AssetPtr<SpriteAtlas>& spriteAtlas,
                             const AssetPtr<Sprite>& baseSprite) {
  for (const Ref<MemberUnit>& unit : _memberUnitList) unit->ChangeFace(spriteAtlas, baseSprite);
}

void ImageSet::SetMemberUnit2(const AssetPtr<SpriteAtlas>& spriteAtlas,
                              const AssetPtr<Sprite>& baseSprite) {
  for (const Ref<MemberUnit>& unit : _memberUnitList2) unit->ChangeFace(spriteAtlas, baseSprite);
}

void Stamp::SetSprite(AssetPtr<Sprite> sprite) {
  _image->SetSprite(std::move(sprite));
}

const std::string& BgEffectComponent::GetBgEffectData(const StoryData& line) const {
  return _effectLayer == EffectLayer::BACK ? line.bgEffectBack : line.bgEffectFront;
}

void BgEffectComponent::AddLoadResource(const StoryData& line) {
  const std::string& data = GetBgEffectData(line);
  if (data.empty()) return;
  const int id = StoryUtil::GetBgEffectId(data);
  _storyAssetLoader.AddNeedAsset(StoryUtil::GetBgEffectAssetPath(id, true));
  if (id == kStamp) {
    _storySpriteAssetLoader.AddNeedAsset(
        StoryUtil::GetStampAssetBundleName(StoryUtil::GetBgEffectSecondId(data), true));
  } else if (id == kTwoFigures) {
    _figures.AddAssetPath(StoryUtil::GetBgEffectData(data, 1));
    _figures.AddAssetPath(StoryUtil::GetBgEffectData(data, 2));
  } else if (id == kOneFigure) {
    _figures.AddAssetPath(StoryUtil::GetBgEffectData(data, 1));
  }
  // Only the key is entered here, once however many lines name the effect; ReadyStory fills in the
  // object.
  _bgEffectObjectList.try_emplace(id);
}

Task<> BgEffectComponent::LoadResources() {
  co_await _storyAssetLoader.LoadAsset();
  co_await _storySpriteAssetLoader.LoadAsset();
  co_await _figures.LoadResources();
}

std::vector<std::string> BgEffectComponent::MissingResources() const {
  std::vector<std::string> missing = _storyAssetLoader.MissingAssets();
  for (std::string& name : _storySpriteAssetLoader.MissingAssets()) missing.push_back(name);
  for (std::string& name : _figures.MissingResources()) missing.push_back(name);
  return missing;
}

void BgEffectComponent::ReadyStory() {
  for (auto& [id, object] : _bgEffectObjectList) {
    const auto prefab = _storyAssetLoader.GetLoadedAsset(StoryUtil::GetBgEffectAssetPath(id, true));
    // A template that did not load leaves its entry null, which PlayStory checks before use.
    if (!prefab) continue;
    object = prefab->Instantiate(GetNode());
    object->SetActive(false);
  }
}

void BgEffectComponent::PlayStory(const StoryData& line) {
  // Counted even for a line without an effect, so that animations still running from the last line
  // find their number out of date.
  ++_play;
  for (const auto& [id, object] : _bgEffectObjectList) {
    if (object) object->SetActive(false);
  }
  const std::string& data = GetBgEffectData(line);
  const int id = StoryUtil::GetBgEffectId(data);
  const auto found = _bgEffectObjectList.find(id);
  if (id <= 0 || found == _bgEffectObjectList.end() || !found->second) return;

  const Ref<Node>& object = found->second;
  object->SetActive(true);
  const Ref<ImageSet> imageSet = object->GetComponent<ImageSet>();
  const int second = StoryUtil::GetBgEffectSecondId(data);
  // The family drops the last three digits, so 38012 is handled as 38000.
  switch (GetFamily(id)) {
    case kPictureSet:
      // Pictures of this set count from 101: 101 gives index 0 and 103 gives 2. A smaller number
      // turns negative, and SetImage ignores it.
      if (imageSet && second >= 1) imageSet->SetImage(second - 101);
      break;
    case kPictureSet2:
      // This set counts from 100 instead, so 101 gives index 1.
      if (imageSet && second >= 1) imageSet->SetImage(second - 100);
      break;
    case kHolding:
      InLoopOutAnimation(object);
      break;
    case kOneFigure: {
      const std::string chara = StoryUtil::GetBgEffectData(data, 1);
      if (imageSet) imageSet->SetMemberUnit(_figures.GetAtlas(chara), _figures.GetBase(chara));
      // The side is a factor on the offset: 0 keeps the centre and 1 gives x = 300.
      const float x = kFigureOffset * static_cast<float>(StoryUtil::GetOneFigureEffectSide(data));
      object->SetLocalPosition({x, 0, 0});
      InLoopOutAnimation(object);
      break;
    }
    case kTwoFigures: {
      const std::string first = StoryUtil::GetBgEffectData(data, 1);
      // Within this case the name hides the number above and means the second figure's data.
      const std::string second = StoryUtil::GetBgEffectData(data, 2);
      if (imageSet) {
        imageSet->SetMemberUnit(_figures.GetAtlas(first), _figures.GetBase(first));
        imageSet->SetMemberUnit2(_figures.GetAtlas(second), _figures.GetBase(second));
      }
      InLoopOutAnimation(object);
      break;
    }
    case kStamp:
      if (const Ref<Stamp> stamp = object->GetComponent<Stamp>()) {
        stamp->SetSprite(_storySpriteAssetLoader.GetLoadedAsset(
            StoryUtil::GetStampAssetBundleName(second, true)));
      }
      break;
    default:
      break;
  }
}

void BgEffectComponent::InLoopOutAnimation(const Ref<Node>& bgEffectGo) {
  const Ref<AnimationController> controller = bgEffectGo->GetComponent<AnimationController>();
  // Leaving before the hold is set matters: without a controller no end animation could release
  // the taps.
  if (!controller) return;
  _isHolding = true;
  if (_nextTapLockCallback) _nextTapLockCallback();
  // The closures keep this copy and compare it with the live counter when they run.
  const int play = _play;
  controller->AnimationStart(Bind(this, [this, bgEffectGo, play] {
    if (play != _play) return;
    // The action is stored only once the opening animation reports back, so a tap before that
    // finds nothing to run.
    _onLockAction = Bind(this, [this, bgEffectGo, play] { PlayOut(bgEffectGo, play); });
    if (_isAuto) OnTapMaskWhenNextLock();
  }));
}

void BgEffectComponent::PlayOut(const Ref<Node>& bgEffectGo, int play) {
  // Cleared first, so that a second tap cannot start the end animation again.
  _onLockAction = nullptr;
  const Ref<AnimationController> controller = bgEffectGo->GetComponent<AnimationController>();
  controller->AnimationStart("end", Bind(this, [this, play] {
                               // Stays silent if another line has been played or ClearLockAction
                               // has ended the hold in the meantime.
                               if (play != _play || !_isHolding) return;
                               // Reset before the callback, so that IsHolding is already false for
                               // whatever the callback does.
                               _isHolding = false;
                               if (const auto unlock = _nextTapUnLockCallback) unlock(true);
                             }));
}

void BgEffectComponent::LockTapNext() {
  if (const auto lock = _nextTapLockCallback) lock();
}

void BgEffectComponent::UnLockTapNext() {
  if (const auto unlock = _nextTapUnLockCallback) unlock(true);
}

void BgEffectComponent::OnTapMaskWhenNextLock() {
  // The copy keeps the closure and the node it captured alive while it runs, because PlayOut
  // empties _onLockAction in the middle of the call.
  if (const auto action = _onLockAction) action();
}

// Ends the hold without calling the unlock callback, so releasing the taps is left to the caller.
void BgEffectComponent::ClearLockAction() {
  _onLockAction = nullptr;
  _isHolding = false;
}

}  // namespace ostrel
