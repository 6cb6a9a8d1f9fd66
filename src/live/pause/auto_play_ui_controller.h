// The overlay of a run of automatic lives: its count and its pause button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class AutoPlayUIController : public Component {
  OSTREL_COMPONENT(AutoPlayUIController, Component)

 public:
  using Action = std::function<void()>;

  static constexpr char kPrefab[] =
      "common/prefabs/components/auto_play/autoplayuicontroller_prefab";

  void Initialize(Action onClickPause, Action onClickBreak, Action onClickResume);
  void SetPlayCount(int nowPlayCount, int maxPlayCount);
  // Does nothing while a live waits for its start, or while the pause popup is open.
  Task<> OnClickPause();

 private:
  Ref<BaseRichText> _autoText;
  std::string _autoTextFormat;

  Action _onClickPause;
  Action _onClickBreak;
  Action _onClickResume;
  bool _isPausing = false;
};

}  // namespace ostrel
