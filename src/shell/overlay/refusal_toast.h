// A request that the server may refuse with a code of its own, which ends it without an error
// popup. Then the player is told why, in the server's words or in the caller's when it gave none,
// and nothing on screen changes.
#pragma once

#include <memory>
#include <string>

#include "data/api/appli_request.h"

namespace ostrel {

inline constexpr char kChangeRefused[] = "変更できませんでした";

// Shows the refusal of the request whose result this is.
void TellRefusal(const ResponseCommonData& result, const std::string& fallback);

// The answer, empty when it had no body, or null when the server refused.
template <class Request>
Task<std::shared_ptr<typename Request::Answer>> PostTellingRefusal(
    typename Request::Body body, std::string fallback = kChangeRefused) {
  using Answer = typename Request::Answer;
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  std::shared_ptr<Answer> answer = co_await request->Post();
  if (!request->ok) {
    TellRefusal(request->GetResultCommon(), fallback);
    co_return nullptr;
  }
  co_return answer ? answer : std::make_shared<Answer>();
}

}  // namespace ostrel
