// The requests for missions.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/challenge_endpoints.h"

namespace ostrel {

class ChallengeInfoRequest : public BaseAppliStandardRequest<kChallengeInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ChallengeReceiveRequest : public BaseAppliStandardRequest<kChallengeReceiveEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ChallengeSpecialRequest : public BaseAppliStandardRequest<kChallengeSpecialEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ChallengeCompleteRequest : public BaseAppliStandardRequest<kChallengeCompleteEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
