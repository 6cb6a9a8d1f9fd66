// Plays a movie once. A tap shows a button with which the player can skip it.
#pragma once

#include <functional>
#include <string>

#include "shell/sound/appli_movie_manager.h"

namespace ostrel {

class MessagePopup;

class MoviePlayComponent : public Component {
  OSTREL_COMPONENT(MoviePlayComponent, Component)

 public:
  // False when the movie cannot be fetched or opened.
  Task<bool> Load(std::string moviePath);
  // The callback runs once, at the end or at a skip.
  Task<> Play(std::function<void()> onPlayEndCallback);
  void Pause(bool isPause);

 private:
  void OnPlayEnd();
  void OnTouchMask();
  Task<> OnClickButton();
  void Skip();

  Ref<MovieController> _movieController;
  Ref<Node> _displayObj;
  Ref<Node> _uiObj;

  AppliMovieManager::PlayDataPtr _moviePlayData;
  std::function<void()> _onPlayEndCallback;
  bool _isPlayEnd = false;
  Ref<MessagePopup> _popup;
};

}  // namespace ostrel
