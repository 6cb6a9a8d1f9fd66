// Sends one growth of a card. The server may refuse it with a result of its own, which the card
// screens answer by showing its text and going on as before: no effect, nothing charged. An error
// whose popup only closes ends the request without a reply, and the player stays on the screen, so
// that counts as a refusal too, already explained by the popup.
#pragma once

#include <memory>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace ostrel {

// Shows why the server refused, or a general word when it gave no reason.
void ShowGrowthRefusal(const std::string& reason);

// Holds the in-app banners back from a growth's request to the end of its celebration. A tab may
// be left before that end comes, so its OnDestroy lets them go as well.
class GrowthBannerPause {
 public:
  void Begin();
  // Does nothing unless begun.
  void End();

 private:
  bool _isPaused = false;
};

// True when the card has grown. The stores hold the new card and items by then.
template <class Request>
Task<bool> PostCardGrowth(typename Request::Body body) {
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  try {
    co_await request->Post();
  } catch (const Cancelled&) {
    co_return false;
  }
  if (!request->ok) ShowGrowthRefusal(request->GetResultCommon().ed);
  co_return request->ok;
}

}  // namespace ostrel
