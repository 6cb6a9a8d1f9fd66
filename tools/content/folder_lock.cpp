#include "tools/content/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ostrel::content {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), folder.string());
  // Where a file system has no locks, work may be done twice; every write is still atomic.
  flock(_descriptor, LOCK_EX);
}

FolderLock::~FolderLock() {
  close(_descriptor);
}

}  // namespace ostrel::content
