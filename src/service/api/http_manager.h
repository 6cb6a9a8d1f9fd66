// The state of the connection to the game server: its address, its keys and its clock.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "service/core/vyn_enum.h"
#include "service/core/vyn_service_error_delegate.h"

namespace ostrel {

class AppliWebRequestClient;
struct ResponseCommonData;

class HttpManager : public Singleton<HttpManager> {
 public:
  void Init(std::string baseUrl, std::string publicKey);
  const std::string& GetBaseUrl() const { return _baseUrl; }

  std::shared_ptr<AppliWebRequestClient> CreateWebRequestClient(
      std::string url, VynEnum::HttpRequestType requestType) const;

  // Reports a failed exchange; the player's choice is to go to `answer`.
  void NetworkErrorAction(const AppliWebRequestClient& requestClient,
                          VynServiceErrorDelegate::ApiErrorOperationDelegate answer) const;
  // Passes the player's choice to the waiting request that failed last, whose popup is on top.
  void NetworkErrorOperationAction(VynEnum::HttpErrorOperationType operationType) const;

  // The second half followed by the first; an odd last character is dropped.
  static std::string CreateCryptKey(std::string_view baseKey);
  // With an empty key these two leave the data as it is.
  static Bytes EncryptData(ByteView data, std::string_view key);
  static Bytes DecryptData(ByteView data, std::string_view key);
  static Bytes DecryptData(ByteView data, std::string_view ivSeed, std::string_view keySeed);

  // The server's universal time; the device's own until the first successful reply.
  static Time::WallTime GetServerTime();
  // Sets the clock by the reply; throws FormatError when its time is unreadable.
  static void ApiSuccessCommonDataAction(const ResponseCommonData& responseCommonData);

  // Signs every request; empty until a session has been created.
  std::string sessionKey;
  std::string xmlPublicKey;
  static inline std::function<void(const ResponseCommonData&)> callBackCommonDataAction;

 private:
  std::string _baseUrl;
  // The device's clock minus the server's.
  std::chrono::milliseconds _diff{};
};

}  // namespace ostrel
