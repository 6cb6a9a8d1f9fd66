// Unix sockets at any path. An address holds at most 107 bytes of path, and a data folder may lie
// deeper than that: a longer path is reached through the folder's descriptor, whose name under
// /proc is short, so that nothing has to change folder or lie anywhere else.
#pragma once

#include <filesystem>
#include <string>

namespace ostrel::LocalSocket {

// A name of the socket at `path` that fits an address, good for as long as this lives: the path
// itself when it is short enough, or else its name under the folder's descriptor. Empty when the
// folder cannot be opened, with errno set.
class ShortName {
 public:
  explicit ShortName(const std::filesystem::path& path);
  ShortName(const ShortName&) = delete;
  ShortName& operator=(const ShortName&) = delete;
  ~ShortName();

  const std::string& Name() const { return _name; }

 private:
  int _folder = -1;
  std::string _name;
};

// A new stream socket, unconnected, non-blocking and closed on exec; -1 with errno on failure.
int Open();
// As bind(2) and connect(2), for a socket of `Open`; 0 or -1 with errno. A path whose folder
// cannot be opened fails as connect(2) to it would.
int Bind(int socket, const std::filesystem::path& path);
int Connect(int socket, const std::filesystem::path& path);
// Gives the socket a name of the kernel's choosing, which no file holds and which the other end
// sees as its peer's: a connection's own number, as a port is over TCP.
int TakeOwnName(int socket);
// The number in the name that `TakeOwnName` gave this end (`isPeer` false) or the other; 0 when
// it has none.
int NumberOf(int socket, bool isPeer);

}  // namespace ostrel::LocalSocket
