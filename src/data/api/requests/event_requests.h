// The requests for events and their rankings.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/event_endpoints.h"

namespace ostrel {

class EventBasicRankingInfoRequest
    : public BaseAppliStandardRequest<kEventBasicRankingInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class EventBasicRankingGetRequest : public BaseAppliStandardRequest<kEventBasicRankingGetEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class EventBasicRankingBorderRequest
    : public BaseAppliStandardRequest<kEventBasicRankingBorderEndpoint> {};

class EventBasicSpecialReceiveRequest
    : public BaseAppliStandardRequest<kEventBasicSpecialReceiveEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class EventBasicHomeCheckRequest : public BaseAppliStandardRequest<kEventBasicHomeCheckEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
