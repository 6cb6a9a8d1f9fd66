// The requests for the account, its session and transfer.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/account_endpoints.h"

namespace ostrel {

class UserAuthRegisterRequest
    : public EndpointRequest<kUserAuthRegisterEndpoint, BaseUserAuthRequest> {
  void OnReceiveData() override;
};

class UserAuthSessionRequest
    : public EndpointRequest<kUserAuthSessionEndpoint, BaseUserAuthRequest> {};

class UserInfoRequest : public BaseAppliStandardRequest<kUserInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class UserDeleteRequest : public BaseAppliStandardRequest<kUserDeleteEndpoint> {};

class LinkGetRequest : public EndpointRequest<kLinkGetEndpoint, BaseUserAuthRequest> {};

class LinkConnectRequest : public BaseAppliStandardRequest<kLinkConnectEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class LinkDisonnectRequest : public BaseAppliStandardRequest<kLinkDisonnectEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class LinkTransferRequest : public EndpointRequest<kLinkTransferEndpoint, BaseUserAuthRequest> {};

class ResourceVersionRequest
    : public EndpointRequest<kResourceVersionEndpoint, BaseStandardRequest> {
 public:
  // Published on the MessageBroker once the new versions are saved.
  struct ResourceGetEndEvent {};

 private:
  void OnReceiveData() override;
};

class UserConfirmRequest : public BaseAppliStandardRequest<kUserConfirmEndpoint> {};

class TutorialClearRequest : public BaseAppliStandardRequest<kTutorialClearEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class LogBgmDownloadRequest : public BaseAppliStandardRequest<kLogBgmDownloadEndpoint> {
 public:
  bool IsBackgroundApi() const override { return true; }
};

}  // namespace ostrel
