/*
 * Puts one face's pictures on the layer's images, fades the layer in or out and moves its mouth. A
 * face asked for by ids is loaded, handed to the atlas overload and from there to the overload
 * with six sprites, so each change of face ends in that last one and raises `_faceCount`. While
 * the voice is followed, `Update` chooses the mouth's trigger; otherwise `SetLipSync` sends it at
 * once.
 */
#include "widgets/member/member_unit_layer.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

OSTREL_REGISTER(MemberUnitLayer, _base, _eye1, _eye2, _mouth1, _mouth2, _mouth3, _addLayerList,
                _animEye, _animMouth, _canvasGroup);

Task<> MemberUnitLayer::SetFace(int memberId, int costumeId, int poseId, std::string face) {
  // Taken before the first wait. If two calls take 1 and 2 and the first one finishes last, 1 no
  // longer equals 2 and its pictures are dropped. A face set directly overtakes a load in the same
  // way.
  const int thisFace = ++_faceCount;
  auto atlas = co_await AppliResourceManager::LoadAssetAsync<SpriteAtlas>(
      fmt::format("misc/sprite_atlas/member/{0}/{1}_{2}_{3}_spriteatlas", memberId, costumeId,
                  poseId, face),
      true);
  auto base = co_await AppliResourceManager::LoadAssetAsync<Sprite>(
      fmt::format("misc/textures/story/member/{0}/{1}_{2}_png", memberId, costumeId, poseId), true);
  if (thisFace == _faceCount) SetFace(std::move(atlas), std::move(base));
}

void MemberUnitLayer::SetFace(AssetPtr<SpriteAtlas> spriteAtlas, AssetPtr<Sprite> baseSprite) {
  if (!spriteAtlas || !baseSprite) {
    SetFace(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ResetAddParts();
    // Without an atlas, `SetAddParts` shows no parts.
    _spriteAtlas = nullptr;
    return;
  }
  SetFace(std::move(baseSprite), spriteAtlas->GetSprite("eye_1"), spriteAtlas->GetSprite("eye_2"),
          spriteAtlas->GetSprite("mouth_1"), spriteAtlas->GetSprite("mouth_2"),
          spriteAtlas->GetSprite("mouth_3"));
  // Moved only now, because the lookups above still read it. It is kept for the names given to
  // `SetAddParts`.
  _spriteAtlas = std::move(spriteAtlas);
}

void MemberUnitLayer::SetFace(AssetPtr<Sprite> baseSprite, AssetPtr<Sprite> eye1,
                              AssetPtr<Sprite> eye2, AssetPtr<Sprite> mouth1,
                              AssetPtr<Sprite> mouth2, AssetPtr<Sprite> mouth3) {
  ++_faceCount;
  _base->SetSprite(std::move(baseSprite));
  _eye1->SetSprite(std::move(eye1));
  _eye2->SetSprite(std::move(eye2));
  _mouth1->SetSprite(std::move(mouth1));
  _mouth2->SetSprite(std::move(mouth2));
  _mouth3->SetSprite(std::move(mouth3));
}

void MemberUnitLayer::Show(bool isFade) {
  // A fade-out still running would otherwise end by deactivating the layer that is being shown.
  _tweenFade.Kill();
  SetActive(true);
  // Members who stand side by side must not blink in step.
  constexpr float kLatestBlinkStart = 0.4f;
  _animEye->Play("blink", Random::Range(0.f, kLatestBlinkStart));
  if (isFade) {
    _tweenFade = TweenAlpha(_canvasGroup, 1, FADE_TIME);
  } else {
    _canvasGroup->SetAlpha(1);
  }
}

void MemberUnitLayer::Hide(bool isFade) {
  _tweenFade.Kill();
  if (isFade) {
    // The layer stays active until the fade is over, or the fade could not be seen.
    _tweenFade =
        TweenAlpha(_canvasGroup, 0, FADE_TIME).OnComplete(this, [this] { SetActive(false); });
  } else {
    SetActive(false);
  }
}

void MemberUnitLayer::SetLipSync(bool isOn) {
  _isLipSync = isOn;
  // While the voice is followed only the flag is stored, and the next `Update` acts on it.
  if (!_isSyncVoice) _animMouth->SetTrigger(isOn ? TRIGGER_SPEAK : TRIGGER_WAIT);
}

void MemberUnitLayer::SetAddParts(const std::optional<std::vector<std::string>>& partsList) {
  // No list leaves the present parts alone, while an empty list clears them.
  if (!partsList) return;
  ResetAddParts();
  if (!_spriteAtlas) return;
  // Name i belongs to image i, so an unknown name leaves its own image hidden and does not shift
  // the later ones. With three names and two images, the third name is ignored.
  for (std::size_t i = 0; i < std::min(partsList->size(), _addLayerList.size()); ++i) {
    if (AssetPtr<Sprite> part = _spriteAtlas->GetSprite((*partsList)[i])) {
      _addLayerList[i]->SetSprite(std::move(part));
      _addLayerList[i]->SetActive(true);
    }
  }
}

void MemberUnitLayer::ResetAddParts() {
  for (const Ref<Image>& image : _addLayerList) {
    image->SetSprite(nullptr);
    image->SetActive(false);
  }
}

// The mouth starts at rest when the layer is next shown, whatever it was last told.
void MemberUnitLayer::OnDisable() {
  // An empty name equals neither trigger, so the next `Update` that follows the voice sends one
  // even if the state is the same as before.
  _currentMouthAnimationName = {};
}

void MemberUnitLayer::Update() {
  if (!_isSyncVoice) return;
  const bool isSpeaking = _isLipSync && AppliSoundManager::exists() &&
                          AppliSoundManager::instance->IsVoiceOutputtingSound();
  const std::string_view trigger = isSpeaking ? TRIGGER_SPEAK : TRIGGER_WAIT;
  // A trigger is sent only when the state changes, not on every frame.
  if (trigger == _currentMouthAnimationName) return;
  _animMouth->SetTrigger(trigger);
  _currentMouthAnimationName = trigger;
}

}  // namespace ostrel
