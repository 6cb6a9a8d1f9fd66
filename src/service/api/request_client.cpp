/*
 * Wraps one web request: the upload and header are set first, then `ExecuteRequestToGetTask` sends
 * it, and `IsNetworkError` reads the result it left.
 */
#include "service/api/request_client.h"

#include <utility>

#include "engine/net/web_request.h"

namespace ostrel {

// Every type other than POST becomes a GET.
AppliWebRequestClient::AppliWebRequestClient(std::string url, VynEnum::HttpRequestType requestType)
    : requestType(requestType),
      webRequest(requestType == VynEnum::HttpRequestType::POST ? WebRequest::Post(std::move(url))
                                                               : WebRequest::Get(std::move(url))) {}

void AppliWebRequestClient::PrepareWebRequest(Bytes postDataBytes) {
  webRequest->SetUpload(std::move(postDataBytes));
}

void AppliWebRequestClient::AddHttpHeader() {
  webRequest->SetHeader("Content-Type", "text/plain");
}

void AppliWebRequestClient::Dispose() {
  webRequest->Abort();
}

bool AppliWebRequestClient::IsNetworkError() const {
  return webRequest->Result() == WebResult::kHttpError ||
         webRequest->Result() == WebResult::kConnectionError;
}

// The client must stay alive until this finishes, because the body is read from `webRequest` after
// the wait.
Task<Bytes> AppliWebRequestClient::ExecuteRequestToGetTask() {
  webRequest->SetTimeout(TIME_OUT);
  co_await webRequest->Send();
  co_return webRequest->Body();
}

}  // namespace ostrel
