/*
 * Plays the game's sounds through audio sources cloned from templates in Initialize, which has to
 * run before anything is played or a volume is set. Sheets are downloaded through
 * RawResourceManager, parsed and handed to AudioSystem, which keeps them by path. Background music
 * guards its loads with a request number and drives repeated parts with one tween, while voices
 * are followed from frame to frame in Update, which runs their end callback. The live has its own
 * sources, and its tap names carry the chosen type.
 */
#include "shell/sound/appli_sound_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/saves/local_save_setting.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/report_once.h"
#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "engine/scene/register.h"
#include "shell/sound/appli_audio_source.h"
#include "shell/sound/raw_resource_manager.h"

namespace ostrel {
namespace {

constexpr std::string_view kProjectFile = "raw/audio/ostrel_acf";
constexpr int kTapLoopCount = 4;
constexpr std::size_t kCueNameRoom = 64;
constexpr float kBgmFadeSeconds = 0.5f;
constexpr std::string_view kVoiceBus = "BUS1";
constexpr float kAudibleLevel = 0.05f;
// Of the longest path of a voice's sheet, so that looking one up takes nothing from the heap.
constexpr std::size_t kCueSheetPathRoom = 64;

// A live's effects, of which those with a type, as "se_ingame_note_joint_type2", come in one for
// each type of tap.
bool IsInGameEffectOfType(std::string_view cue, int type) {
  constexpr std::string_view kInGame = "se_ingame_";
  constexpr std::string_view kType = "_type";
  if (!cue.starts_with(kInGame)) return false;
  // The last "_type" counts. With type 2, "se_ingame_note_joint_type2" passes and the same name
  // ending in 1 does not; a name without a type, or with something other than digits after it,
  // passes for any type.
  const std::size_t typeAt = cue.rfind(kType);
  if (typeAt == std::string_view::npos) return true;
  const std::string_view digits = cue.substr(typeAt + kType.size());
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  return digits == fmt::format("{}", type);
}

// Drops the fraction instead of rounding: 1.2345 seconds become 1234.
std::int64_t WholeMilliseconds(float seconds) {
  return static_cast<std::int64_t>(seconds * 1000);
}

// Called while the error is being handled. The game goes on without a sound that cannot be read.
void GiveUpOn(std::string rawFile) {
  ReportException(std::current_exception());
  RawResourceManager::instance().DiscardDamaged(std::move(rawFile));
}

void RegisterProject() {
  try {
    const Bytes file = ReadFile(RawResourceManager::instance().GetFilePath(kProjectFile));
    GetSystem<AudioSystem>().RegisterProject(AudioProject::Read(kProjectFile, file));
  } catch (const std::runtime_error&) {
    GiveUpOn(std::string(kProjectFile));
  }
}

Task<> RegisterCueSheet(std::string path) {
  const std::string rawFile = AppliSoundManager::GetAssetBundleNameAcb(path);
  const auto file = RawResourceManager::instance().GetFilePath(rawFile);
  try {
    CueSheet sheet = co_await RunOnWorker([path, file] { return CueSheet(path, ReadFile(file)); });
    GetSystem<AudioSystem>().AddCueSheet(path, std::move(sheet));
  } catch (const std::runtime_error&) {
    // The error ends here, so for a damaged sheet Load finishes without throwing and the sheet is
    // simply absent; the next CheckCueSheetAndLoad for that path does not find it and loads again.
    GiveUpOn(rawFile);
  }
}

}  // namespace

OSTREL_REGISTER(AppliSoundManager, _audioSourceTemplateBgm, _audioSourceTemplateSe,
                _audioSourceTemplateVoice, _audioSourceTemplateInGameMusic,
                _audioSourceTemplateInGameTap, _audioSourceTemplateInGameTapLoop,
                _audioSourceTemplateInGameVoice, _audioSourceTemplateInGameOther);

std::string AppliSoundManager::GetLoadPath(AudioType audioType, std::string_view cueSheet) {
  return AudioPaths::GetLoadPath(audioType, cueSheet);
}

std::string AppliSoundManager::GetAssetBundleNameAcb(std::string_view path) {
  return AudioPaths::GetAssetBundleNameAcb(path);
}

std::string AppliSoundManager::GetMusicCueName(int musicDetailVersionId) {
  return fmt::format("music_{}", musicDetailVersionId);
}

std::string AppliSoundManager::GetInGameTapCueName(std::string_view cue) const {
  std::string name;
  WriteInGameTapCueName(cue, name);
  return name;
}

void AppliSoundManager::WriteInGameTapCueName(std::string_view cue, std::string& name) const {
  name.clear();
  // Appends, hence the clearing above. With type 2, "se_ingame_note_joint" becomes
  // "se_ingame_note_joint_type2".
  fmt::format_to(std::back_inserter(name), "{}_type{}", cue, _ingameTapSeType);
}

void AppliSoundManager::Initialize() {
  _cueSheetPath.reserve(kCueSheetPathRoom);
  const Ref<Node> self = GetNode();
  _audioSourceBgm = Clone(_audioSourceTemplateBgm, self);
  _audioSourceSe = Clone(_audioSourceTemplateSe, self);
  _audioSourceVoice = Clone(_audioSourceTemplateVoice, self);
  _audioSourceInGameMusic = Clone(_audioSourceTemplateInGameMusic, self);
  _audioSourceInGameTap = Clone(_audioSourceTemplateInGameTap, self);
  for (int i = 0; i < kTapLoopCount; ++i) {
    _inGameTapLoopDataList.push_back({Clone(_audioSourceTemplateInGameTapLoop, self)});
    // Room for any cue's name, so that a long's sound takes nothing from the heap.
    _inGameTapLoopDataList.back().cueName.reserve(kCueNameRoom);
  }
  _tapCueName.reserve(kCueNameRoom);
  _audioSourceInGameVoice = Clone(_audioSourceTemplateInGameVoice, self);
  _audioSourceInGameOther = Clone(_audioSourceTemplateInGameOther, self);
}

Task<> AppliSoundManager::Reload() {
  // The music is stopped before the common sheet and the project go; LoadCommon then puts them
  // back in the opposite order, project first. No other sheet is removed here.
  StopBgm();
  GetSystem<AudioSystem>().RemoveCueSheet(CUESHEET_SE);
  GetSystem<AudioSystem>().UnregisterProject();
  co_await LoadCommon();
}

Task<> AppliSoundManager::LoadCommon() {
  RegisterProject();
  co_await RegisterCueSheet(std::string(CUESHEET_SE));
}

Task<> AppliSoundManager::Load(std::string path) {
  try {
    co_await RawResourceManager::instance().Download(GetAssetBundleNameAcb(path));
    co_await RegisterCueSheet(path);
  } catch (...) {
    // A sound that cannot be fetched or read is named once; whoever asked goes on without it.
    const std::exception_ptr error = std::current_exception();
    if (!IsCancellation(error)) {
      ReportWarningOnce(path, fmt::format("The sound {} could not be played: {}", path,
                                          DescribeException(error)));
    }
    std::rethrow_exception(error);
  }
}

Task<> AppliSoundManager::CheckCueSheetAndLoad(AudioType audioType, std::string cueSheet) {
  if (cueSheet.empty()) co_return;
  const std::string path = GetLoadPath(audioType, cueSheet);
  if (!GetSystem<AudioSystem>().FindCueSheet(path)) co_await Load(path);
}

Task<> AppliSoundManager::LoadMusic(int musicDetailVersionId) {
  return Load(GetLoadPath(AudioType::MUSIC, GetMusicCueName(musicDetailVersionId)));
}

void AppliSoundManager::SetVolumeBgm(float volume) {
  _audioSourceBgm->SetVolume(volume);
}

void AppliSoundManager::SetVolumeSe(float volume) {
  _audioSourceSe->SetVolume(volume);
}

void AppliSoundManager::SetVolumeVoice(float volume) {
  _audioSourceVoice->SetVolume(volume);
}

void AppliSoundManager::SetVolumeMusic(float volume) {
  _audioSourceInGameMusic->SetVolume(volume);
}

void AppliSoundManager::SetVolumeInGameTap(float volume) {
  _audioSourceInGameTap->SetVolume(volume);
  for (const InGameTapLoopData& slot : _inGameTapLoopDataList) slot.audioSource->SetVolume(volume);
}

void AppliSoundManager::SetVolumeInGameVoice(float volume) {
  _audioSourceInGameVoice->SetVolume(volume);
}

void AppliSoundManager::SetVolumeInGameOther(float volume) {
  _audioSourceInGameOther->SetVolume(volume);
}

Task<> AppliSoundManager::PlayBgm(std::string name, bool isCheckLoad, float startTime,
                                  float endTime) {
  // Counted before the name is compared, so that asking for the current music also overtakes a
  // pending load. With A playing and B loading as request 5, a call for A becomes request 6; B
  // then finds that 5 is no longer the latest and leaves A alone.
  const int request = ++_bgmRequestCount;
  if (name == _currentBgmName) co_return;
  if (isCheckLoad) co_await CheckCueSheetAndLoad(AudioType::BGM, name);
  if (request != _bgmRequestCount) co_return;

  // Has to come before the new music: a tween left running would call PlayBgmPart for the old name
  // and cut in.
  EndBgmPart();
  // Set only after the load, so that a load that throws leaves the old music and its name in
  // place.
  _currentBgmName = name;
  _audioSourceBgm->Stop();
  // A zero in either time means the whole track, so a repeated part cannot begin at 0.
  if (startTime == 0 || endTime == 0) {
    _audioSourceBgm->SetStartTime(0);
    _audioSourceBgm->Play(name);
  } else {
    PlayBgmPart(name, startTime, endTime);
  }
}

// Plays one round and, when its last tween completes, calls itself for the next: fade in, hold,
// fade out. Each stage stores its tween in _tween, so EndBgmPart can kill whichever is running.
void AppliSoundManager::PlayBgmPart(const std::string& name, float startTime, float endTime) {
  _audioSourceBgm->Stop();
  _audioSourceBgm->SetStartTime(WholeMilliseconds(startTime));
  _audioSourceBgm->SetVolume(0);
  _audioSourceBgm->Play(name);

  const float top = LocalSaveSetting::Instance().bgm;
  // From 10 to 40 seconds the hold is 40 - 10 - 2 * 0.5 = 29, which makes a round of 30 seconds. A
  // part shorter than the two fades gets no hold, and its round still lasts 1 second.
  const float hold = std::max(endTime - startTime - 2 * kBgmFadeSeconds, 0.0f);
  const auto repeat = [=, this] { PlayBgmPart(name, startTime, endTime); };
  const auto fadeOut = [=, this] { _tween = FadeBgm(top, 0).OnComplete(repeat); };
  _tween = FadeBgm(0, top).OnComplete(
      [=, this] { _tween = DelayedCall(this, hold, fadeOut).Unscaled(); });
}

Tween AppliSoundManager::FadeBgm(float from, float to) {
  return _audioSourceBgm->Fade(from, to, kBgmFadeSeconds).SetEase(Ease::Linear);
}

// Cut short in a fade, the volume would stay low for all later music.
void AppliSoundManager::EndBgmPart() {
  if (!_tween.IsActive()) return;
  _tween.Kill();
  _audioSourceBgm->SetVolume(LocalSaveSetting::Instance().bgm);
}

void AppliSoundManager::StopBgm() {
  // Makes a load still under way in PlayBgm give up when it returns.
  ++_bgmRequestCount;
  // Without this, asking for the same music again would be taken for music already playing.
  _currentBgmName.clear();
  _audioSourceBgm->Stop();
  // PlayBgm does not lift a pause, so it is done here for the next music.
  _audioSourceBgm->Pause(false);
  EndBgmPart();
}

void AppliSoundManager::PauseBgm() {
  _audioSourceBgm->Pause(true);
}

void AppliSoundManager::ResumeBgm() {
  _audioSourceBgm->Pause(false);
}

void AppliSoundManager::PlaySe(std::string_view cue) {
  _audioSourceSe->Play(cue);
}

bool AppliSoundManager::IsExistSe(std::string_view cue) const {
  const CueSheet* sheet = GetSystem<AudioSystem>().FindCueSheet(CUESHEET_SE);
  return sheet != nullptr && sheet->Find(cue) != nullptr;
}

// Not a coroutine itself: with the sheet loaded it starts the voice at once and returns an empty
// task. Otherwise the name is copied into a string, as the caller's view may be gone before the
// load ends. An empty name skips loading and goes straight to StartVoice.
Task<> AppliSoundManager::PlayVoice(std::string_view name, bool isStopOtherVoice,
                                    std::function<void()> onPlayEndCallback) {
  ++_voicePlayCount;
  if (!name.empty() && !IsCueSheetLoaded(AudioType::VOICE, name)) {
    return LoadAndPlayVoice(std::string(name), isStopOtherVoice, std::move(onPlayEndCallback));
  }
  StartVoice(name, isStopOtherVoice, std::move(onPlayEndCallback));
  return {};
}

Task<> AppliSoundManager::LoadAndPlayVoice(std::string name, bool isStopOtherVoice,
                                           std::function<void()> onPlayEndCallback) {
  co_await CheckCueSheetAndLoad(AudioType::VOICE, name);
  StartVoice(name, isStopOtherVoice, std::move(onPlayEndCallback));
}

// Sets up what Update follows. A callback still waiting from an earlier voice is replaced without
// being run.
void AppliSoundManager::StartVoice(std::string_view name, bool isStopOtherVoice,
                                   std::function<void()> onPlayEndCallback) {
  if (isStopOtherVoice) StopVoice();
  // A cue that no loaded sheet holds plays nothing: it counts as started, so that the next update
  // finds it ended and its callback runs, as for any voice.
  _isVoicePlayStarted = _audioSourceVoice->Play(name) == nullptr;
  _isVoiceOutputtingSound = false;
  _isVoiceWatched = true;
  _onVoicePlayEnd = std::move(onPlayEndCallback);
}

bool AppliSoundManager::IsCueSheetLoaded(AudioType audioType, std::string_view cueSheet) {
  AudioPaths::WriteLoadPath(audioType, cueSheet, _cueSheetPath);
  return GetSystem<AudioSystem>().FindCueSheet(_cueSheetPath) != nullptr;
}

void AppliSoundManager::StopVoice() {
  _audioSourceVoice->Stop();
}

bool AppliSoundManager::IsPlayingVoice() const {
  return _audioSourceVoice->Status() == AudioStatus::Playing;
}

// Follows a voice through three states: waiting until the source is seen playing, playing, and
// ended. The first keeps a source that does not yet report Playing after Play from being taken for
// one that has ended.
void AppliSoundManager::Update() {
  if (!_isVoiceWatched) return;
  if (!_isVoicePlayStarted) {
    _isVoicePlayStarted = IsPlayingVoice();
  } else if (IsPlayingVoice()) {
    // Heard only above 0.05: a peak of 0.04 counts as silence, though the voice is still playing.
    _isVoiceOutputtingSound = GetSystem<AudioSystem>().PeakLevel(kVoiceBus) > kAudibleLevel;
  } else {
    // The flags are reset before the callback, since a voice started in it sets them anew through
    // StartVoice and a later reset would end the watch on it.
    _isVoicePlayStarted = false;
    _isVoiceOutputtingSound = false;
    _isVoiceWatched = false;
    // Taken first, as the callback may start the next voice.
    if (const auto callback = std::exchange(_onVoicePlayEnd, nullptr)) callback();
  }
}

void AppliSoundManager::SetStartMusicTime(float seconds) {
  _audioSourceInGameMusic->SetStartTime(WholeMilliseconds(seconds));
}

Task<> AppliSoundManager::PlayMusic(int musicDetailVersionId) {
  _audioSourceInGameMusic->SetPriority(MUSIC_PRIORITY);
  return PlayMusic(GetMusicCueName(musicDetailVersionId));
}

Task<> AppliSoundManager::PlayMusic(std::string cueName) {
  co_await CheckCueSheetAndLoad(AudioType::MUSIC, cueName);
  _audioSourceInGameMusic->Stop();
  // Kept as the clock for GetMusicTimeSec; when no loaded sheet holds the cue it is empty and the
  // time reads 0.
  _musicPlayback = _audioSourceInGameMusic->Play(cueName);
}

void AppliSoundManager::StopMusic() {
  _audioSourceInGameMusic->Stop();
  _audioSourceInGameMusic->Pause(false);
}

void AppliSoundManager::PauseMusic() {
  _audioSourceInGameMusic->Pause(true);
}

void AppliSoundManager::ResumeMusic() {
  _audioSourceInGameMusic->Pause(false);
}

float AppliSoundManager::GetMusicTimeSec() const {
  return AppliAudioSource::SyncedTimeSec(_musicPlayback);
}

bool AppliSoundManager::IsMusicEnd() const {
  return _audioSourceInGameMusic->Status() == AudioStatus::PlayEnd;
}

void AppliSoundManager::PlayInGameTap(std::string_view cue, bool isLoop) {
  // Kept from tap to tap, so that a tap takes nothing from the heap.
  std::string& name = _tapCueName;
  WriteInGameTapCueName(cue, name);
  if (!isLoop) {
    _audioSourceInGameTap->Play(name);
    return;
  }
  // An empty name marks a free slot. Once taken, the slot stays so until StopInGameTap is called
  // for the cue, even if the sound ends by itself.
  const auto slot = std::ranges::find(_inGameTapLoopDataList, "", &InGameTapLoopData::cueName);
  if (slot == _inGameTapLoopDataList.end()) return;
  slot->audioSource->Play(name);
  slot->cueName = name;
}

Task<> AppliSoundManager::DecodeInGameSounds(std::vector<std::string> voices) {
  AudioSystem& audio = GetSystem<AudioSystem>();
  std::vector<AssetPtr<AudioClip>> clips;
  if (const CueSheet* effects = audio.FindCueSheet(CUESHEET_SE)) {
    for (const std::string& cue : effects->CueNames()) {
      if (IsInGameEffectOfType(cue, _ingameTapSeType)) clips.push_back(effects->Find(cue));
    }
  }
  for (const std::string& voice : voices) {
    if (AssetPtr<AudioClip> clip = audio.FindCue(voice)) clips.push_back(std::move(clip));
  }
  co_await audio.DecodeAhead(std::move(clips));
}

void AppliSoundManager::StopInGameTap(std::string_view cue) {
  // The name is built from the present type, so the type has to be the same as when the loop
  // started, or its slot is not found. If one cue holds two slots, a call frees the first, and the
  // second needs another call.
  WriteInGameTapCueName(cue, _tapCueName);
  const auto slot =
      std::ranges::find(_inGameTapLoopDataList, _tapCueName, &InGameTapLoopData::cueName);
  if (slot == _inGameTapLoopDataList.end()) return;
  slot->audioSource->Stop();
  slot->cueName.clear();
}

void AppliSoundManager::PlayInGameVoice(std::string_view cue) {
  _audioSourceInGameVoice->Play(cue);
}

void AppliSoundManager::PlayInGameOther(std::string_view cue, bool isType) {
  if (!isType) {
    _audioSourceInGameOther->Play(cue);
    return;
  }
  // Shares the buffer with the taps, which works because each user rewrites it just before reading
  // it.
  WriteInGameTapCueName(cue, _tapCueName);
  _audioSourceInGameOther->Play(_tapCueName);
}

}  // namespace ostrel
