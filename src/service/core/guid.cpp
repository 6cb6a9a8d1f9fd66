#include "service/core/guid.h"

#include <array>

#include <openssl/rand.h>

#include "service/core/crypto_util.h"
#include "service/core/encoding.h"

namespace ostrel {

std::string NewGuid() {
  std::string guid = NewCompactGuid();
  for (const int position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
  return guid;
}

std::string NewCompactGuid() {
  std::array<std::uint8_t, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw CryptoError("no randomness is available");
  // The version and variant bits of a random UUID.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  return ToHex(bytes);
}

}  // namespace ostrel
