// The tab that buys packs of stamina with currency.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shop/stamina/stamina_recovery.h"

namespace ostrel {

class BaseRichText;
class SelectionInputNumberUnit;

class StaminaRecoveryCurrency : public Component {
  OSTREL_COMPONENT(StaminaRecoveryCurrency, Component)

 public:
  void Initialize();
  void SetCallbackOnRecovered(StaminaRecovery::Callback callback) {
    _onRecoveredCallback = std::move(callback);
  }
  // Not even one pack can be paid for.
  bool IsCurrencyShort() const { return _totalCurrency < _price; }
  // Shows the stamina of now, with what the packs chosen add to it.
  void ShowStamina();
  Task<> PostBuy();

  void OnClickContract();

 private:
  int GetMaxCount() const;
  void OnChangeValue(int count);
  void UpdateView();

  Ref<BaseRichText> _textDescription;
  Ref<BaseRichText> _textStaminaCurrent;
  Ref<BaseRichText> _textStaminaAfter;
  Ref<BaseRichText> _textCurrencyRequire;
  Ref<BaseRichText> _textCurrencyHaving;
  Ref<BaseRichText> _textCurrencyShort;
  Ref<Node> _objCurrencyShort;
  Ref<SelectionInputNumberUnit> _inputNumberUnit;

  int _currentStamina = 0;
  // Of one pack.
  int _price = 0;
  int _recoveryNum = 0;
  int _totalCurrency = 0;
  int _currentCount = 1;
  StaminaRecovery::Callback _onRecoveredCallback;
};

}  // namespace ostrel
