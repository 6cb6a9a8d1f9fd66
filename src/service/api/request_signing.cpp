/*
 * Computes a request's two proofs as HMAC-SHA1 in Base64, each with the secret as the key and the
 * public text as the message.
 */
#include "service/api/request_signing.h"

#include <fmt/format.h>

#include "service/core/crypto_util.h"
#include "service/core/encoding.h"

namespace ostrel {

std::string MakeAuthorization(std::string_view playerId, std::string_view commonKey) {
  return ToBase64(CryptoUtil::HMACSHA1(AsBytes(commonKey), AsBytes(playerId)));
}

std::string MakeSignature(std::string_view apiName, std::string_view requestId,
                          std::string_view sessionKey) {
  // For "user/info" and "42" the signed text is "user/info-42".
  const std::string signedText = fmt::format("{}-{}", apiName, requestId);
  return ToBase64(CryptoUtil::HMACSHA1(AsBytes(sessionKey), AsBytes(signedText)));
}

}  // namespace ostrel
