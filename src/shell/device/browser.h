// Web pages open in the desktop's browser, and the player hears when none could be opened.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace ostrel {

inline constexpr char kNoBrowserToast[] = "ブラウザを開けませんでした";

// Only http and https addresses open.
Task<> OpenInBrowser(std::string url);

}  // namespace ostrel
