// Measures four taps against a test music, and proposes the live's timing setting from them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel {

class Animator;
class BaseRichText;
class SelectionInputNumberUnit;

class NotesTimingPopup : public BasePopup {
  OSTREL_COMPONENT(NotesTimingPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/notestimingpopup/notestimingpopup_prefab";

  enum class TimingRoot { Start, SetTiming, End };

  // The callback runs only if the player saves. Its steps are positive for a late player.
  Task<> Initialize(std::function<void(int timing)> onChangeCallback);

 private:
  static constexpr int TAP_COUNT = 4;
  // Seconds: all the windows together, and how far each reaches to either side of its beat.
  static constexpr float SOUND_TIME = 8.0f;
  static constexpr float DIFF = 0.58f;

  Task<> OnClickPositive() override;
  Task<> OnClickClose() override;
  Task<> OnClose(CloseType closeType) override;
  void Update() override;
  void TapTiming();
  void Restart() { OnClickPositive(); }
  void Save();
  void OnCancel();

  Task<> PlayTimingBgm();
  Task<> StartTest();
  void RecordTap(std::optional<int> value);
  void SetEnd();
  void ShowRoot(TimingRoot root);
  void RestoreSound();

  // In the order of TimingRoot.
  std::vector<Ref<Node>> _roots;
  Ref<Node> _buttons;
  Ref<SelectionInputNumberUnit> _inputUnit;
  Ref<Animator> _tapEffect;
  Ref<Node> _tapResults;
  std::vector<Ref<BaseRichText>> _tapTimingText;
  Ref<Node> _endCancelButton;
  std::string _timingBgm = "music_timing_adjustment";

  TimingRoot _currentRoot = TimingRoot::Start;
  int _timing = 0;
  // The taps, and the windows without one, so far.
  int _count = 0;
  float _time = 0;
  bool _isTimingStart = false;
  bool _isPlayTap = false;
  bool _holdsSound = false;
  // The beats, and the ends of their windows.
  std::array<float, TAP_COUNT> _sound_split{};
  std::array<float, TAP_COUNT> _sound_limit_split{};
  // Steps off each beat; none for a beat that passed without a tap, which measures nothing.
  std::array<std::optional<int>, TAP_COUNT> _timing_list{};
  std::function<void(int)> _onChangeCallback;
};

}  // namespace ostrel
