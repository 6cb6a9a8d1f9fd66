// The receipts of the stand-in store, which the game server checks. A receipt is JSON:
//
//   {"Store":"StandInStore","TransactionID":"…","Payload":"{\"json\":\"…\",\"signature\":\"…\"}"}
//
// where "json" is the purchase record below and "signature" its HMAC-SHA256 under the store's key,
// in hex. Every field of the record is a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace ostrel::StoreReceipt {

inline constexpr std::string_view kStoreName = "StandInStore";
// Paid for, and waiting only for the game to confirm it.
inline constexpr std::string_view kStatePurchased = "0";
// The payment itself has not gone through yet.
inline constexpr std::string_view kStatePending = "4";

struct PurchaseRecord {
  std::string autoRenewing;
  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string purchaseTime;
  std::string purchaseState;
  std::string developerPayload;
  std::string purchaseToken;
  OSTREL_FIELDS(PurchaseRecord, autoRenewing, orderId, packageName, productId, purchaseTime,
                purchaseState, developerPayload, purchaseToken)
};

// The key is hex; throws std::invalid_argument for a key that is empty or not hex.
std::string Sign(std::string_view hexKey, std::string_view json);
// The whole receipt text for a record.
std::string Make(std::string_view hexKey, const PurchaseRecord& record);

// The record of a receipt whose signature holds under the key; none for any other.
std::optional<PurchaseRecord> Verify(std::string_view hexKey, std::string_view payload);

}  // namespace ostrel::StoreReceipt
