/*
 * Finds where a reward can be obtained and shows each place as a row. RoutesOf reads the route
 * text from the reward's master table and has AcquisitionRouteUtil turn it into routes. A popup
 * wraps those in ItemDetailRoute, and the cell then displays the row and passes taps to its
 * handlers.
 */
#include "card/item_detail/item_detail_route_unit.h"

#include "data/master/item_tables.h"
#include "data/master/room_tables.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

std::string RouteText(RewardType rewardType, int masterId) {
  // Generic because each table has its own row type. A missing row reads as empty text.
  const auto routesIn = [masterId](const auto& table) {
    const auto row = table.Find(masterId);
    return row ? row->routes : "";
  };
  switch (rewardType) {
    using enum RewardType;
    case RECOVERY:
      return routesIn(MasterDataAccessor::recovery);
    case ITEM:
      return routesIn(MasterDataAccessor::item);
    case ROOMBG:
      return routesIn(MasterDataAccessor::roomBg);
    case ROOMDISPLAY:
      return routesIn(MasterDataAccessor::roomDisplay);
    // Both kinds of room item share one table.
    case ROOMITEM:
    case ROOMITEMTRADING:
      return routesIn(MasterDataAccessor::roomItem);
    default:
      return {};
  }
}

}  // namespace

OSTREL_REGISTER(ItemDetailRouteUnit, _descriptionText, _disableOverlay, OnClickTransitionButton,
                OnClickDisable);

// The route is captured by value, so the row still works after the list it came from is gone. A
// new row is enabled and has no onClickDisable.
ItemDetailRoute::ItemDetailRoute(const AcquisitionRouteUtil::AcquisitionRoute& route)
    : description(AcquisitionRouteUtil::GetRouteDescription(route)),
      onClickTransition([route] { AcquisitionRouteUtil::DoTransition(route); }) {}

std::vector<AcquisitionRouteUtil::AcquisitionRoute> RoutesOf(RewardType rewardType, int masterId) {
  return AcquisitionRouteUtil::GenerateAcquisitionRoutes(RouteText(rewardType, masterId));
}

void ItemDetailRouteUnit::Show(const Data& data) {
  _descriptionText->SetText(data.description);
  _disableOverlay->SetActive(data.disable);
}

void ItemDetailRouteUnit::OnClickTransitionButton() {
  if (!item().disable) item().onClickTransition();
}

void ItemDetailRouteUnit::OnClickDisable() {
  // Unlike onClickTransition, which the constructor sets, this handler is optional.
  if (item().onClickDisable) item().onClickDisable();
}

}  // namespace ostrel
