/*
 * Runs the movie and the sound of each line as two separate components. MovieComponent makes one
 * play record for each distinct path, tries them all before play, and keeps the running one in
 * _currentPlayData. Loads, ends and skips that come late compare their record with it and do
 * nothing if it has changed. SoundComponent collects music and voice paths, loads them, and then
 * starts or stops sound line by line.
 */
#include "story/player/movie_component.h"

#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/video/movie_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/sound/raw_resource_manager.h"
#include "story/player/story_play_popups.h"
#include "story/story_play_scheduler.h"

namespace ostrel {

OSTREL_REGISTER(MovieComponent, _wrapper, _movieController, _ui, OnClickTouchMask,
                OnClickSkipButton);
OSTREL_REGISTER(SoundComponent);

void MovieComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  _wrapper->SetActive(false);
}

void MovieComponent::AddLoadResource(const StoryData& line) {
  // Lines that name the same movie share one record.
  if (line.movie.empty() || _moviePlayDataList.contains(line.movie)) return;
  auto data = std::make_shared<AppliMovieManager::PlayData>();
  data->moviePath = line.movie;
  data->isLoop = false;
  data->movieController = _movieController;
  data->startTimeSec = kStartTime;
  // The record owns this callback, so a strong pointer to it in here would be a cycle and keep it
  // alive for good. If the record is gone, lock gives null and OnPlayEnd returns.
  data->onEnd = Bind(this, [this, weak = std::weak_ptr(data)] { OnPlayEnd(weak.lock()); });
  _moviePlayDataList.emplace(line.movie, std::move(data));
}

Task<> MovieComponent::LoadResources() {
  // The movies share one surface, which holds one file at a time: here every file is fetched and
  // tried, and each line prepares its own again before it starts.
  for (const auto& [path, data] : _moviePlayDataList) {
    // A failed download is noted and the loop goes on, so one bad file does not keep the others
    // from being tried.
    try {
      co_await RawResourceManager::instance().Download(AppliMovieManager::GetAssetBundleName(path));
    } catch (...) {
      _missing.push_back(AppliMovieManager::GetAssetBundleName(path));
      continue;
    }
    if (!co_await AppliMovieManager::instance->Load(data)) {
      _missing.push_back(AppliMovieManager::GetAssetBundleName(path));
    }
  }
}

void MovieComponent::PlayStory(const StoryData& line) {
  if (!line.movie.empty()) {
    if (const auto start = _onMovieStartCallback) start();
    _wrapper->SetActive(true);
    _ui->SetActive(false);
    if (_currentPlayData) AppliMovieManager::instance->Stop(_currentPlayData);
    // Set before PrepareAndStart, which compares its record with this field after loading. The
    // path must have gone through AddLoadResource, as at throws for an unknown one.
    _currentPlayData = _moviePlayDataList.at(line.movie);
    PrepareAndStart(_currentPlayData);
  } else if (_currentPlayData) {
    // The field is emptied before Stop runs, so an end reported during the stop finds no match in
    // OnPlayEnd. The end callback is not called here, as the next line is already playing.
    AppliMovieManager::instance->Stop(std::exchange(_currentPlayData, nullptr));
    _wrapper->SetActive(false);
    _ui->SetActive(false);
  }
}

Task<> MovieComponent::PrepareAndStart(AppliMovieManager::PlayDataPtr data) {
  const bool isLoaded = co_await AppliMovieManager::instance->Load(data);
  if (data != _currentPlayData) co_return;
  // A movie that cannot be loaded ends like one that has played out, so the end callback still
  // comes and the story can move on.
  if (!isLoaded) co_return EndProcess();
  AppliMovieManager::instance->PlayStart(data);
}

void MovieComponent::OnPlayEnd(const AppliMovieManager::PlayDataPtr& data) {
  if (!data || data != _currentPlayData) return;
  EndProcess();
}

void MovieComponent::EndProcess() {
  // Cleared before the callback, so that IsPlaying is already false there and a movie the callback
  // starts is not wiped out afterwards.
  _currentPlayData = nullptr;
  _wrapper->SetActive(false);
  _ui->SetActive(false);
  if (const auto end = _onMovieEndCallback) end();
}

std::filesystem::path MovieComponent::ShownFile() const {
  return _movieController->Player().File();
}

void MovieComponent::OnClickTouchMask() {
  _ui->SetActive(!_ui->ActiveSelf());
}

Task<> MovieComponent::OnClickSkipButton() {
  // Remembers which movie the question is about, since the popup's answer comes later.
  const AppliMovieManager::PlayDataPtr asked = _currentPlayData;
  if (!asked) co_return;
  co_await AppliUiPopupManager::Show<StorySkipPopup>(kSkipPopup,
                                                     [this, asked](StorySkipPopup& popup) {
                                                       popup.SetData(Bind(this, [this, asked] {
                                                         // The movie may have ended under the
                                                         // popup, and its line passed on already.
                                                         if (asked != _currentPlayData) return;
                                                         AppliMovieManager::instance->Stop(asked);
                                                         EndProcess();
                                                       }));
                                                     });
}

void SoundComponent::Initialize(const StoryPlaySceneContext& context) {
  // Has to run before AddLoadResource: the flag starts as true, and voice sheets would be listed
  // for a story played without voice.
  _isVoice = context.isVoice;
}

void SoundComponent::AddLoadResource(const StoryData& line) {
  AddAssetPath(AudioPaths::AudioType::BGM, line.bgm);
  if (_isVoice) AddAssetPath(AudioPaths::AudioType::VOICE, line.voice1);
}

void SoundComponent::AddAssetPath(AudioPaths::AudioType audioType, const std::string& file) {
  // The mute mark stands in the music field as a command to PlayStory and names no file to load.
  if (file.empty() || file == StoryScript::kBgmMute) return;
  // A sheet may be listed twice; the sound manager loads it twice at once.
  _loadList.push_back(AppliSoundManager::GetLoadPath(audioType, file));
}

Task<> SoundComponent::LoadResources() {
  std::vector<Task<>> loads;
  for (const std::string& path : _loadList)
    loads.push_back(AppliSoundManager::instance->Load(path));
  co_await WhenAll(std::move(loads));
}

void SoundComponent::PlayStory(const StoryData& line) {
  AppliSoundManager& sound = *AppliSoundManager::instance;
  // The mark stops the music, an empty field lets the current music run on, and any other value
  // starts that track.
  if (line.bgm == StoryScript::kBgmMute) {
    sound.StopBgm();
  } else if (!line.bgm.empty()) {
    sound.PlayBgm(line.bgm, true, 0, 0);
  }
  // Stops the previous line's voice even when this line has none of its own.
  sound.StopVoice();
  if (_isVoice && !line.voice1.empty()) sound.PlayVoice(line.voice1, false);
  if (!line.se.empty()) sound.PlaySe(line.se);
  // Comes last, so that a movie also silences music this same line has just started.
  if (!line.movie.empty()) sound.StopBgm();
}

}  // namespace ostrel
