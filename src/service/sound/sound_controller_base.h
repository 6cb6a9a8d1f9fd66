// Plays audio clips out of asset bundles, keeping those loaded last in a pool.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AudioSource;

struct SoundClip {
  AssetPtr<AudioClip> audioClip;
  // The real time at which the slot was last filled.
  float lastPlayTime = 0;
  std::string bundleName;
};

struct OneShotPlayClipInfo {
  static constexpr float kFree = -1;

  AssetPtr<AudioClip> audioClip;
  std::string bundleName;
  float playedAt = kFree;

  bool IsSounding(float now) const {
    return playedAt >= 0 && audioClip && playedAt + audioClip->Length() > now;
  }
};

class SoundControllerBase : public Component {
  OSTREL_COMPONENT(SoundControllerBase, Component)

 public:
  void Create();

  // A bundle is known by its name alone: once pooled, it plays that clip whatever `assetName` is.
  void Play(const std::string& bundleName, const std::string& assetName);
  // A blank `assetName` means the bundle's main asset.
  Task<> LoadAndPlay(std::string bundleName, std::string assetName);

  // Replaces what is playing.
  void PlayById(int id);
  // Sounds over what is playing: quieter for each copy of itself, and not at all right after one.
  void PlayPlayOneShotById(int id);
  // -1 when the bundle is not pooled.
  int GetPoolId(std::string_view bundleName) const;

  void SetVolume(float volume);
  void Stop();
  bool IsPlaying() const;

  virtual void OnChangeAssetBundleMode() {}
  virtual void ExecutePlay(int /*id*/) {}

  std::vector<SoundClip> soundClipPool;
  std::vector<OneShotPlayClipInfo> oneShotPlayClipInfoList;
  OptionalRef<AudioSource> audioSource;

 private:
  float OneShotScale(std::string_view bundleName, float now);

  int _poolSize = 1;
  float _oneShotDelta = 0.1f;
  bool _loop = false;
  float _volume = 0.7f;
};

}  // namespace ostrel
