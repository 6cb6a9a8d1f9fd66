// One row in the list of where a reward can be obtained.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/common/reward_type.h"
#include "shell/acquisition_route_util.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;

struct ItemDetailRoute {
  explicit ItemDetailRoute(const AcquisitionRouteUtil::AcquisitionRoute& route);

  std::string description;
  bool disable = false;
  std::function<void()> onClickTransition;
  std::function<void()> onClickDisable;
};

// None for a reward whose table names no routes, or lacks its row.
std::vector<AcquisitionRouteUtil::AcquisitionRoute> RoutesOf(RewardType rewardType, int masterId);

class ItemDetailRouteUnit : public ListCell<ItemDetailRoute> {
  OSTREL_COMPONENT(ItemDetailRouteUnit, ScrollRectViewCell)

 public:
  using Data = ItemDetailRoute;

  void OnClickTransitionButton();
  void OnClickDisable();

 private:
  void Show(const Data& data) override;

  Ref<BaseRichText> _descriptionText;
  Ref<Node> _disableOverlay;
};

}  // namespace ostrel
