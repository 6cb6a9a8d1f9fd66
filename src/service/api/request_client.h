// One exchange with the game server. A resend takes a new client.
#pragma once

#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/task.h"
#include "service/core/vyn_enum.h"

namespace ostrel {

class WebRequest;

class BaseRequestClient : public Object {
 public:
  virtual void PrepareWebRequest(Bytes postDataBytes) = 0;
  virtual void AddHttpHeader() = 0;
  virtual void Dispose() = 0;
  // An HTTP error status, a failed connection or a time-out.
  virtual bool IsNetworkError() const = 0;
  // Yields the answer's bytes whatever the outcome; ask `IsNetworkError` next.
  virtual Task<Bytes> ExecuteRequestToGetTask() = 0;
};

class AppliWebRequestClient : public BaseRequestClient {
 public:
  // In seconds.
  static constexpr int TIME_OUT = 3;

  AppliWebRequestClient(std::string url, VynEnum::HttpRequestType requestType);

  void PrepareWebRequest(Bytes postDataBytes) override;
  void AddHttpHeader() override;
  void Dispose() override;
  bool IsNetworkError() const override;
  Task<Bytes> ExecuteRequestToGetTask() override;

  const VynEnum::HttpRequestType requestType;
  const std::shared_ptr<WebRequest> webRequest;
};

}  // namespace ostrel
