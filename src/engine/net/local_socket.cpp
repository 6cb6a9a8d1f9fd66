/*
 * Binds and connects Unix sockets by path, and reads the numbers of sockets that the kernel has
 * named. `Bind` and `Connect` share `WithAddress`, which keeps a `ShortName`, and with it any
 * folder descriptor, alive until the system call has returned. Failures come back as -1 with
 * errno, which the clean-up takes care to leave as it was.
 */
#include "engine/net/local_socket.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ostrel::LocalSocket {
namespace {

// One byte is kept for the closing zero.
constexpr std::size_t kMostPathBytes = sizeof(sockaddr_un::sun_path) - 1;

// Runs `use` with an address for `path`, through the folder's descriptor when it is too long.
template <class Use>
int WithAddress(const std::filesystem::path& path, Use use) {
  const ShortName name(path);
  // The constructor of `ShortName` has left errno for the caller.
  if (name.Name().empty()) return -1;
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // The address starts out zeroed, so the byte after the name already ends it.
  std::memcpy(address.sun_path, name.Name().data(), name.Name().size());
  return use(reinterpret_cast<const sockaddr*>(&address),
             static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.Name().size() + 1));
}

}  // namespace

// Ends in one of three ways: the path itself, a name through `_folder`, or an empty name that
// stands for failure.
ShortName::ShortName(const std::filesystem::path& path) : _name(path.string()) {
  if (_name.size() <= kMostPathBytes) return;
  _name.clear();
  // O_PATH gives a descriptor that serves for looking up names, without needing the right to read
  // the folder.
  _folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (_folder < 0) return;
  // With descriptor 7 and a file game.sock this gives /proc/self/fd/7/game.sock, however deep the
  // folder lies. A very long file name can still be too much.
  std::string name = fmt::format("/proc/self/fd/{}/{}", _folder, path.filename().string());
  if (name.size() > kMostPathBytes) {
    errno = ENAMETOOLONG;
  } else {
    _name = std::move(name);
  }
}

ShortName::~ShortName() {
  if (_folder >= 0) {
    // This runs after bind or connect has set errno, and close could overwrite it before the
    // caller looks.
    const int error = errno;
    ::close(_folder);
    errno = error;
  }
}

int Open() {
  // Non-blocking, so a connect to a server with a full queue fails at once with EAGAIN instead of
  // waiting.
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

int Bind(int socket, const std::filesystem::path& path) {
  return WithAddress(path, [socket](const sockaddr* address, socklen_t length) {
    return ::bind(socket, address, length);
  });
}

int Connect(int socket, const std::filesystem::path& path) {
  return WithAddress(path, [socket](const sockaddr* address, socklen_t length) {
    return ::connect(socket, address, length);
  });
}

int TakeOwnName(int socket) {
  const sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // A bare family asks the kernel for a name of its own.
  return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address.sun_family);
}

int NumberOf(int socket, bool isPeer) {
  sockaddr_un address{};
  socklen_t length = sizeof address;
  const int got = isPeer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  // The clamp keeps the unsigned subtraction from wrapping. A socket without a name reports no
  // path bytes, and so ends up with 0.
  const std::size_t nameBytes =
      length - std::min<socklen_t>(length, offsetof(sockaddr_un, sun_path));
  // Such a name begins with a zero byte, and goes on in hex digits.
  if (got != 0 || address.sun_family != AF_UNIX || nameBytes < 2 || address.sun_path[0] != '\0') {
    return 0;
  }
  int number = 0;
  const char* digits = address.sun_path + 1;
  const auto [end, error] = std::from_chars(digits, address.sun_path + nameBytes, number, 16);
  // The whole rest must be hex digits: a zero byte followed by 0001f gives 31, while a name with
  // anything else in it gives 0.
  return error == std::errc() && end == address.sun_path + nameBytes ? number : 0;
}

}  // namespace ostrel::LocalSocket
