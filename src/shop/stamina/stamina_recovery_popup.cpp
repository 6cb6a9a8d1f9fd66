/*
 * Joins the three ways of recovery under one title and one positive button. UpdateTabContent shows
 * the chosen tab, initializes it and sets the button's name and state, and the button then acts
 * according to _currentTabIndex. A timer compares stamina with the value last shown and redraws
 * the currency or item tab when it has changed. Success comes back through a callback that does
 * not depend on the popup.
 */
#include "shop/stamina/stamina_recovery_popup.h"

#include <utility>

#include "engine/core/bind.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "shell/appli_environment.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shop/stamina/stamina_recovery_currency.h"
#include "shop/stamina/stamina_recovery_item.h"
#include "shop/stamina/stamina_recovery_movie.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/sound_effect.h"

namespace ostrel {

OSTREL_REGISTER(StaminaRecoveryPopup, _tabController, _tabControllerReview,
                _staminaRecoveryCurrency, _staminaRecoveryItem, _staminaRecoveryMovie);

void StaminaRecoveryPopup::Initialize(int initTabIndex) {
  SetTitle(StaminaRecovery::StaminaName() + "回復");
  _currentTabIndex = initTabIndex;

  const bool isReview = AppliEnvironment::data.isReview;
  _tabController->SetActive(!isReview);
  _tabControllerReview->SetActive(isReview);
  // Only the controller that is shown gets initialized and reports clicks.
  const Ref<TabController>& tabs = isReview ? _tabControllerReview : _tabController;
  tabs->Initialize(
      {.initIndex = initTabIndex, .onClickTab = Bind(this, &StaminaRecoveryPopup::OnClickTab)});

  // Fills the badge at once, so the views left can be seen before the movie tab is ever opened.
  _staminaRecoveryMovie->UpdateAdMovieCount(GetMovieBadgeUnit());
  UpdateTabContent(initTabIndex);
  _staminaRecoveryCurrency->SetCallbackOnRecovered(OnStaminaRecovered);
  _staminaRecoveryItem->SetCallbackOnRecovered(OnStaminaRecovered);
  _staminaRecoveryMovie->SetCallbackOnRecovered(OnStaminaRecovered);
  _shownStamina = StaminaRecovery::CurrentStamina();
  Timer::Every(this, 1, [this] { OnSecond(); }, Clock::Unscaled);
}

void StaminaRecoveryPopup::OnSecond() {
  const int stamina = StaminaRecovery::CurrentStamina();
  // Stores the new value and compares the old one in a single step, so an unchanged second costs
  // no redraw.
  if (std::exchange(_shownStamina, stamina) == stamina) return;
  if (_currentTabIndex == kCurrencyTab) _staminaRecoveryCurrency->ShowStamina();
  if (_currentTabIndex == kItemTab) _staminaRecoveryItem->ShowStamina();
}

void StaminaRecoveryPopup::OnClickTab(int index) {
  _currentTabIndex = index;
  UpdateTabContent(index);
}

void StaminaRecoveryPopup::UpdateTabContent(int tabIndex) {
  // An index outside the three tabs changes nothing.
  if (tabIndex < kCurrencyTab || tabIndex > kMovieTab) return;
  // Each tab reads stamina afresh as it is initialized, so the timer's reference starts from the
  // same moment.
  _shownStamina = StaminaRecovery::CurrentStamina();
  _staminaRecoveryCurrency->SetActive(tabIndex == kCurrencyTab);
  _staminaRecoveryItem->SetActive(tabIndex == kItemTab);
  _staminaRecoveryMovie->SetActive(tabIndex == kMovieTab);

  const auto enable = Bind(this, [this](bool isEnabled) { SetPositiveButtonEnable(isEnabled); });
  if (tabIndex == kCurrencyTab) {
    _staminaRecoveryCurrency->Initialize();
    // Valid only after Initialize, which loads the price and the currency held. With 50 held and a
    // price of 100 the button offers to buy currency, and it stays enabled because the click then
    // leads to the pay shop.
    const bool isShort = _staminaRecoveryCurrency->IsCurrencyShort();
    SetPositiveButtonName(isShort ? StaminaRecovery::CurrencyName() + "購入" : "OK");
    SetPositiveButtonEnable(true);
  } else if (tabIndex == kItemTab) {
    _staminaRecoveryItem->Initialize(enable);
    SetPositiveButtonName("OK");
  } else {
    _staminaRecoveryMovie->Initialize(GetMovieBadgeUnit(), enable);
    SetPositiveButtonName("無料で回復");
  }
}

Task<> StaminaRecoveryPopup::OnClickPositive() {
  if (_currentTabIndex == kItemTab) {
    co_await _staminaRecoveryItem->PostUse();
  } else if (_currentTabIndex == kMovieTab) {
    // Not waited for: the reward request follows later from the ad manager's action.
    _staminaRecoveryMovie->OnClickAdMovie();
  } else if (_staminaRecoveryCurrency->IsCurrencyShort()) {
    Destination::ShopPay();
  } else if (_currentTabIndex == kCurrencyTab) {
    co_await _staminaRecoveryCurrency->PostBuy();
  }
}

Task<> StaminaRecoveryPopup::OnClickPositiveDisabled() {
  // With no items at all there is nothing to select, so the hint is left out.
  if (_currentTabIndex == kItemTab && _staminaRecoveryItem->HasItems()) {
    ShowToast("使用するアイテムを選択してください");
  }
  return {};
}

Ref<BadgeUnit> StaminaRecoveryPopup::GetMovieBadgeUnit() const {
  return _tabController->GetTabBadgeUnit(kMovieTab);
}

// Static, so the tabs can hold and call it without a popup.
void StaminaRecoveryPopup::OnStaminaRecovered() {
  PlaySoundEffect("se_get_2");
}

}  // namespace ostrel
