// What the server keeps for the client without reading it: the settings and the marks of what the
// player has seen.
#include "data/api/endpoints/account_endpoints.h"
#include "data/api/endpoints/setting_endpoints.h"
#include "server/api/route.h"
#include "server/rules/new_player.h"

namespace ostrel::server {
namespace {

UserSettingResponseData GetSettings(Call& call, const BaseAppliPostBody&) {
  return {.user_setting = {.data = call.Me().TableOf<StoredSettings>().Single().data}};
}

UserSettingResponseData SaveSettings(Call& call, const UserSettingSavePostData& body) {
  // A text that the client cannot read would break every later login.
  try {
    FromJson<UserSettingData>(body.data);
  } catch (const JsonError& error) {
    throw Refusal(ResultCode::kBadRequest, error.what());
  }
  call.Me().TableOf<StoredSettings>().Single().data = body.data;
  return GetSettings(call, body);
}

BaseAppliResponse UpdateConfirm(Call& call, const UserConfirmPostData& body) {
  Require(!body.type.empty(), "no type");
  call.Me().TableOf<UserConfirmModel>().Obtain(&UserConfirmModel::type, body.type).data = body.data;
  return {};
}

const Route kRoutes[] = {
    {kUserSettingGetEndpoint, GetSettings},
    {kUserSettingSaveEndpoint, SaveSettings},
    {kUserConfirmEndpoint, UpdateConfirm},
};

}  // namespace
}  // namespace ostrel::server
