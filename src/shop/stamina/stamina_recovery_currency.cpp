/*
 * Sells stamina in packs at a fixed price per pack. Initialize reads stamina, price, pack size and
 * currency, and from these derives the highest count the number input accepts. The input reports
 * each choice to OnChangeValue, which redraws the totals, and PostBuy sends the count last
 * reported.
 */
#include "shop/stamina/stamina_recovery_currency.h"

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/constant_tables.h"
#include "data/stores/user_currency.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using namespace StaminaRecovery;

OSTREL_REGISTER(StaminaRecoveryCurrency, _textDescription, _textStaminaCurrent, _textStaminaAfter,
                _textCurrencyRequire, _textCurrencyHaving, _textCurrencyShort, _objCurrencyShort,
                _inputNumberUnit, OnClickContract);

void StaminaRecoveryCurrency::Initialize() {
  // These four values are read before the range is set below, because GetMaxCount works from them.
  _currentStamina = CurrentStamina();
  _recoveryNum = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaRecoveryAmount);
  _price = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaRecoveryPrice);
  _totalCurrency = ServerData::userCurrency->GetTotalCurrency();

  _textDescription->SetText(CurrencyName() + "を消費して、" + StaminaName() + "を回復しますか？");
  _textCurrencyShort->SetText(CurrencyName() + "が不足しています");
  // Attached before the range is set, so that a change reported while setting it is heard.
  _inputNumberUnit->callBackInteger = Bind(this, &StaminaRecoveryCurrency::OnChangeValue);
  _inputNumberUnit->SetMinMax(1, GetMaxCount());
}

int StaminaRecoveryCurrency::GetMaxCount() const {
  // A price of zero gives no packs instead of a division by zero. With 250 currency at 100 a pack,
  // 2 are affordable; at stamina 40, with 50 a pack and a cap of 100, only 1 fits, so the result
  // is 1.
  const int affordable = _price == 0 ? 0 : _totalCurrency / _price;
  return PortionsThatFit(_currentStamina, _recoveryNum, affordable, HoldingCap());
}

void StaminaRecoveryCurrency::OnChangeValue(int count) {
  _currentCount = count;
  UpdateView();
}

void StaminaRecoveryCurrency::ShowStamina() {
  _currentStamina = CurrentStamina();
  UpdateView();
}

void StaminaRecoveryCurrency::UpdateView() {
  using AppliEnum::FontColorType;
  _textStaminaCurrent->SetText(_currentStamina);
  _textStaminaAfter->SetText(_currentStamina + _recoveryNum * _currentCount);
  _textCurrencyRequire->SetText(_price * _currentCount);
  _textCurrencyHaving->SetText(_totalCurrency);
  _textCurrencyHaving->SetFontColor(IsCurrencyShort() ? FontColorType::pink : FontColorType::black);
  _objCurrencyShort->SetActive(IsCurrencyShort());
}

Task<> StaminaRecoveryCurrency::PostBuy() {
  // Copied before the wait, so the amount announced matches the count sent even if the choice
  // changes meanwhile.
  const int packs = _currentCount;
  // The field currencyNum carries the number of packs, not the currency they cost.
  if (co_await PostRequestOk<StaminaRecoveryRequest>({.currencyNum = packs})) {
    Announce(_onRecoveredCallback, _recoveryNum * packs);
  }
}

void StaminaRecoveryCurrency::OnClickContract() {
  AppliUiPopupManager::ShowContractPopup(/*isDia=*/true, {}, {});
}

}  // namespace ostrel
