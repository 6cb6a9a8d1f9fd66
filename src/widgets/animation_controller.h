// Starts the animator on its node, and turns the animation's events into callbacks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ostrel {

// The animation calls AnimationEnd, PlaySeByName(cue) and CustomCallback(key).
class AnimationController : public Component {
  OSTREL_COMPONENT(AnimationController, Component)

 public:
  using Callback = std::function<void()>;

  // Each shows the node. The callback stays, and runs again at a later end.
  void AnimationStart(Callback callback = {});
  void AnimationStart(std::string_view trigger, Callback callback);
  void AnimationStart(std::string_view parameterKey, int parameterValue, Callback callback);

  void SetEndCallback(Callback callback) { _endCallback = std::move(callback); }
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetParameter(std::string_view parameterKey, int parameterValue);

  // Throws when the key already has a callback.
  void AddCustomCallback(std::string key, Callback callback);
  void ClearCustomCallback() { _customCallback.clear(); }

  bool IsAnimating() const { return _isAnimating; }

  void AnimationEnd();
  void PlaySeByName(const std::string& seName);
  void CustomCallback(const std::string& key);

  bool isHideOnEnd = true;
  bool isDestroyOnEnd = false;

 protected:
  void Start() override;

 private:
  // Above 0, the animation ends by itself after that many seconds.
  float _time = 0;
  Callback _endCallback;
  std::map<std::string, Callback> _customCallback;
  bool _isAnimating = false;
};

}  // namespace ostrel
