// The screens that open over the home page and report back to it.
#pragma once

#include <functional>

#include "data/api/models/home_models.h"
#include "engine/core/task.h"

namespace ostrel {

// `onClose` is given the number of presents left.
Task<> OpenPresentBox(std::function<void(int)> onClose);
// The editor of the home page's designs. `onCallBack` runs when it has saved.
Task<> ShowMypageSettingPopup(MypageSettingModel setting, std::function<void()> onCallBack);

}  // namespace ostrel
