// Ways in which a test can make the server fail:
//
//   server.Inject("user/info", Fault::ResultCode(700001, "メンテナンス中です"));
//   server.Inject("/Android/", Fault::Cut().After(3).Times(2));
#pragma once

#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel::server {

struct Fault {
  enum class Kind { kResultCode, kHttpStatus, kAnswer, kRedirect, kDelay, kTrickle, kCut, kDamage };

  // These three answer in place of the handler, so the request is not applied.
  static Fault ResultCode(int code, std::string text = {}) {
    return {Kind::kResultCode, code, std::move(text)};
  }
  static Fault HttpStatus(int status) { return {Kind::kHttpStatus, status}; }
  // Exactly these bytes, with status 200.
  static Fault Answer(std::string bytes) {
    return {.kind = Kind::kAnswer, .text = std::move(bytes)};
  }
  // A redirect to that address, which may be one that no client should follow.
  static Fault Redirect(std::string url) {
    return {.kind = Kind::kRedirect, .text = std::move(url)};
  }

  // These spoil the answer on its way, after the request has been applied.
  // Half of it is sent, and the rest that many seconds later by the engine's clock.
  static Fault Delay(double seconds) { return {.kind = Kind::kDelay, .seconds = seconds}; }
  // The rest does not come within any time-out.
  static Fault Stall() { return Delay(24 * 60 * 60); }
  // The whole answer comes a byte at a time, that many seconds apart: it never stalls for long,
  // and yet takes for ever.
  static Fault Trickle(double secondsPerByte) {
    return {.kind = Kind::kTrickle, .seconds = secondsPerByte};
  }
  // The connection closes half way.
  static Fault Cut() { return {Kind::kCut}; }
  // A byte in the middle is wrong.
  static Fault Damage() { return {Kind::kDamage}; }

  // Lets that many matching requests pass first.
  Fault After(int requests) const;
  // A fault strikes once unless told otherwise.
  Fault Times(int requests) const;
  Fault Always() const { return Times(std::numeric_limits<int>::max()); }

  Kind kind = Kind::kCut;
  int code = 0;
  std::string text;
  double seconds = 0;
  int passesLeft = 0;
  int strikesLeft = 1;
};

// The faults that are still to strike. Any thread may use it.
class FaultPlan {
 public:
  void Add(std::string pathPart, Fault fault);
  void Clear();
  bool IsEmpty() const;

  // Counts a request against the oldest fault that matches it.
  std::optional<Fault> Take(std::string_view path);

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<std::string, Fault>> _faults;
};

}  // namespace ostrel::server
