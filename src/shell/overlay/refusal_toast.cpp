/*
 * Shows the result's `ed` text as a toast, or the fallback when that is empty.
 */
#include "shell/overlay/refusal_toast.h"

#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

void TellRefusal(const ResponseCommonData& result, const std::string& fallback) {
  ShowToast(result.ed.empty() ? fallback : result.ed);
}

}  // namespace ostrel
