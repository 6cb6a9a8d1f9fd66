#include "server/state/regular_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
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

std::string ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes, Links links) {
  BeginFileOperation("read", file);
  struct stat status{};
  if (links == Links::kRefused && ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    Fail(file, "it is a link, and the server reads only files of its own there");
  }
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  const int noLinks = links == Links::kRefused ? O_NOFOLLOW : 0;
  const Descriptor descriptor(
      ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | noLinks));
  if (descriptor.Get() < 0) Fail(file, std::strerror(errno));
  // What was opened is judged, not what the name led to a moment before.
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

bool SetAside(const std::filesystem::path& file) {
  constexpr int kMostSetAside = 100;
  for (int count = 1; count <= kMostSetAside; ++count) {
    std::filesystem::path aside = file;
    aside += count == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", count);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
      RenameFile(file, aside);
      return true;
    }
  }
  return false;
}

std::optional<std::string> ReadKeptFile(const std::filesystem::path& file, std::string_view what,
                                        const std::function<bool(std::string_view)>& isSound) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;
  std::string why;
  try {
    std::string content = ReadRegularFile(file, kMostKeptFileBytes, Links::kRefused);
    if (isSound(content)) return content;
    why = fmt::format("{} holds no {}", file.string(), what);
  } catch (const FileError& failure) {
    why = failure.what();
  }
  if (!SetAside(file)) {
    throw FileError(fmt::format("{}, and there is no place left to set it aside: remove it, and "
                                "the server makes a new one",
                                why),
                    file);
  }
  ReportWarning(
      fmt::format("{}; it is set aside as {}.damaged (or the next free number), and a "
                  "new {} is made",
                  why, file.filename().string(), what));
  return std::nullopt;
}

void CreateDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
  if (std::filesystem::is_symlink(status)) {
    throw FileError(fmt::format("{} is a link, and the server keeps its players and keys only in a "
                                "folder of its own: put a folder in its place",
                                folder.string()),
                    folder, FileError::Cause::kNotOwn);
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    throw FileError(fmt::format("{} is not a folder, and the server keeps its players and keys in "
                                "a folder there: move what is there away",
                                folder.string()),
                    folder, FileError::Cause::kNotOwn);
  }
  CreateFolders(folder, FileAccess::kOwnerOnly);
}

}  // namespace ostrel::server
