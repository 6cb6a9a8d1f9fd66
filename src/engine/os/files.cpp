#include "engine/os/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/os/file_fault.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()));
}

// Runs one of the standard library's operations that report through an error code.
template <class Operation>
void Perform(std::string_view verb, const fs::path& path, Operation operation) {
  BeginFileOperation(verb, path);
  std::error_code error;
  operation(error);
  if (error) Fail(verb, path, error);
}

template <class Container>
Container ReadWhole(const fs::path& file) {
  BeginFileOperation("read", file);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"),
                                                               &std::fclose);
  if (!stream) Fail("read", file);

  // The size is only a hint: the system's own files report none.
  constexpr std::size_t kSlack = 512;
  std::error_code error;
  const auto expected = fs::file_size(file, error);
  Container content((error ? 0 : expected) + kSlack, 0);
  std::size_t length = 0;
  while (true) {
    length += std::fread(content.data() + length, 1, content.size() - length, stream.get());
    if (length < content.size()) break;
    content.resize(length * 2);
  }
  if (std::ferror(stream.get())) Fail("read", file);
  content.resize(length);
  return content;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<unsigned> serial = 0;
  return fmt::format("{}.{}-{}{}", file.string(), ::getpid(), serial++, kTemporarySuffix);
}

}  // namespace

bool FileExists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool FolderExists(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

std::int64_t FileSize(const fs::path& file) {
  std::uintmax_t size = 0;
  Perform("measure", file, [&](std::error_code& error) { size = fs::file_size(file, error); });
  return static_cast<std::int64_t>(size);
}

std::vector<std::string> ListFilesBelow(const fs::path& folder) {
  if (!FolderExists(folder)) return {};
  BeginFileOperation("list", folder);
  const std::size_t prefixLength = (folder / "").native().size();
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code hasVanished;
    if (entry->is_regular_file(hasVanished)) {
      files.push_back(entry->path().native().substr(prefixLength));
    }
  }
  if (error) Fail("list", folder, error);
  return files;
}

Bytes ReadFile(const fs::path& file) {
  return ReadWhole<Bytes>(file);
}

std::string ReadTextFile(const fs::path& file) {
  return ReadWhole<std::string>(file);
}

void ReplaceFile(const fs::path& file, ByteView content, FileAccess access) {
  FileReplacement replacement(file, access);
  replacement.Append(content);
  replacement.Commit();
}

void RenameFile(const fs::path& from, const fs::path& to) {
  Perform("replace", to, [&](std::error_code& error) { fs::rename(from, to, error); });
}

void CreateFolders(const fs::path& folder) {
  if (FolderExists(folder)) return;
  Perform("create", folder, [&](std::error_code& error) { fs::create_directories(folder, error); });
}

void KeepToOwner(const fs::path& folder) {
  CreateFolders(folder);
  constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
  std::error_code error;
  fs::permissions(folder, kOthers, fs::perm_options::remove, error);
  if (error) Fail("protect", folder, error);
  // Links are not followed: what they point at is not the folder's to change.
  for (fs::recursive_directory_iterator
           entry(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    const fs::file_status status = entry->symlink_status(error);
    if (!error && !fs::is_symlink(status) && (status.permissions() & kOthers) != fs::perms::none) {
      fs::permissions(entry->path(), kOthers, fs::perm_options::remove, error);
    }
    error.clear();
  }
}

bool CreateFoldersInPlace(const fs::path& top, const fs::path& folder) {
  bool hasRemoved = false;
  fs::path place = top;
  for (const fs::path& part : folder.lexically_relative(top)) {
    place /= part;
    std::error_code error;
    const fs::file_status status = fs::status(place, error);
    const bool isInTheWay = fs::exists(status) ? !fs::is_directory(status)
                                               : fs::is_symlink(fs::symlink_status(place, error));
    if (isInTheWay) {
      RemoveFolder(place);
      hasRemoved = true;
    }
  }
  CreateFolders(folder);
  return hasRemoved;
}

void RemoveFile(const fs::path& file) {
  Perform("remove", file, [&](std::error_code& error) { fs::remove(file, error); });
}

void RemoveFolder(const fs::path& folder) {
  Perform("remove", folder, [&](std::error_code& error) { fs::remove_all(folder, error); });
}

FileReplacement::FileReplacement(fs::path file, FileAccess access)
    : _file(std::move(file)), _temporary(TemporaryBeside(_file)) {
  BeginFileOperation("create", _file);
  const mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
  _descriptor = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (_descriptor < 0) Fail("create", _file);
}

FileReplacement::~FileReplacement() {
  ::close(_descriptor);
  if (!_isCommitted) ::unlink(_temporary.c_str());
}

void FileReplacement::Append(ByteView content) {
  BeginFileOperation("write", _file);
  while (!content.empty()) {
    const ssize_t written = ::write(_descriptor, content.data(), content.size());
    if (written >= 0) {
      content = content.subspan(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      Fail("write", _file);
    }
  }
}

void FileReplacement::Commit() {
  // Without this, a power cut could keep the rename and lose the content.
  BeginFileOperation("sync", _file);
  if (::fdatasync(_descriptor) != 0) Fail("sync", _file);
  RenameFile(_temporary, _file);
  _isCommitted = true;
}

void RemoveAbandonedReplacements(const fs::path& folder) {
  for (const std::string& file : ListFilesBelow(folder)) {
    if (file.ends_with(kTemporarySuffix)) RemoveFile(folder / file);
  }
}

}  // namespace ostrel
