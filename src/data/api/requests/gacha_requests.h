// The requests for gachas.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/gacha_endpoints.h"

namespace ostrel {

class GachaInfoRequest : public BaseAppliStandardRequest<kGachaInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GachaDrawRequest : public BaseAppliStandardRequest<kGachaDrawEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GachaRetryDrawRequest : public BaseAppliStandardRequest<kGachaRetryDrawEndpoint> {};

class GachaRetryCommitRequest : public BaseAppliStandardRequest<kGachaRetryCommitEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
