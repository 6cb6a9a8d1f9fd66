#include "service/billing/store_receipt.h"

#include <stdexcept>

#include <openssl/crypto.h>

#include "engine/json/json.h"
#include "service/core/crypto_util.h"

namespace ostrel::StoreReceipt {
namespace {

struct Payload {
  std::string json;
  std::string signature;
  OSTREL_FIELDS(Payload, json, signature)
};

// Payload is a text that itself holds JSON, so its quotes are escaped once more in the finished
// receipt.
struct Receipt {
  std::string Store;
  std::string TransactionID;
  std::string Payload;
  OSTREL_FIELDS(Receipt, Store, TransactionID, Payload)
};

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// Reads two digits a byte, in either case: "2f" gives 2 * 16 + 15 = 47. An empty key is refused
// like an odd length or a foreign character, so nothing is signed with an empty key.
Bytes FromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) throw std::invalid_argument("the store key is not hex");
  Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("the store key is not hex");
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

// Writes lower case, and Verify compares digit by digit, so a signature in capitals does not
// match.
std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

}  // namespace

std::string Sign(std::string_view hexKey, std::string_view json) {
  return ToHex(CryptoUtil::HMACSHA256(FromHex(hexKey), AsBytes(json)));
}

std::string Make(std::string_view hexKey, const PurchaseRecord& record) {
  const std::string json = ToJson(record);
  // The signature covers this exact text, spacing and field order included; turning the record
  // into JSON a second time for the payload would risk a mismatch.
  const Payload payload{.json = json, .signature = Sign(hexKey, json)};
  return ToJson(Receipt{.Store = std::string(kStoreName),
                        .TransactionID = record.orderId,
                        .Payload = ToJson(payload)});
}

// A malformed payload, a wrong signature and an unusable key all come out as none, so the caller
// cannot tell a bad setting from a bad receipt.
std::optional<PurchaseRecord> Verify(std::string_view hexKey, std::string_view payload) {
  try {
    const auto opened = FromJson<Payload>(payload);
    const std::string expected = Sign(hexKey, opened.json);
    // Compared in constant time, so that the answer's timing tells nothing of the signature.
    if (opened.signature.size() != expected.size() ||
        CRYPTO_memcmp(opened.signature.data(), expected.data(), expected.size()) != 0) {
      return std::nullopt;
    }
    return FromJson<PurchaseRecord>(opened.json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace ostrel::StoreReceipt
