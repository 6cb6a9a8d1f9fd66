/*
 * Proves over a connected socket that the other end holds the shared key, before any request uses
 * that connection. `Require` registers the check with `WebRequest`, and `IsProven` carries it out:
 * it sends a random challenge, reads one line back and compares it with the HMAC it computes
 * itself. Sending and receiving share one deadline, so a slow send leaves less time for the
 * answer.
 */
#include "service/api/server_proof.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/net/web_request.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"

namespace ostrel::ServerProof {
namespace {

using Clock = std::chrono::steady_clock;

// The answer line: its word, 64 hex digits and its end.
constexpr std::size_t kMostAnswerBytes = 128;

bool SendAll(int socket, std::string_view bytes, Clock::time_point until) {
  while (!bytes.empty()) {
    // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return, where SIGPIPE could end the process.
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
    // The remaining time is worked out anew before each wait, so many short waits cannot add up
    // past the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    pollfd entry{.fd = socket, .events = POLLOUT, .revents = 0};
    if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) return false;
  }
  return true;
}

// The answer's line, without its end; empty when none came in time. Nothing past the line is
// read, since the answer to the request follows on the same connection.
std::string ReceiveLine(int socket, Clock::time_point until) {
  std::string line;
  while (line.size() < kMostAnswerBytes) {
    char byte = 0;
    // One byte at a time, since a larger read could swallow the start of the reply that follows.
    const ssize_t received = ::recv(socket, &byte, 1, MSG_DONTWAIT);
    if (received == 0) return {};
    if (received > 0) {
      if (byte == '\n') return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
      line += byte;
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return {};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) return {};
  }
  // The limit was reached without a line end. A real answer has 6 characters of word and 64 of
  // proof, well below 128.
  return {};
}

}  // namespace

std::string NewKey() {
  return ToHex(CryptoUtil::SecureRandomBytes(kKeyDigits / 2));
}

bool IsKey(std::string_view key) {
  return key.size() == kKeyDigits && std::ranges::all_of(key, [](char digit) {
           return std::isxdigit(static_cast<unsigned char>(digit));
         });
}

// The key's hex text itself is the HMAC key, not the bytes it encodes, so both sides must hold it
// in the same letter case.
std::string Of(std::string_view key, std::string_view challenge) {
  return ToHex(CryptoUtil::HMACSHA256(AsBytes(key), AsBytes(challenge)));
}

bool IsProven(int socket, std::string_view key) {
  if (!IsKey(key)) return false;
  const auto until = Clock::now() + std::chrono::milliseconds(kPatienceMilliseconds);
  // A fresh challenge for each connection keeps an answer recorded on an earlier one from fitting.
  const std::string challenge = ToHex(CryptoUtil::SecureRandomBytes(kChallengeDigits / 2));
  if (!SendAll(socket, fmt::format("{}{}\r\n", kAsk, challenge), until)) return false;
  const std::string line = ReceiveLine(socket, until);
  const std::string wanted = fmt::format("{}{}", kAnswer, Of(key, challenge));
  // The sizes must match first, because the comparison reads `wanted.size()` bytes from both. Its
  // duration does not tell how many leading bytes were right.
  return line.size() == wanted.size() &&
         CRYPTO_memcmp(line.data(), wanted.data(), wanted.size()) == 0;
}

void Require(std::string origin, std::filesystem::path socket, std::string key) {
  WebRequest::RouteThrough(
      std::move(origin), std::move(socket),
      [key = std::move(key)](int connection) { return IsProven(connection, key); });
}

}  // namespace ostrel::ServerProof
