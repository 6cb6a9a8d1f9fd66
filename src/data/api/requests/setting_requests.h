// The requests of the live's settings, which the server keeps.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/setting_endpoints.h"

namespace ostrel {

class UserSettingGetRequest : public BaseAppliStandardRequest<kUserSettingGetEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class UserSettingSaveRequest : public BaseAppliStandardRequest<kUserSettingSaveEndpoint> {
 public:
  void SetPostData(const LiveSettingData& liveSettingData);

 private:
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
