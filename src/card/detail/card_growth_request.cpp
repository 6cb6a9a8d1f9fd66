#include "card/detail/card_growth_request.h"

#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

void ShowGrowthRefusal(const std::string& reason) {
  ShowToast(reason.empty() ? "育成できませんでした" : reason);
}

}  // namespace ostrel
