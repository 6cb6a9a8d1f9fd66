/*
 * Shows refusals as toasts, and holds the notification banners between Begin and End.
 */
#include "card/detail/card_growth_request.h"

#include <utility>

#include "shell/notification/appli_notification_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

void ShowGrowthRefusal(const std::string& reason) {
  ShowToast(reason.empty() ? "育成できませんでした" : reason);
}

void GrowthBannerPause::Begin() {
  _isPaused = true;
  // The manager may not exist, so both calls test for it first.
  if (AppliNotificationManager::exists()) AppliNotificationManager::instance->Pause();
}

void GrowthBannerPause::End() {
  // Reads and clears the flag in one step, so a second End, as from OnDestroy after a finished
  // celebration, restarts nothing.
  if (!std::exchange(_isPaused, false)) return;
  if (AppliNotificationManager::exists()) AppliNotificationManager::instance->Restart();
}

}  // namespace ostrel
