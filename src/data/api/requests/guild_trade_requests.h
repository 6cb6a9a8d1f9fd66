// The requests for trades and donations within a circle.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/guild_trade_endpoints.h"

namespace ostrel {

class GuildTradeListAllRequest : public BaseAppliStandardRequest<kGuildTradeListAllEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildTradeListOwnRequest : public BaseAppliStandardRequest<kGuildTradeListOwnEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildTradeItemListRequest : public BaseAppliStandardRequest<kGuildTradeItemListEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildTradeExecRequest : public BaseAppliStandardRequest<kGuildTradeExecEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildTradeExecOfferRequest : public BaseAppliStandardRequest<kGuildTradeExecOfferEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildTradeCancelOfferRequest
    : public BaseAppliStandardRequest<kGuildTradeCancelOfferEndpoint> {};

class GuildTradeDecideOfferRequest
    : public BaseAppliStandardRequest<kGuildTradeDecideOfferEndpoint> {};

class GuildTradeCancelExecRequest : public BaseAppliStandardRequest<kGuildTradeCancelExecEndpoint> {
};

class GuildDonationListRequest : public BaseAppliStandardRequest<kGuildDonationListEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildDonationCheckLimitRequest
    : public BaseAppliStandardRequest<kGuildDonationCheckLimitEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildDonationExecRequest : public BaseAppliStandardRequest<kGuildDonationExecEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class GuildDonationExecOfferRequest
    : public BaseAppliStandardRequest<kGuildDonationExecOfferEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
