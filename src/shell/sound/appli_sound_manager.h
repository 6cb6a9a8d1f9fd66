// The one object through which every screen plays music, sound effects and voices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/common/audio_paths.h"
#include "engine/anim/tween.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class AppliAudioSource;
class AudioPlayback;
class AudioSource;

struct InGameTapLoopData {
  Ref<AudioSource> audioSource;
  // Empty while the slot is free.
  std::string cueName;
};

// A cue that no loaded sheet holds plays nothing. Volumes run from 0 to 1.
class AppliSoundManager : public SingletonComponent<AppliSoundManager> {
  OSTREL_COMPONENT(AppliSoundManager, Component)

 public:
  using AudioType = AudioPaths::AudioType;

  static constexpr std::string_view CUESHEET_SE = "se";
  static constexpr int MUSIC_PRIORITY = 255;

  static std::string GetLoadPath(AudioType audioType, std::string_view cueSheet);
  static std::string GetAssetBundleNameAcb(std::string_view path);
  static std::string GetMusicCueName(int musicDetailVersionId);
  std::string GetInGameTapCueName(std::string_view cue) const;
  // The same into `name`, in place of what it held.
  void WriteInGameTapCueName(std::string_view cue, std::string& name) const;

  // Makes the sources. No sheet is loaded yet.
  void Initialize();
  // Stops the music and reads the audio project and the common sheet afresh.
  Task<> Reload();
  // Does not download: both files must be there.
  Task<> LoadCommon();

  // These download what is missing. A sheet stays loaded; a damaged one is reported and left out.
  Task<> Load(std::string path);
  Task<> CheckCueSheetAndLoad(AudioType audioType, std::string cueSheet);
  Task<> LoadMusic(int musicDetailVersionId);

  void SetVolumeBgm(float volume);
  void SetVolumeSe(float volume);
  void SetVolumeVoice(float volume);
  void SetVolumeMusic(float volume);
  void SetVolumeInGameTap(float volume);
  void SetVolumeInGameVoice(float volume);
  void SetVolumeInGameOther(float volume);

  // The music that is already playing goes on. With both times above 0, that stretch of it
  // repeats, fading in and out. A later call or `StopBgm` overtakes one that is still loading.
  Task<> PlayBgm(std::string name, bool isCheckLoad = true, float startTime = 0, float endTime = 0);
  void StopBgm();
  void PauseBgm();
  void ResumeBgm();
  const std::string& CurrentBgmName() const { return _currentBgmName; }

  void PlaySe(std::string_view cue);
  bool IsExistSe(std::string_view cue) const;

  // The callback runs once when the voice has ended or was stopped, or in the next update when no
  // loaded sheet holds its cue, unless another voice has been started by then. It ends within the
  // call, and takes nothing from the heap for a callback of a pointer or two, when the voice's
  // sheet is loaded, as a live's are.
  Task<> PlayVoice(std::string_view name, bool isStopOtherVoice = true,
                   std::function<void()> onPlayEndCallback = {});
  // Counts the voices asked for, so that a caller can tell whether the last was its own.
  int VoicePlayCount() const { return _voicePlayCount; }
  void StopVoice();
  bool IsPlayingVoice() const;
  // Whether the voice can be heard at this moment, for moving lips.
  bool IsVoiceOutputtingSound() const { return _isVoiceOutputtingSound; }

  // A desktop never takes the sound output away.
  bool IsIOSError() const { return false; }

  // --- The live ---

  void SetStartMusicTime(float seconds);
  // Both end within the call when the song's sheet is loaded.
  Task<> PlayMusic(int musicDetailVersionId);
  Task<> PlayMusic(std::string cueName);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  // The place being heard. It is 0 until sound flows and after a stop, and stands still in a pause.
  float GetMusicTimeSec() const;
  // Only after the song has run to its end.
  bool IsMusicEnd() const;

  void SetInGameTapSeType(int type) { _ingameTapSeType = type; }
  // Before the live's first frame, so that none of its short sounds is decoded in the frame that
  // first plays it: the effects of the live, with the taps of the chosen type, and the voices,
  // whose sheets must be loaded.
  Task<> DecodeInGameSounds(std::vector<std::string> voices);
  // A loop needs one of four slots, and is not played when all are busy.
  void PlayInGameTap(std::string_view cue, bool isLoop = false);
  void StopInGameTap(std::string_view cue);
  void PlayInGameVoice(std::string_view cue);
  void PlayInGameOther(std::string_view cue, bool isType = false);

 private:
  void Update() override;
  void PlayBgmPart(const std::string& name, float startTime, float endTime);
  Tween FadeBgm(float from, float to);
  void EndBgmPart();
  bool IsCueSheetLoaded(AudioType audioType, std::string_view cueSheet);
  Task<> LoadAndPlayVoice(std::string name, bool isStopOtherVoice,
                          std::function<void()> onPlayEndCallback);
  void StartVoice(std::string_view name, bool isStopOtherVoice,
                  std::function<void()> onPlayEndCallback);

  Ref<AudioSource> _audioSourceTemplateBgm;
  Ref<AudioSource> _audioSourceTemplateSe;
  Ref<AudioSource> _audioSourceTemplateVoice;
  Ref<AppliAudioSource> _audioSourceTemplateInGameMusic;
  Ref<AudioSource> _audioSourceTemplateInGameTap;
  Ref<AudioSource> _audioSourceTemplateInGameTapLoop;
  Ref<AudioSource> _audioSourceTemplateInGameVoice;
  Ref<AudioSource> _audioSourceTemplateInGameOther;

  Ref<AudioSource> _audioSourceBgm;
  Ref<AudioSource> _audioSourceSe;
  Ref<AudioSource> _audioSourceVoice;
  Ref<AppliAudioSource> _audioSourceInGameMusic;
  Ref<AudioSource> _audioSourceInGameTap;
  std::vector<InGameTapLoopData> _inGameTapLoopDataList;
  Ref<AudioSource> _audioSourceInGameVoice;
  Ref<AudioSource> _audioSourceInGameOther;

  std::shared_ptr<AudioPlayback> _musicPlayback;
  int _ingameTapSeType = 1;
  std::string _tapCueName;

  std::string _currentBgmName;
  int _bgmRequestCount = 0;
  Tween _tween;

  // Of the sheet that is looked for, kept to take no heap each time.
  std::string _cueSheetPath;

  // From the start of a voice to its end, when the callback is due.
  bool _isVoiceWatched = false;
  std::function<void()> _onVoicePlayEnd;
  int _voicePlayCount = 0;
  bool _isVoicePlayStarted = false;
  bool _isVoiceOutputtingSound = false;
};

}  // namespace ostrel
