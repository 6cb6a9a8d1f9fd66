#include "service/api/http_manager.h"

#include <utility>

#include "engine/net/web_request.h"
#include "engine/text/format_error.h"
#include "service/api/api_records.h"
#include "service/api/request_client.h"
#include "service/core/crypto_util.h"
#include "service/core/date_time_util.h"

namespace ostrel {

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

std::string HttpManager::CreateCryptKey(std::string_view baseKey) {
  const std::size_t half = baseKey.size() / 2;
  return std::string(baseKey.substr(half, half)).append(baseKey.substr(0, half));
}

Bytes HttpManager::EncryptData(ByteView data, std::string_view key) {
  if (key.empty()) return {data.begin(), data.end()};
  return CryptoUtil::AESEncrypt(data, key, CreateCryptKey(key));
}

Bytes HttpManager::DecryptData(ByteView data, std::string_view key) {
  if (key.empty()) return {data.begin(), data.end()};
  return DecryptData(data, key, CreateCryptKey(key));
}

Bytes HttpManager::DecryptData(ByteView data, std::string_view ivSeed, std::string_view keySeed) {
  return ToBytes(CryptoUtil::AESDecrypt(data, ivSeed, keySeed));
}

Time::WallTime HttpManager::GetServerTime() {
  return Time::UtcNow() - instance()._diff;
}

void HttpManager::ApiSuccessCommonDataAction(const ResponseCommonData& responseCommonData) {
  const auto serverTime = ParseDate(responseCommonData.t, DateTimeUtil::kWireFormat);
  if (!serverTime) throw FormatError("the reply's time is unreadable: " + responseCommonData.t);
  instance()._diff = Time::UtcNow() - *serverTime;
  if (callBackCommonDataAction) callBackCommonDataAction(responseCommonData);
}

}  // namespace ostrel
