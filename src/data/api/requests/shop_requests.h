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

// Asks whether a product may be bought now. Nothing of its answer is stored.
class BasePurchaseCheckRequest
    : public EndpointRequest<kShopProductCheckEndpoint, BaseStandardRequest> {};

// Hands the store's receipt to the server, which grants the product.
class BasePurchaseFinishRequest : public BaseAppliStandardRequest<kShopProductPurchaseEndpoint> {};

// The finish, sent to an address of its own for debugging. Nothing sends it, and the stand-in
// server does not answer it: it would grant what no store had charged.
class BasePurchaseDebugRequest : public BasePurchaseFinishRequest {
 public:
  std::string GetApiName() const override { return std::string(kShopProductStubEndpoint.path); }
};

// Tells the server of a purchase that the store refused; it never troubles the player.
class BasePurchaseErrorRequest
    : public EndpointRequest<kShopProductErrorEndpoint, BaseStandardRequest> {
 public:
  bool IsBackgroundApi() const override { return true; }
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
