// The requests for shops, stamina, paid currency and rewarded movies.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/shop_endpoints.h"

namespace ostrel {

class ShopProductInfoRequest : public BaseAppliStandardRequest<kShopProductInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ShopProductFreeRequest : public BaseAppliStandardRequest<kShopProductFreeEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ShopQuestInfoRequest : public BaseAppliStandardRequest<kShopQuestInfoEndpoint> {};

class ShopQuestBuyRequest : public BaseAppliStandardRequest<kShopQuestBuyEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ShopMusicBuyRequest : public BaseAppliStandardRequest<kShopMusicBuyEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ShopCommonInfoRequest : public BaseAppliStandardRequest<kShopCommonInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ShopCommonBuyRequest : public BaseAppliStandardRequest<kShopCommonBuyEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class ShopSellRequest : public BaseAppliStandardRequest<kShopSellEndpoint> {};

class StaminaRecoveryRequest : public BaseAppliStandardRequest<kStaminaRecoveryEndpoint> {};

class HistoryCurrencyGetRequest : public BaseAppliStandardRequest<kHistoryCurrencyGetEndpoint> {};

class BirthdayRegisterRequest : public BaseAppliStandardRequest<kBirthdayRegisterEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class BirthdayGetRequest : public BaseAppliStandardRequest<kBirthdayGetEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class AdMovieCompleteRequest : public BaseAppliStandardRequest<kAdMovieCompleteEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
