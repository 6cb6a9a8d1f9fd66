// Reads the texts that say where a thing can be obtained, describes each route, and follows it.
//
// Routes are joined by "|". Each is a type, or a type, "-" and a JSON object of texts:
//   LIVE_MAIN|GACHA-{"id":"1"}
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::AcquisitionRouteUtil {

enum class RouteType {
  GACHA,        // With "id".
  SHOP_COMMON,  // With "shopId" and "shopCommonId".
  ROOM,
  LIVE_MAIN,
  LIVE_DAILY,
  LIVE_TRY,
  GUILD_TRADE,
  GUILD_DONATION,
  TALK,
  CHALLENGE_DAILY,
  CHALLENGE_WEEKLY,
  CHALLENGE_GUIDE,
  CHALLENGE_ACHEIVEMENT,
  CHALLENGE_SPECIAL,
};

struct AcquisitionRoute {
  // Empty, and 0, for a parameter that is missing or no number.
  std::string GetParam(const std::string& name) const;
  int GetIntParam(const std::string& name) const;

  RouteType routeType = RouteType::GACHA;
  std::map<std::string, std::string> parameterMap;
};

// Skips each route that cannot be read.
std::vector<AcquisitionRoute> GenerateAcquisitionRoutes(std::string_view routesString);
std::string GetRouteDescription(const AcquisitionRoute& route);
void DoTransition(const AcquisitionRoute& route);

}  // namespace ostrel::AcquisitionRouteUtil
