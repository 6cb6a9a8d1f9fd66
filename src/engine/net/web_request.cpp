/*
 * Keeps the state of one web request, while a Transfer that NetworkSystem starts carries out the
 * exchange. Send hands over _setup and _outcome, which the transfer uses until it is closed, and
 * the request holds it only weakly. Everything waits on _outcome.result: once it is no longer
 * kInProgress the request is done, and Abort changes nothing more. A single process-wide route can
 * send one origin through a local socket.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/net/network_system.h"
#include "engine/net/transfer.h"

namespace ostrel {

namespace {

LocalRoute& Routed() {
  static LocalRoute route;
  return route;
}

}  // namespace

const LocalRoute* RouteFor(std::string_view url) {
  const LocalRoute& route = Routed();
  if (route.origin.empty() || !url.starts_with(route.origin)) return nullptr;
  const std::string_view rest = url.substr(route.origin.size());
  return rest.empty() || rest.starts_with('/') || rest.starts_with('?') ? &route : nullptr;
}

// Trailing slashes go because RouteFor expects the slash in what follows the origin. A second call
// replaces the first route.
void WebRequest::RouteThrough(std::string origin, std::filesystem::path socket, PeerCheck check) {
  while (origin.ends_with('/')) origin.pop_back();
  Routed() = {.origin = std::move(origin), .socket = std::move(socket), .check = std::move(check)};
}

double WebRequest::VirtualWaitMilliseconds() {
  return NetworkSystem::VirtualWaitMilliseconds();
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(Setup{.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url) {
  return std::make_shared<WebRequest>(Setup{.url = std::move(url), .isPost = true});
}

WebRequest::WebRequest(Setup setup) : _setup(std::move(setup)) {}

WebRequest::~WebRequest() {
  Abort();
}

void WebRequest::SetTimeout(double seconds) {
  _setup.timeoutSeconds =
      seconds > 0 ? std::min(seconds, kLongestTimeoutSeconds) : kDefaultTimeoutSeconds;
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
  _setup.headers.push_back(fmt::format("{}: {}", name, value));
}

Task<> WebRequest::Send(CancellationToken token) {
  if (std::exchange(_isSent, true)) throw std::logic_error("a web request is sent only once");
  token.ThrowIfCancelled();
  // A request aborted before it was sent is done already, so no transfer starts for it.
  if (!IsDone()) _transfer = GetSystem<NetworkSystem>().Start(_setup, _outcome);
  // This runs however the coroutine ends. After an ordinary end Abort finds the request done and
  // returns at once.
  const ScopeExit abortWhenCancelled([this] { Abort(); });

  const auto sentIn = Time::FrameCount();
  co_await WaitUntil([&] { return IsDone() && Time::FrameCount() > sentIn; }, token);
}

void WebRequest::Abort() {
  if (IsDone()) return;
  _outcome.result = WebResult::kConnectionError;
  _outcome.error = "Request aborted";
  if (const auto transfer = _transfer.lock()) transfer->Close();
}

}  // namespace ostrel
