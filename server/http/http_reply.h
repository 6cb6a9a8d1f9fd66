// What the server answers to one HTTP request.
#pragma once

#include <string>

namespace ostrel::server {

namespace HttpStatus {
inline constexpr int kOk = 200;
inline constexpr int kFound = 302;
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kPayloadTooLarge = 413;
// Addressed to another host.
inline constexpr int kMisdirected = 421;
inline constexpr int kServerError = 500;
}  // namespace HttpStatus

struct HttpReply {
  int status = HttpStatus::kOk;
  std::string body;
  std::string contentType = "text/plain";
  // Where a redirect leads, sent as its "Location".
  std::string location;

  static HttpReply NotFound() { return {HttpStatus::kNotFound, "not found"}; }
};

}  // namespace ostrel::server
