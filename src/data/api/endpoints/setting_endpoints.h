// The endpoints of the live's settings, which the server keeps: paths, bodies and answers.
#pragma once

#include <string>

#include "data/api/endpoint.h"
#include "data/api/models/setting_models.h"

namespace ostrel {

struct UserSettingResponseData : BaseAppliResponse {
  UserSettingModel user_setting;
  OSTREL_DERIVED_FIELDS(UserSettingResponseData, BaseAppliResponse, user_setting)
};
inline constexpr Endpoint<BaseAppliPostBody, UserSettingResponseData> kUserSettingGetEndpoint{
    "user/setting/get"};

struct UserSettingSavePostData : BaseAppliPostBody {
  std::string data;  // The JSON text of a UserSettingData.
  OSTREL_DERIVED_FIELDS(UserSettingSavePostData, BaseAppliPostBody, data)
};
inline constexpr Endpoint<UserSettingSavePostData, UserSettingResponseData>
    kUserSettingSaveEndpoint{"user/setting/save"};

}  // namespace ostrel
