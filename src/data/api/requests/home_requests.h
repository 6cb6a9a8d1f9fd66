// The requests for the home page, the present box and the news.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/home_endpoints.h"

namespace ostrel {

class MypageSettingRequest : public BaseAppliStandardRequest<kMypageSettingEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class UserPresentListRequest : public BaseAppliStandardRequest<kUserPresentListEndpoint> {};

class UserPresentHistoryRequest : public BaseAppliStandardRequest<kUserPresentHistoryEndpoint> {};

class UserPresentReceiveRequest : public BaseAppliStandardRequest<kUserPresentReceiveEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class HomeCheckRequest : public BaseAppliStandardRequest<kHomeCheckEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class HomeGetRequest : public BaseAppliStandardRequest<kHomeGetEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class InformationListRequest : public BaseAppliStandardRequest<kInformationListEndpoint> {};

class InformationDetailRequest : public BaseAppliStandardRequest<kInformationDetailEndpoint> {};

}  // namespace ostrel
