// Plays one live several times in a row, by pressing the marked buttons that lead to the next.
#pragma once

#include <optional>

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"
#include "engine/text/date_format.h"

namespace ostrel {

class AutoPlayTargetButton;
class AutoPlayUIController;
class BasePopup;

class AutoPlayManager : public SingletonComponent<AutoPlayManager> {
  OSTREL_COMPONENT(AutoPlayManager, Component)

 public:
  bool IsAutoPlay() const { return _isAutoPlay; }

  // Makes the overlay, once. It must be there before a run starts.
  Task<> CreateUI();
  // Before each live of a run.
  void AutoPlayStart(int nowPlayCount, int maxPlayCount);
  // Outside a run the button is ignored.
  void SetAutoPlayTargetButton(const Ref<AutoPlayTargetButton>& target);
  // As if the overlay's pause button had been pressed.
  void AutoPause();
  // Ends the run, with a message, when no live or too little stamina is left.
  Task<> OnEndInGameResult();
  void EndAutoPlay();

 private:
  void Update() override;
  void OnClickPause();
  void OnResume();
  Task<> OnSelectBreak();
  void OnBreakAnswered(bool isContinue);

  float _clickDelayTime = 0;

  Ref<AutoPlayUIController> _uiController;
  Ref<AutoPlayTargetButton> _autoPlayTargetButton;
  bool _isAutoPlay = false;
  bool _isPause = false;
  // When the waiting button was first seen.
  std::optional<DateTime> _dateTime;
};

// During a run, a popup that only informs closes as soon as it has opened.
void CloseOnOpenInAutoPlay(const Ref<BasePopup>& popup);

// Marks the button on its node as the one that leads on during a run: with="AutoPlayTargetButton".
class AutoPlayTargetButton : public Component {
  OSTREL_COMPONENT(AutoPlayTargetButton, Component)

 public:
  void Click();

 private:
  void OnEnable() override;
};

}  // namespace ostrel
