// The requests for finding, joining and running a circle.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/guild_endpoints.h"

namespace ostrel {

class GuildUserInfoRequest : public BaseAppliStandardRequest<kGuildUserInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildListRequest : public BaseAppliStandardRequest<kGuildListEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildDetailRequest : public BaseAppliStandardRequest<kGuildDetailEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildMemberListIdRequest : public BaseAppliStandardRequest<kGuildMemberListIdEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildTopNotificationRequest : public BaseAppliStandardRequest<kGuildTopNotificationEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildCheckLimitRequest : public BaseAppliStandardRequest<kGuildCheckLimitEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildApplyRequest : public BaseAppliStandardRequest<kGuildApplyEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildApplyCancelRequest : public BaseAppliStandardRequest<kGuildApplyCancelEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildCreateRequest : public BaseAppliStandardRequest<kGuildCreateEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildMemberListRequest : public BaseAppliStandardRequest<kGuildMemberListEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildHomeNotificationRequest
    : public BaseAppliStandardRequest<kGuildHomeNotificationEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildEditRequest : public BaseAppliStandardRequest<kGuildEditEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildChangeRoleRequest : public BaseAppliStandardRequest<kGuildChangeRoleEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildExpulsionRequest : public BaseAppliStandardRequest<kGuildExpulsionEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildApplyListRequest : public BaseAppliStandardRequest<kGuildApplyListEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildApplyDecideRequest : public BaseAppliStandardRequest<kGuildApplyDecideEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildLeaveRequest : public BaseAppliStandardRequest<kGuildLeaveEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildDeleteRequest : public BaseAppliStandardRequest<kGuildDeleteEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildBonusRequest : public BaseAppliStandardRequest<kGuildBonusEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
