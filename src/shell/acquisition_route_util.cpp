/*
 * Turns a route string into typed routes, and turns each route into a description or a jump to its
 * screen. One table, indexed by route type, supplies the name to parse, the jump key and the
 * message. A number outside the table still parses as a type, but then gets a fixed description
 * and no jump.
 */
#include "shell/acquisition_route_util.h"

#include <algorithm>
#include <optional>

#include "data/master/gacha_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/master/shop_tables.h"
#include "engine/json/json.h"
#include "engine/json/json_value.h"
#include "engine/text/strings.h"
#include "shell/transition_util.h"

namespace ostrel::AcquisitionRouteUtil {
namespace {

// `name` is matched against the route string, while `jumpKey` goes to the transition. They can
// differ: SHOP_COMMON jumps with SHOP, and both guild kinds share CIRCLE.
struct RouteKind {
  std::string_view name;
  const char* jumpKey;
  int message;
};

// In the order of RouteType.
constexpr RouteKind kKinds[] = {
    {"GACHA", "GACHA", MessageId::ITEM_ROUTE_GACHA},
    {"SHOP_COMMON", "SHOP", MessageId::ITEM_ROUTE_SHOP_COMMON},
    {"ROOM", "ROOM", MessageId::ITEM_ROUTE_ROOM},
    {"LIVE_MAIN", "LIVE_MAIN", MessageId::ITEM_ROUTE_LIVE_MAIN},
    {"LIVE_DAILY", "LIVE_DAILY", MessageId::ITEM_ROUTE_LIVE_DAILY},
    {"LIVE_TRY", "LIVE_TRY", MessageId::ITEM_ROUTE_LIVE_TRY},
    {"GUILD_TRADE", "CIRCLE", MessageId::ITEM_ROUTE_GUILD_TRADE},
    {"GUILD_DONATION", "CIRCLE", MessageId::ITEM_ROUTE_GUILD_DONATION},
    {"TALK", "TALK", MessageId::ITEM_ROUTE_TALK},
    {"CHALLENGE_DAILY", "CHALLENGE_DAILY", MessageId::ITEM_ROUTE_CHALLENGE_DAILY},
    {"CHALLENGE_WEEKLY", "CHALLENGE_WEEKLY", MessageId::ITEM_ROUTE_CHALLENGE_WEEKLY},
    {"CHALLENGE_GUIDE", "CHALLENGE_GUIDE", MessageId::ITEM_ROUTE_CHALLENGE_GUIDE},
    {"CHALLENGE_ACHEIVEMENT", "CHALLENGE_ACHEIVEMENT", MessageId::ITEM_ROUTE_CHALLENGE_ACHIEVEMENT},
    {"CHALLENGE_SPECIAL", "CHALLENGE_SPECIAL", MessageId::ITEM_ROUTE_CHALLENGE_SPECIAL},
};

// A type that was given as a number may be none that is known.
const RouteKind* KindOf(const AcquisitionRoute& route) {
  const int index = static_cast<int>(route.routeType);
  // With 14 rows, index 13 finds the last kind, while 14 and -1 give null.
  return index >= 0 && index < std::ssize(kKinds) ? &kKinds[index] : nullptr;
}

// Reads a type, then optionally a dash and a JSON object of parameters. `GACHA-{"id":"5"}` matches
// row 0 and stores "5" under "id"; `1` matches no name and is taken as the number of SHOP_COMMON.
std::optional<AcquisitionRoute> ParseRoute(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "-");
  const auto named = std::ranges::find(kKinds, parts.front(), &RouteKind::name);
  const std::optional<int> type =
      named != std::end(kKinds) ? static_cast<int>(named - kKinds) : ParseInt(parts.front());
  if (!type) return std::nullopt;

  AcquisitionRoute route{static_cast<RouteType>(*type)};
  if (parts.size() == 1) return route;
  try {
    const auto parameters = FromJson<JsonValue>(parts[1]);
    for (const auto& [name, value] : parameters.AsObject())
      route.parameterMap[name] = value.AsString();
  } catch (const JsonError&) {
    // Unreadable parameters drop the whole route, including those already stored in it.
    return std::nullopt;
  }
  return route;
}

std::string DescribeShopRoute(const AcquisitionRoute& route) {
  const int shopId = route.GetIntParam("shopId");
  const auto shop = MasterDataAccessor::shop.Find(shopId);
  DtoPtr<DTOShopCommon> line;
  // The line is sought only among the rows of its own shop. A shop or line that is not found
  // leaves its place in the message empty.
  if (MasterDataAccessor::shopCommon.IsExists(shopId)) {
    line = MasterDataAccessor::shopCommon.All(shopId).First(
        [id = route.GetIntParam("shopCommonId")](const DTOShopCommon& row) {
          return row.id == id;
        });
  }
  return MessageClientMasterAccessor::GetFormatMessage(
      MessageId::ITEM_ROUTE_SHOP_COMMON, shop ? shop->name : "", line ? line->name : "");
}

}  // namespace

std::string AcquisitionRoute::GetParam(const std::string& name) const {
  const auto found = parameterMap.find(name);
  return found == parameterMap.end() ? "" : found->second;
}

int AcquisitionRoute::GetIntParam(const std::string& name) const {
  // Text that does not parse as a number becomes 0, which callers cannot tell from a real 0.
  return ParseInt(GetParam(name)).value_or(0);
}

std::vector<AcquisitionRoute> GenerateAcquisitionRoutes(std::string_view routesString) {
  std::vector<AcquisitionRoute> routes;
  // Routes are separated by `|` and keep their order; a piece that does not parse is skipped
  // without losing the others.
  for (const std::string& piece : Split(routesString, "|")) {
    if (auto route = ParseRoute(piece)) routes.push_back(std::move(*route));
  }
  return routes;
}

std::string GetRouteDescription(const AcquisitionRoute& route) {
  const RouteKind* kind = KindOf(route);
  if (!kind) return "不明";
  // The shop message takes two names and the gacha message one title, so both are formatted; the
  // other kinds have fixed text.
  if (route.routeType == RouteType::SHOP_COMMON) return DescribeShopRoute(route);
  if (route.routeType != RouteType::GACHA)
    return MessageClientMasterAccessor::GetMessage(kind->message);
  const auto gacha = MasterDataAccessor::gacha.Find(route.GetIntParam("id"));
  return MessageClientMasterAccessor::GetFormatMessage(kind->message, gacha ? gacha->title : "");
}

void DoTransition(const AcquisitionRoute& route) {
  const RouteKind* kind = KindOf(route);
  if (!kind) return;
  // Parameters are passed by position, the shop before its line. A missing one goes as an empty
  // string, which keeps the positions, and other kinds pass none.
  std::vector<std::string> parameters;
  if (route.routeType == RouteType::GACHA) parameters = {route.GetParam("id")};
  if (route.routeType == RouteType::SHOP_COMMON)
    parameters = {route.GetParam("shopId"), route.GetParam("shopCommonId")};
  TransitionUtil::DoTransition(
      TransitionUtil::TransitionData{kind->jumpKey, std::move(parameters)});
}

}  // namespace ostrel::AcquisitionRouteUtil
