#include "mypage/notes_timing_popup.h"

#include <cmath>
#include <span>

#include <fmt/format.h>

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/anim/animator.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "shell/popup/root_popup.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The seconds of one step, and the most steps that one tap can count.
constexpr float BPM_SPLIT = 0.02f;
constexpr int MAX_COUNT = 20;

// Whole steps from the beat to the tap: negative for an early one.
int StepsOff(float time, float beat) {
  const int steps = std::min(static_cast<int>(std::abs(time - beat) / BPM_SPLIT), MAX_COUNT);
  return time < beat ? -steps : steps;
}

// The mean of the beats that were tapped, cut toward zero; 0 when none was.
int MeanOfTaps(std::span<const std::optional<int>> taps) {
  int sum = 0;
  int tapped = 0;
  for (const std::optional<int>& tap : taps) {
    if (!tap) continue;
    sum += *tap;
    ++tapped;
  }
  return tapped == 0 ? 0 : sum / tapped;
}

// The text of a beat's result: its steps with their sign, or a dash for a beat without a tap.
std::string TapText(std::optional<int> value) {
  if (!value) return "－";
  return *value == 0 ? "0" : fmt::format("{:+}", *value);
}

AppliSoundManager& Sound() {
  return *AppliSoundManager::instance;
}

}  // namespace

OSTREL_REGISTER(NotesTimingPopup, _roots, _buttons, _inputUnit, _tapEffect, _tapResults,
                _tapTimingText, _endCancelButton, _timingBgm, TapTiming, Restart, Save, OnCancel);

Task<> NotesTimingPopup::Initialize(std::function<void(int)> onChangeCallback) {
  Sound().PauseBgm();
  _holdsSound = true;
  _onChangeCallback = std::move(onChangeCallback);
  for (int tap = 0; tap < TAP_COUNT; ++tap) {
    _sound_limit_split[tap] = static_cast<float>(tap + 1) * SOUND_TIME / TAP_COUNT;
    _sound_split[tap] = _sound_limit_split[tap] - DIFF;
  }
  co_await PlayTimingBgm();
}

// Cancelled if the player leaves while the music is still being fetched.
Task<> NotesTimingPopup::PlayTimingBgm() {
  co_await Sound().CheckCueSheetAndLoad(AppliSoundManager::AudioType::MUSIC, _timingBgm);
  if (!_holdsSound) throw Cancelled();
  co_await Sound().PlayMusic(_timingBgm);
}

// --- The test ---

Task<> NotesTimingPopup::OnClickPositive() {
  _count = 0;
  _time = 0;
  _isPlayTap = false;
  _timing_list = {};
  for (const auto& text : _tapTimingText) text->SetText("");
  rootPopup->SetNegativeButtonActive(false);
  rootPopup->SetPositiveButtonActive(false);
  _buttons->SetActive(false);
  ShowRoot(TimingRoot::SetTiming);
  StartTest();
  return BasePopup::OnClickPositive();
}

Task<> NotesTimingPopup::StartTest() {
  Sound().StopMusic();
  co_await PlayTimingBgm();
  _isTimingStart = true;
}

void NotesTimingPopup::Update() {
  _time = Sound().GetMusicTimeSec();
  if (!_isTimingStart) return;
  if (Sound().IsMusicEnd()) {
    SetEnd();
    _isTimingStart = false;
  }
  if (_count == TAP_COUNT) return;

  const float beat = _sound_split[_count];
  if (beat - DIFF < _time && _time < beat + DIFF) _isPlayTap = true;
  if (_isPlayTap && _time >= _sound_limit_split[_count]) RecordTap(std::nullopt);
}

void NotesTimingPopup::TapTiming() {
  _tapEffect->SetTrigger("Tap");
  if (!_isPlayTap || _count == TAP_COUNT) return;
  _isPlayTap = false;
  RecordTap(StepsOff(_time, _sound_split[_count]));
}

void NotesTimingPopup::RecordTap(std::optional<int> value) {
  _timing_list[_count] = value;
  _tapTimingText.at(_count)->SetText(TapText(value));
  ++_count;
}

void NotesTimingPopup::SetEnd() {
  _timing = MeanOfTaps(_timing_list);
  _time = 0;
  _inputUnit->SetCurrentNumber(static_cast<float>(_timing), false);
  _inputUnit->callBackInteger = Bind(this, [this](int timing) { _timing = timing; });
  ShowRoot(TimingRoot::End);
  _buttons->SetActive(true);
}

void NotesTimingPopup::ShowRoot(TimingRoot root) {
  _roots.at(static_cast<int>(_currentRoot))->SetActive(false);
  _currentRoot = root;
  _roots.at(static_cast<int>(_currentRoot))->SetActive(true);
  _tapResults->SetActive(true);
  if (!ServerData::userInfo->IsCompleteTutorial()) _endCancelButton->SetActive(false);
}

// --- Leaving ---

void NotesTimingPopup::Save() {
  if (_holdsSound && _onChangeCallback) _onChangeCallback(_timing);
  OnCancel();
}

void NotesTimingPopup::OnCancel() {
  RestoreSound();
  Close(false);
}

Task<> NotesTimingPopup::OnClickClose() {
  OnCancel();
  co_return;
}

// A page change closes the window without any click.
Task<> NotesTimingPopup::OnClose(CloseType closeType) {
  RestoreSound();
  return BasePopup::OnClose(closeType);
}

void NotesTimingPopup::RestoreSound() {
  if (!std::exchange(_holdsSound, false)) return;
  _isTimingStart = false;
  Sound().StopMusic();
  Sound().ResumeBgm();
}

}  // namespace ostrel
