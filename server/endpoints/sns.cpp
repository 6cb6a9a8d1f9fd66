// The player is on the way to one of the official accounts.
#include "data/api/endpoints/profile_endpoints.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

BaseAppliResponse Follow(Call&, const SnsFollowPost& body) {
  constexpr int kAccountCount = 2;
  Require(body.typeId >= 1 && body.typeId <= kAccountCount, "no such account");
  return {};
}

const Route kRoutes[] = {{kSnsFollowEndpoint, Follow}};

}  // namespace
}  // namespace ostrel::server
