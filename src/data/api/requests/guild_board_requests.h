// The requests for a circle's board and its stamps.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/guild_board_endpoints.h"

namespace ostrel {

class GuildBbsMessagesRequest : public BaseAppliStandardRequest<kGuildBbsMessagesEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildBbsTradesRequest : public BaseAppliStandardRequest<kGuildBbsTradesEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildBbsDonationsRequest : public BaseAppliStandardRequest<kGuildBbsDonationsEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildBbsTalkRequest : public BaseAppliStandardRequest<kGuildBbsTalkEndpoint> {};

class GuildBbsDeleteRequest : public BaseAppliStandardRequest<kGuildBbsDeleteEndpoint> {};

class StampGetRequest : public BaseAppliStandardRequest<kStampGetEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
