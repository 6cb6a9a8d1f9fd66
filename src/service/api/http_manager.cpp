/*
 * Creates the clients for exchanges with the game server, passes failures and the player's choices
 * to the error delegates, enciphers data, and keeps the server's clock. `EncryptData` and the
 * `DecryptData` that takes one key share a cipher cached per thread, while the overload with two
 * seeds goes past that cache. `ApiSuccessCommonDataAction` stores an offset taken from a reply's
 * time, and `GetServerTime` subtracts it from the device's clock.
 */
#include "service/api/http_manager.h"

#include <optional>
#include <utility>

#include "engine/net/web_request.h"
#include "engine/text/format_error.h"
#include "service/api/api_records.h"
#include "service/api/request_client.h"
#include "service/core/crypto_util.h"
#include "service/core/date_time_util.h"

namespace ostrel {
namespace {

// Every request and answer is enciphered under the device's key, so the IV and the key that the
// cipher hashes out of it are made once and kept until the key changes.
struct DeviceCipher {
  std::string baseKey;
  CryptoUtil::AesIv iv{};
  CryptoUtil::AesKey key{};
};

// The reference points into the calling thread's own cache, so no lock is needed, but the next
// call with another key on that thread overwrites what it refers to. The IV comes from the key as
// given, the AES key from its swapped halves.
const DeviceCipher& CipherOf(std::string_view baseKey) {
  thread_local std::optional<DeviceCipher> cipher;
  if (!cipher || cipher->baseKey != baseKey) {
    cipher = DeviceCipher{.baseKey = std::string(baseKey),
                          .iv = CryptoUtil::AesIvOf(baseKey),
                          .key = CryptoUtil::AesKeyOf(HttpManager::CreateCryptKey(baseKey))};
  }
  return *cipher;
}

}  // namespace

void HttpManager::Init(std::string baseUrl, std::string publicKey) {
  _baseUrl = std::move(baseUrl);
  xmlPublicKey = std::move(publicKey);
}

std::shared_ptr<AppliWebRequestClient> HttpManager::CreateWebRequestClient(
    std::string url, VynEnum::HttpRequestType requestType) const {
  return std::make_shared<AppliWebRequestClient>(std::move(url), requestType);
}

void HttpManager::NetworkErrorAction(
    const AppliWebRequestClient& requestClient,
    VynServiceErrorDelegate::ApiErrorOperationDelegate answer) const {
  VynServiceErrorDelegate::InvokeApiErrorDelegate(
      {.isNetworkError = true,
       .webRequest = requestClient.webRequest,
       .errorMessage = requestClient.webRequest->Error(),
       .answer = std::move(answer)});
}

void HttpManager::NetworkErrorOperationAction(VynEnum::HttpErrorOperationType operationType) const {
  VynServiceErrorDelegate::InvokeApiErrorOperationDelegate(operationType);
}

// "abcdefg" has a half of 3 and gives "defabc"; a single character gives an empty string.
std::string HttpManager::CreateCryptKey(std::string_view baseKey) {
  const std::size_t half = baseKey.size() / 2;
  return std::string(baseKey.substr(half, half)).append(baseKey.substr(0, half));
}

Bytes HttpManager::EncryptData(ByteView data, std::string_view key) {
  if (key.empty()) return {data.begin(), data.end()};
  const DeviceCipher& cipher = CipherOf(key);
  return CryptoUtil::AESEncrypt(AsText(data), cipher.iv, cipher.key);
}

Bytes HttpManager::DecryptData(ByteView data, std::string_view key) {
  if (key.empty()) return {data.begin(), data.end()};
  const DeviceCipher& cipher = CipherOf(key);
  return ToBytes(CryptoUtil::AESDecrypt(data, cipher.iv, cipher.key));
}

// `keySeed` is used as it stands here: a caller that needs the halves swapped does that first.
Bytes HttpManager::DecryptData(ByteView data, std::string_view ivSeed, std::string_view keySeed) {
  return ToBytes(CryptoUtil::AESDecrypt(data, ivSeed, keySeed));
}

Time::WallTime HttpManager::GetServerTime() {
  return Time::UtcNow() - instance()._diff;
}

void HttpManager::ApiSuccessCommonDataAction(const ResponseCommonData& responseCommonData) {
  const auto serverTime = ParseDate(responseCommonData.t, DateTimeUtil::kWireFormat);
  if (!serverTime) throw FormatError("the reply's time is unreadable: " + responseCommonData.t);
  // Reached only with a readable time, so a bad reply keeps the old offset. With the device at
  // 12:00:05 and a reply of 12:00:00 the offset is 5 s. It is set before the callback, which can
  // therefore already ask for the new server time.
  instance()._diff = Time::UtcNow() - *serverTime;
  if (callBackCommonDataAction) callBackCommonDataAction(responseCommonData);
}

}  // namespace ostrel
