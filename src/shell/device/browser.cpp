/*
 * Hands the address to the desktop and shows a toast when that reports failure.
 */
#include "shell/device/browser.h"

#include "engine/os/desktop.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

Task<> OpenInBrowser(std::string url) {
  if (!co_await Desktop::OpenUrl(std::move(url))) ShowToast(kNoBrowserToast);
}

}  // namespace ostrel
