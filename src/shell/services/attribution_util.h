// Reports the player's milestones to the attribution tracker. The table "/adjust" says which event
// stands for which; a milestone without a row is not reported.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel::AttributionUtil {

struct PurchasedProduct {
  // Unset when the store gave no data on the product.
  std::optional<double> localizedPrice;
  std::string isoCurrencyCode;
  std::string transactionId;
};

// `type` is "REGISTER", "TUTORIAL" or "USER_LEVEL".
void LogEvent(std::string_view type, int value);
// Never throws: the purchase goes on whatever happens here.
void LogEventPurchase(const PurchasedProduct& product);

}  // namespace ostrel::AttributionUtil
