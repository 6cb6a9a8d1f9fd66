// Plays a line's movie over the whole stage, lets the player skip it after asking, and moves on
// when it ends.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "data/common/audio_paths.h"
#include "shell/sound/appli_movie_manager.h"
#include "story/player/base_story_component.h"

namespace ostrel {

class MovieController;

class MovieComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(MovieComponent, BaseStoryComponent)

 public:
  static constexpr char kSkipPopup[] = "misc/prefabs/page/story/play/popup/storyskippopup_prefab";
  // A start just after 0 has the movie seek to its first frame before it plays.
  static constexpr float kStartTime = 0.00001f;

  void Initialize(const StoryPlaySceneContext& context) override;
  void AddLoadResource(const StoryData& line) override;
  Task<> LoadResources() override;
  std::vector<std::string> MissingResources() const override { return _missing; }
  void PlayStory(const StoryData& line) override;

  void SetMovieStartCallback(std::function<void()> callback) {
    _onMovieStartCallback = std::move(callback);
  }
  void SetMovieEndCallback(std::function<void()> callback) {
    _onMovieEndCallback = std::move(callback);
  }
  bool IsPlaying() const { return _currentPlayData != nullptr; }
  // The file on the movie surface.
  std::filesystem::path ShownFile() const;

  void OnPlayEnd(const AppliMovieManager::PlayDataPtr& data);
  void EndProcess();
  void OnClickTouchMask();
  Task<> OnClickSkipButton();

 private:
  // Its own file on the one surface, then the start; nothing if another line has come meanwhile.
  Task<> PrepareAndStart(AppliMovieManager::PlayDataPtr data);

  Ref<Node> _wrapper;
  Ref<MovieController> _movieController;
  Ref<Node> _ui;
  std::function<void()> _onMovieStartCallback;
  std::function<void()> _onMovieEndCallback;
  std::map<std::string, AppliMovieManager::PlayDataPtr, std::less<>> _moviePlayDataList;
  AppliMovieManager::PlayDataPtr _currentPlayData;
  std::vector<std::string> _missing;
};

// A line's music, voice and sound effect. Every music and voice sheet of the script is loaded
// before play, all at once.
class SoundComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(SoundComponent, BaseStoryComponent)

 public:
  void Initialize(const StoryPlaySceneContext& context) override;
  void AddLoadResource(const StoryData& line) override;
  Task<> LoadResources() override;
  void PlayStory(const StoryData& line) override;

  const std::vector<std::string>& LoadList() const { return _loadList; }

 private:
  void AddAssetPath(AudioPaths::AudioType audioType, const std::string& file);

  bool _isVoice = true;
  std::vector<std::string> _loadList;
};

}  // namespace ostrel
