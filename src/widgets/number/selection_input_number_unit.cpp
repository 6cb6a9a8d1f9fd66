/*
 * Holds a number between two bounds and changes it by clicks or by a held button. Every change
 * goes through `SetCurrentNumber`, which clamps the number, switches the buttons, redraws the text
 * and only then calls back. Holding a button just records the direction and the time; `Update`
 * then makes the same calls as clicks do, at shrinking intervals.
 */
#include "widgets/number/selection_input_number_unit.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "widgets/number/selection_input_buttons.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Adding zero turns a negative zero into a plain one.
std::string Fixed(float number, int decimals) {
  // The inner braces take the number of decimals from the last argument: 2.5 with two decimals
  // gives "2.50".
  return fmt::format("{:.{}f}", number + 0.0f, decimals);
}

std::string NumberText(float number, int decimals) {
  // Rounds halves away from zero, as `GetNumberInteger` does, so the text and the reported integer
  // agree: 2.5 gives 3 in both.
  return decimals > 0 ? Fixed(number, decimals) : std::to_string(std::llround(number));
}

}  // namespace

OSTREL_REGISTER(SelectionInputNumberUnit, _decimalPoint, _minNumber, _maxNumber, _changeValue,
                _changeValueMore, _isfraction, _defaultvalue, _buttonsList, _itemNumber,
                _minInterval, _maxinterval, _decreaseInverval, OnClick, OnClickMore, OnLongTap,
                OnLongTapMore, OnLongTapRelease, OnClickMinMax, OnClickDefault);

void SelectionInputNumberUnit::Awake() {
  SetChangeValue(_changeValue, _changeValueMore);
  // Brings the starting number within the bounds and draws it, without calling back.
  SetCurrentNumber(_currentNumber, false);
}

void SelectionInputNumberUnit::SetMinMax(float min, float max, bool isCallBack,
                                         bool isLongTapReset) {
  _minNumber = min;
  // A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5, where neither
  // direction is enabled.
  _maxNumber = std::max(min, max);
  SetCurrentNumber(min, isCallBack, isLongTapReset);
}

void SelectionInputNumberUnit::SetCurrentNumber(float number, bool isCallBack,
                                                bool isLongTapReset) {
  _currentNumber = std::max(std::min(number, _maxNumber), _minNumber);
  const bool canDecrease = _currentNumber != _minNumber;
  const bool canIncrease = _currentNumber < _maxNumber;
  for (const auto& row : _buttonsList) row->SetEnable(canDecrease, canIncrease);
  // Reaching either bound ends a repeat, whichever way it runs.
  if (isLongTapReset && !(canDecrease && canIncrease)) _longTapType = LongTapType::NONE;
  Redraw();

  // The callbacks come last, so the getters already return the clamped number when they run.
  if (!isCallBack) return;
  if (callBackInteger) callBackInteger(GetNumberInteger());
  if (callBackFloat) callBackFloat(_currentNumber);
}

void SelectionInputNumberUnit::Redraw() {
  const std::string number = NumberText(_currentNumber, _decimalPoint);
  _itemNumber->SetText(
      _isfraction ? Format(FractionFormat, number, NumberText(_maxNumber, _decimalPoint)) : number);
}

void SelectionInputNumberUnit::SetChangeValue(float changeValue, float changeValueMore) {
  _changeValue = changeValue;
  _changeValueMore = changeValueMore;
  for (const auto& row : _buttonsList) {
    row->SetStepTexts(Fixed(changeValue, _decimalPoint), Fixed(changeValueMore, _decimalPoint));
  }
}

int SelectionInputNumberUnit::GetNumberInteger() const {
  return static_cast<int>(std::lround(_currentNumber));
}

void SelectionInputNumberUnit::OnClick(bool increase) {
  // At the bound a click ends here, without a callback.
  if (increase ? _currentNumber >= _maxNumber : _currentNumber <= _minNumber) return;
  StepBy(increase ? _changeValue : -_changeValue);
}

void SelectionInputNumberUnit::OnClickMore(bool increase) {
  // A big step that would pass a bound lands on it, by the clamp: 95 and a step of 10 give 100
  // when the maximum is 100.
  StepBy(increase ? _changeValueMore : -_changeValueMore);
}

// Tenths do not add up exactly, which would leave "-0.0", or a bound a hair out of reach.
void SelectionInputNumberUnit::StepBy(float step) {
  // The sum is rounded to four decimals, so 0.1 and 0.2 give the float nearest to 0.3. Steps finer
  // than 0.0001 cannot be relied on.
  constexpr double kFinestSteps = 10000;
  const double sum = static_cast<double>(_currentNumber) + step;
  SetCurrentNumber(static_cast<float>(std::round(sum * kFinestSteps) / kFinestSteps));
}

void SelectionInputNumberUnit::BeginRepeat(bool increment, bool isMore) {
  _isLongTapMore = isMore;
  _lastUpdateTime = Time::Now(Clock::Real);
  // Nothing is stepped yet: the first repeat comes after the longest interval.
  _currentInterval = _maxinterval;
  _longTapType = increment ? LongTapType::INCREASE : LongTapType::DECREASE;
}

void SelectionInputNumberUnit::Update() {
  if (_longTapType == LongTapType::NONE) return;
  const double now = Time::Now(Clock::Real);
  if (now - _lastUpdateTime < _currentInterval) return;
  // With the default values the waits run 0.2, 0.18, 0.16 and so on, reaching 0.02 after nine
  // repeats and staying there.
  _currentInterval = std::max(_minInterval, _currentInterval - _decreaseInverval);
  // The next wait counts from this frame, so a long frame yields one step and not several.
  _lastUpdateTime = now;

  const bool increase = _longTapType == LongTapType::INCREASE;
  _isLongTapMore ? OnClickMore(increase) : OnClick(increase);
}

}  // namespace ostrel
