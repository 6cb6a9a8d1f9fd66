// How a handler says no. Throwing one undoes all that the request has changed; the reply carries
// the result code and no body.
#pragma once

#include <stdexcept>
#include <string>

namespace ostrel::server {

// The hundred-thousands digit tells the client what to do. Codes from 600000 to 699999 belong to
// the features, whose screens handle them.
namespace ResultCode {
// The player closes a popup and stays on the page.
inline constexpr int kBadRequest = 100001;
inline constexpr int kNotEnough = 100002;
// The player is led back to the title.
inline constexpr int kServerFault = 300001;
// The server's file of players is damaged: no wait mends it, and the client says what does.
inline constexpr int kDamagedData = 300002;
inline constexpr int kUnknownPlayer = 500001;
inline constexpr int kBadAuthorization = 500002;
inline constexpr int kBadSignature = 500003;
// The player has been taken over by another device, which holds the keys now.
inline constexpr int kTakenOver = 500004;
}  // namespace ResultCode

class Refusal : public std::runtime_error {
 public:
  Refusal(int code, const std::string& reason) : std::runtime_error(reason), _code(code) {}

  int Code() const { return _code; }

 private:
  int _code;
};

inline void Require(bool condition, const char* reason, int code = ResultCode::kBadRequest) {
  if (!condition) throw Refusal(code, reason);
}

}  // namespace ostrel::server
