#include "engine/os/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/os/files.h"

namespace ostrel {
namespace {

// The holder writes its process id into the file; a few bytes say it.
std::string HolderOf(int descriptor) {
  char text[32] = {};
  const ssize_t length = ::pread(descriptor, text, sizeof text - 1, 0);
  std::string holder(text, length > 0 ? static_cast<std::size_t>(length) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder, std::string holder)
    : FileError(
          fmt::format("{} is in use by another game{}: close that one first, or start this "
                      "one on a data folder of its own",
                      folder.string(), holder.empty() ? "" : fmt::format(" (process {})", holder)),
          folder / FolderLock::kFileName),
      _folder(folder),
      _holder(std::move(holder)) {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // A link there is never followed: it may lead to anybody's file.
  _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (_descriptor < 0) {
    const int error = errno;
    throw FileError(fmt::format("cannot open {}: {}", file.string(), std::strerror(error)), file,
                    FileError::CauseOf(error));
  }
  if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = error == EWOULDBLOCK ? HolderOf(_descriptor) : std::string();
    ::close(std::exchange(_descriptor, -1));
    if (error != EWOULDBLOCK) {
      throw FileError(fmt::format("cannot lock {}: {}", file.string(), std::strerror(error)), file,
                      FileError::CauseOf(error));
    }
    throw FolderInUse(folder, holder);
  }
  // Without it the lock holds all the same; only a second game could not say who has the folder.
  const std::string self = fmt::format("{}\n", ::getpid());
  [[maybe_unused]] const bool isNamed =
      ::ftruncate(_descriptor, 0) == 0 &&
      ::pwrite(_descriptor, self.data(), self.size(), 0) == static_cast<ssize_t>(self.size());
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace ostrel
