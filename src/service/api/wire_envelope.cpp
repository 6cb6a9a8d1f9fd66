/*
 * Seals JSON into the wire's text form and opens it again. The cipher's seeds are derived from the
 * prefix, which travels in front unencrypted, so `Open` can rebuild what `Seal` used.
 */
#include "service/api/wire_envelope.h"

#include "service/api/http_manager.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "service/core/guid.h"

namespace ostrel::WireEnvelope {
namespace {

constexpr std::size_t kPrefixLength = 32;

struct Seeds {
  std::string iv;
  std::string key;
};

// Characters at even places make the key seed and those at odd places the IV seed, 16 each. A
// prefix starting "abcd" puts "ac" in the first and "bd" in the second; the key seed's halves are
// then swapped.
Seeds SeedsOf(std::string_view wire) {
  if (wire.size() < kPrefixLength) throw CryptoError("the envelope is too short");
  std::string even;
  std::string odd;
  for (std::size_t index = 0; index < kPrefixLength; index += 2) {
    even += wire[index];
    odd += wire[index + 1];
  }
  return {.iv = odd, .key = HttpManager::CreateCryptKey(even)};
}

}  // namespace

std::string NewPrefix() {
  // The protocol puts the time after the GUID, but the GUID alone already fills the prefix.
  return ToBase64(AsBytes(NewGuid())).substr(0, kPrefixLength);
}

// `prefix` must be exactly 32 characters, as `Open` takes the ciphertext to start right after
// them.
std::string Seal(std::string_view json, std::string_view prefix) {
  const Seeds seeds = SeedsOf(prefix);
  return std::string(prefix) + ToBase64(CryptoUtil::AESEncrypt(json, seeds.iv, seeds.key));
}

std::string Open(std::string_view wire) {
  const Seeds seeds = SeedsOf(wire);
  return CryptoUtil::AESDecrypt(FromBase64(wire.substr(kPrefixLength)), seeds.iv, seeds.key);
}

}  // namespace ostrel::WireEnvelope
