// Lets the player choose a number between two bounds: <number-chooser>. A held button repeats,
// ever faster.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class SelectionInputButtons;

// `isCallBack` reports the number, and `isLongTapReset` ends a repeat that has reached a bound.
class SelectionInputNumberUnit : public Component {
  OSTREL_COMPONENT(SelectionInputNumberUnit, Component)

 public:
  enum class LongTapType { NONE, INCREASE, DECREASE };

  // Also sets the number to `min`.
  void SetMinMax(float min, float max, bool isCallBack = true, bool isLongTapReset = true);
  void SetCurrentNumber(float number, bool isCallBack = true, bool isLongTapReset = true);
  void SetChangeValue(float changeValue, float changeValueMore);
  // Shown at the next change.
  void SetDecimalPoint(int decimalPoint) { _decimalPoint = decimalPoint; }

  int GetNumberInteger() const;
  float GetNumberFloat() const { return _currentNumber; }

  void OnClick(bool increase);
  void OnClickMore(bool increase);
  void OnLongTap(bool increment) { BeginRepeat(increment, false); }
  void OnLongTapMore(bool increment) { BeginRepeat(increment, true); }
  void OnLongTapRelease() { _longTapType = LongTapType::NONE; }
  void OnClickMinMax(bool max) { SetCurrentNumber(max ? _maxNumber : _minNumber); }
  void OnClickDefault() { SetCurrentNumber(_defaultvalue); }

  std::function<void(int)> callBackInteger;
  std::function<void(float)> callBackFloat;

 private:
  static constexpr std::string_view FractionFormat = "{0}/{1}";

  void Awake() override;
  void OnDisable() override { OnLongTapRelease(); }
  void Update() override;
  void BeginRepeat(bool increment, bool isMore);
  void StepBy(float step);
  void Redraw();

  int _decimalPoint = 0;
  float _minNumber = 0;
  float _maxNumber = 0;
  float _changeValue = 1;
  float _changeValueMore = 10;
  // Shows the number over the maximum.
  bool _isfraction = false;
  float _defaultvalue = 0;
  std::vector<Ref<SelectionInputButtons>> _buttonsList;
  Ref<BaseRichText> _itemNumber;
  // The seconds between repeats shrink from the longest to the shortest.
  float _minInterval = 0.02f;
  float _maxinterval = 0.2f;
  float _decreaseInverval = 0.02f;

  float _currentNumber = 0;
  double _lastUpdateTime = 0;
  float _currentInterval = 0;
  LongTapType _longTapType = LongTapType::NONE;
  bool _isLongTapMore = false;
};

}  // namespace ostrel
