/*
 * Plays pooled clips on one audio source. A request goes from `Play` to a lookup by bundle name,
 * or through an asynchronous load that refills a slot, and ends in the virtual `ExecutePlay`,
 * where a derived controller picks looping or one-shot playback. `Create` must run before the
 * rest, since it sizes both lists and finds the source.
 */
#include "service/sound/sound_controller_base.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "service/resources/asset_loader_base.h"
#include "service/resources/resource_manager.h"

namespace ostrel {
namespace {

float RealTime() {
  return static_cast<float>(Time::Now(Clock::Real));
}

Task<AssetPtr<AudioClip>> LoadClip(std::string bundleName, std::string assetName) {
  if (IsBlank(assetName)) {
    co_return co_await ResourceManager::LoadAssetAsync<AudioClip>(bundleName, true);
  }
  const auto loader = co_await ResourceManager::LoadAssetBundleAsync(bundleName, true);
  co_return co_await loader->LoadAsset<AudioClip>(assetName);
}

}  // namespace

OSTREL_REGISTER(SoundControllerBase, _poolSize, _oneShotDelta, _loop, _volume, audioSource);

void SoundControllerBase::Create() {
  // At least one slot, because `LoadAndPlay` writes through the result of `min_element`, which is
  // the end of an empty pool.
  const int size = std::max(_poolSize, 1);
  soundClipPool.assign(size, {});
  oneShotPlayClipInfoList.assign(size, {});
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void SoundControllerBase::Play(const std::string& bundleName, const std::string& assetName) {
  if (const int id = GetPoolId(bundleName); id >= 0) {
    ExecutePlay(id);
  } else {
    LoadAndPlay(bundleName, assetName);
  }
}

Task<> SoundControllerBase::LoadAndPlay(std::string bundleName, std::string assetName) {
  AssetPtr<AudioClip> clip = co_await LoadClip(bundleName, assetName);
  // The component may have been destroyed while the load was suspended, so its members are touched
  // only after this check.
  if (IsDestroyed()) co_return;
  // Only filling a slot sets its time, so the clip loaded longest ago gives way, however recently
  // it was played. Unfilled slots hold 0 and go first.
  const auto slot = std::ranges::min_element(soundClipPool, {}, &SoundClip::lastPlayTime);
  *slot = {.audioClip = std::move(clip), .lastPlayTime = RealTime(), .bundleName = bundleName};
  ExecutePlay(static_cast<int>(slot - soundClipPool.begin()));
}

void SoundControllerBase::PlayById(int id) {
  audioSource->Stop();
  audioSource->Pause(false);
  audioSource->SetLoop(_loop);
  audioSource->SetVolume(_volume);
  audioSource->Play(soundClipPool.at(id).audioClip);
  // The source may also play one-shots, which never loop.
  audioSource->SetLoop(false);
}

void SoundControllerBase::PlayPlayOneShotById(int id) {
  const SoundClip& slot = soundClipPool.at(id);
  if (!slot.audioClip) return;
  const float now = RealTime();
  const float scale = OneShotScale(slot.bundleName, now);
  if (scale <= 0) return;

  // When every record is still sounding, the clip plays unrecorded, and later calls do not count
  // it.
  const auto record = std::ranges::find_if(
      oneShotPlayClipInfoList,
      [now](const OneShotPlayClipInfo& info) { return !info.IsSounding(now); });
  if (record != oneShotPlayClipInfoList.end()) {
    record->audioClip = slot.audioClip;
    record->bundleName = slot.bundleName;
    record->playedAt = now;
  }
  audioSource->Play(slot.audioClip, scale);
}

float SoundControllerBase::OneShotScale(std::string_view bundleName, float now) {
  int copies = 0;
  for (OneShotPlayClipInfo& info : oneShotPlayClipInfoList) {
    if (info.bundleName != bundleName) continue;
    if (!info.IsSounding(now)) {
      info.playedAt = OneShotPlayClipInfo::kFree;
    } else if (now - info.playedAt < _oneShotDelta) {
      // Zero makes the caller drop the shot.
      return 0;
    } else {
      ++copies;
    }
  }
  // No copy gives 1, one gives 1 - 0.5³ = 0.875, and two give 1 - (2/3)³, about 0.70.
  const float damping = 1 - 1 / static_cast<float>(copies + 1);
  return 1 - damping * damping * damping;
}

int SoundControllerBase::GetPoolId(std::string_view bundleName) const {
  const auto slot = std::ranges::find(soundClipPool, bundleName, &SoundClip::bundleName);
  return slot == soundClipPool.end() ? -1 : static_cast<int>(slot - soundClipPool.begin());
}

void SoundControllerBase::SetVolume(float volume) {
  _volume = volume;
  audioSource->SetVolume(volume);
}

void SoundControllerBase::Stop() {
  audioSource->Stop();
}

bool SoundControllerBase::IsPlaying() const {
  return audioSource->Status() == AudioStatus::Playing && !audioSource->IsPaused();
}

}  // namespace ostrel
