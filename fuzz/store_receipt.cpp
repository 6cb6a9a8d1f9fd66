// A receipt on both of its ways: from the store to the player's client, and from the client to the
// game server. The input is tried as the whole receipt, as the payload, and as the purchase record
// inside a payload whose signature holds, which only the store could have made.
#include "service/billing/store_receipt.h"

#include <string>

#include "engine/json/json.h"
#include "fuzz/target.h"
#include "shop/purchase/iap_manager.h"

namespace ostrel {
namespace {

constexpr std::string_view kKey = "00112233445566778899aabbccddeeff";

struct Payload {
  std::string json;
  std::string signature;
  OSTREL_FIELDS(Payload, json, signature)
};

std::string Signed(const std::string& json) {
  return ToJson(Payload{.json = json, .signature = StoreReceipt::Sign(kKey, json)});
}

}  // namespace

OSTREL_FUZZ(input) {
  const std::string text(AsText(input));
  StorePurchaseData{text};
  StoreReceipt::Verify(kKey, text);
  const auto record = StoreReceipt::Verify(kKey, Signed(text));
  if (!record) return;
  // A record that was read is read back the same, whatever its texts hold.
  const std::string written = ToJson(*record);
  const auto again = StoreReceipt::Verify(kKey, Signed(written));
  Insist(again && ToJson(*again) == written,
         "a purchase record changed on its way through its text");
  // The client hands on just what the store signed.
  const StorePurchaseData read(StoreReceipt::Make(kKey, *record));
  Insist(read.inAppPurchaseData == written && read.json.orderId == record->orderId,
         "the client read another record than the store made");
  Insist(StoreReceipt::Verify(kKey, ToJson(Payload{.json = read.inAppPurchaseData,
                                                   .signature = read.inAppDataSignature}))
             .has_value(),
         "the client broke the signature of a receipt");
}

}  // namespace ostrel
