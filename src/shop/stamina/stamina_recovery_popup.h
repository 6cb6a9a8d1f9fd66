// Restores stamina for currency, with items, or for watching a video. It closes at once, and the
// recovery goes on without it.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BadgeUnit;
class StaminaRecoveryCurrency;
class StaminaRecoveryItem;
class StaminaRecoveryMovie;
class TabController;

class StaminaRecoveryPopup : public BasePopup {
  OSTREL_COMPONENT(StaminaRecoveryPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/staminarecoverypopup/staminarecoverypopup_prefab";

  enum Tab { kCurrencyTab, kItemTab, kMovieTab };

  void Initialize(int initTabIndex);

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickPositiveDisabled() override;
  void OnClickTab(int index);
  void UpdateTabContent(int tabIndex);
  Ref<BadgeUnit> GetMovieBadgeUnit() const;
  static void OnStaminaRecovered();
  // Stamina goes on returning while the popup is open, and the tab shown follows it.
  void OnSecond();

  Ref<TabController> _tabController;
  // Takes the other's place during a store review.
  Ref<TabController> _tabControllerReview;
  Ref<StaminaRecoveryCurrency> _staminaRecoveryCurrency;
  Ref<StaminaRecoveryItem> _staminaRecoveryItem;
  Ref<StaminaRecoveryMovie> _staminaRecoveryMovie;
  int _currentTabIndex = kCurrencyTab;
  int _shownStamina = 0;
};

}  // namespace ostrel
