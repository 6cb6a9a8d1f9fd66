/*
 * Changes a figure's face by filling one layer while another may still be showing. BeginChange
 * takes the next layer in turn and numbers the change, a ChangeFace fills that layer, and Reveal
 * shows it and hides the others, unless the change has become stale. Lip sync and added parts go
 * to the layer of the latest change, even while its face is still loading.
 */
#include "widgets/member/member_unit.h"

#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "widgets/member/member_unit_layer.h"

namespace ostrel {

OSTREL_REGISTER(MemberUnit, _layerList, _canvasGroup);

// A figure that was made inactive may have been given a face before it wakes.
void MemberUnit::Awake() {
  for (const Ref<MemberUnitLayer>& layer : _layerList) layer->Hide(false);
  HideAddPartsAll();
  if (const auto layer = CurrentLayer()) layer->Show(false);
}

Task<> MemberUnit::ChangeFace(int memberId, int costumeId, int poseId, std::string face) {
  if (memberId == _memberId && costumeId == _costumeId && poseId == _poseId && face == _face) {
    co_return;
  }
  // Stored before the load, so that a repeated request for a face that is still loading is ignored
  // too.
  _memberId = memberId;
  _costumeId = costumeId;
  _poseId = poseId;
  _face = face;

  const int change = BeginChange();
  co_await CurrentLayer()->SetFace(memberId, costumeId, poseId, std::move(face));
  // Goes by the change number, since a later call may have moved `_currentLayer` on during the
  // wait.
  Reveal(change, true);
}

void MemberUnit::ChangeFace(AssetPtr<SpriteAtlas> spriteAtlas, AssetPtr<Sprite> baseSprite) {
  const int change = BeginChange();
  CurrentLayer()->SetFace(std::move(spriteAtlas), std::move(baseSprite));
  Reveal(change, false);
}

void MemberUnit::ChangeFace(AssetPtr<Sprite> baseSprite, AssetPtr<Sprite> eye1,
                            AssetPtr<Sprite> eye2, AssetPtr<Sprite> mouth1, AssetPtr<Sprite> mouth2,
                            AssetPtr<Sprite> mouth3) {
  const int change = BeginChange();
  CurrentLayer()->SetFace(std::move(baseSprite), std::move(eye1), std::move(eye2),
                          std::move(mouth1), std::move(mouth2), std::move(mouth3));
  Reveal(change, false);
}

void MemberUnit::SetLipSync(bool isOn) {
  if (const auto layer = CurrentLayer()) layer->SetLipSync(isOn);
}

void MemberUnit::SetSyncVoice(bool isSync) {
  for (const Ref<MemberUnitLayer>& layer : _layerList) layer->SetSyncVoice(isSync);
}

void MemberUnit::ShowAddParts(const std::optional<std::vector<std::string>>& partsList) {
  HideAddPartsAll();
  if (const auto layer = CurrentLayer()) layer->SetAddParts(partsList);
}

void MemberUnit::HideAddPartsAll() {
  if (const auto layer = CurrentLayer()) layer->ResetAddParts();
}

void MemberUnit::SetAlpha(float alpha) {
  _fade.Kill();
  _canvasGroup->SetAlpha(alpha);
}

Ref<MemberUnitLayer> MemberUnit::CurrentLayer() const {
  // Null stands for no layer yet, which is why callers that do not begin a change check the
  // result.
  return _currentLayer == kNoLayer ? nullptr : _layerList[_currentLayer];
}

int MemberUnit::BeginChange() {
  // The list must not be empty, as its size is the divisor. With 2 layers, changes 0, 1 and 2 use
  // layers 0, 1 and 0.
  _currentLayer = _changeCount % std::ssize(_layerList);
  return _changeCount++;
}

void MemberUnit::Reveal(int change, bool isFade) {
  // A slow load must not bring its face back over a later one, nor show a layer that it has lost.
  const int layerCount = std::ssize(_layerList);
  // With 2 layers and 3 changes begun, change 0 is dropped because 0 + 2 < 3: its layer now
  // belongs to change 2. Change 1 still passes, unless change 2 is already shown.
  if (change < _shownChange || change + layerCount < _changeCount) return;
  _shownChange = change;
  const int shown = change % layerCount;
  for (int i = 0; i < layerCount; ++i) {
    if (i != shown) _layerList[i]->Hide(isFade);
  }
  _layerList[shown]->Show(isFade);
}

void MemberUnit::Fade(float from, float to, float seconds) {
  // This also kills a fade still running, which would otherwise go on changing the same alpha.
  SetAlpha(from);
  _fade = TweenAlpha(_canvasGroup, to, seconds);
}

}  // namespace ostrel
