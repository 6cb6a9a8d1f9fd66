#include "server/state/regular_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/os/file_fault.h"
#include "engine/os/files.h"

namespace ostrel::server {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
  }

  int Get() const { return _descriptor; }

 private:
  int _descriptor;
};

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view why) {
  throw FileError(fmt::format("cannot read {}: {}", file.string(), why));
}

}  // namespace

bool IsRegularFile(const std::filesystem::path& file) {
  struct stat status{};
  return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes) {
  BeginFileOperation("read", file);
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (descriptor.Get() < 0) Fail(file, std::strerror(errno));
  // What was opened is judged, not what the name led to a moment before.
  struct stat status{};
  if (::fstat(descriptor.Get(), &status) != 0) Fail(file, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) Fail(file, "it is not a regular file");
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > mostBytes) Fail(file, fmt::format("it is longer than {} bytes", mostBytes));

  // Room for one byte more than it said shows a file that grows while it is read.
  std::string content(size + 1, '\0');
  std::size_t length = 0;
  while (true) {
    if (length == content.size()) {
      if (length > mostBytes) Fail(file, fmt::format("it is longer than {} bytes", mostBytes));
      content.resize(std::min(length * 2, mostBytes + 1));
    }
    const ssize_t read = ::read(descriptor.Get(), content.data() + length, content.size() - length);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) Fail(file, std::strerror(errno));
    if (read == 0) break;
    length += static_cast<std::size_t>(read);
  }
  content.resize(length);
  return content;
}

}  // namespace ostrel::server
