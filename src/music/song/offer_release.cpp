/*
 * Opens the item popup if the conditions include an item, and otherwise the popup that lists the
 * conditions.
 */
#include "music/song/offer_release.h"

#include "data/common/appli_enum/stories.h"
#include "data/rules/release_conditions_util.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

// Both arguments are taken by value, so they outlive the caller while the popup is open.
// `onSpendItems` goes to the item popup alone; the other branch never uses it.
Task<> OfferRelease(std::string releaseConditions, std::function<void()> onSpendItems) {
  if (ReleaseConditionsUtil::IsContainReleaseCondition(releaseConditions,
                                                       AppliEnum::ReleaseConditionType::Item)) {
    co_await AppliUiPopupManager::ShowReleaseWithItemPopup(releaseConditions, "楽曲", onSpendItems);
  } else {
    co_await AppliUiPopupManager::ShowReleaseConditionPopup(releaseConditions);
  }
}

}  // namespace ostrel
