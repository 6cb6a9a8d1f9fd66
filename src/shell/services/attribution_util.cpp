/*
 * Finds a milestone's row in the attribution table and sends its token to the tracker. Ordinary
 * events match on type and value and carry no revenue; purchases match on type alone and carry
 * price, currency and transaction id.
 */
#include "shell/services/attribution_util.h"

#include "data/master/system_tables.h"
#include "shell/services/outside_services.h"

namespace ostrel::AttributionUtil {

void LogEvent(std::string_view type, int value) {
  // The value must match exactly: with rows for 5 and 10, a 7 sends nothing.
  const auto row = MasterDataAccessor::attributionEvent.All().First(
      [&](const DTOAttributionEvent& event) { return event.type == type && event.value == value; });
  if (row) Outside().attribution->TrackEvent(row->token, std::nullopt);
}

void LogEventPurchase(const PurchasedProduct& product) {
  try {
    const auto row = MasterDataAccessor::attributionEvent.All().First(
        [](const DTOAttributionEvent& event) { return event.type == "PURCHASE"; });
    // Without a price no event goes out, not even one without revenue.
    if (!row || !product.localizedPrice) return;
    Outside().attribution->TrackEvent(
        row->token, {{*product.localizedPrice, product.isoCurrencyCode, product.transactionId}});
  } catch (const std::exception&) {
    // A lost statistic is no reason to trouble a player who has just paid.
  }
}

}  // namespace ostrel::AttributionUtil
