// The bar at the top of most pages: back, title, help, one variant of the player's values, menu.
#pragma once

#include <functional>
#include <vector>

#include "data/common/appli_enum.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AppliHeader : public Component {
  OSTREL_COMPONENT(AppliHeader, Component)

 public:
  static constexpr char kPrefab[] = "common/prefabs/components/header/appliheader_prefab";

  void Initialize() { SetActive(false); }
  void SetHeaderType(AppliEnum::HeaderType) {}
  void SetHeader(bool) {}
  void SetTitle(int) {}
  void SetHelpButton(bool, std::function<void()>) {}
  void SetBackButton(bool, std::function<void()>) {}
  void SetMenuButton(bool) {}
};

}  // namespace ostrel
