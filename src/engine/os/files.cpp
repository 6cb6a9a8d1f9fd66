#include "engine/os/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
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

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
  }
  ~Descriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
  }

  explicit operator bool() const { return _descriptor >= 0; }
  int get() const { return _descriptor; }

 private:
  int _descriptor;
};

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

// Closes what lies at `name` in the folder `parent`, and first what it holds, to the group and
// others. Each step goes by descriptor and never follows a link, so nothing that is put in the
// place of what was looked at is changed in its stead.
void CloseToOthers(int parent, const char* name) {
  struct stat seen{};
  if (::fstatat(parent, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) return;
  const bool isFolder = S_ISDIR(seen.st_mode);
  const bool isFile = S_ISREG(seen.st_mode) && seen.st_nlink == 1;
  if ((!isFolder && !isFile) || seen.st_uid != ::geteuid() || (seen.st_mode & kOthers) == 0) return;
  const Descriptor opened(::openat(
      parent, name,
      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (isFolder ? O_DIRECTORY : 0)));
  struct stat found{};
  if (!opened || ::fstat(opened.get(), &found) != 0 || found.st_ino != seen.st_ino ||
      found.st_dev != seen.st_dev || (isFile && found.st_nlink != 1)) {
    return;
  }
  if (isFolder) {
    // Its content before it: a walk cut short is taken up again at the next start.
    const int listed = ::dup(opened.get());
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(listed < 0 ? nullptr : ::fdopendir(listed),
                                                      &::closedir);
    if (!entries) {
      if (listed >= 0) ::close(listed);
      return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
      const std::string_view entryName = entry->d_name;
      if (entryName != "." && entryName != "..") CloseToOthers(opened.get(), entry->d_name);
    }
  }
  ::fchmod(opened.get(), found.st_mode & 07777 & ~kOthers);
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

FileReader::FileReader(const fs::path& file) : _file(file) {
  BeginFileOperation("read", file);
  _stream = std::fopen(file.c_str(), "rbe");
  if (!_stream) Fail("read", file);
}

FileReader::~FileReader() {
  std::fclose(_stream);
}

std::size_t FileReader::Read(std::span<std::uint8_t> piece) {
  const std::size_t length = std::fread(piece.data(), 1, piece.size(), _stream);
  if (std::ferror(_stream)) Fail("read", _file);
  return length;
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

void CreateFolders(const fs::path& folder, FileAccess access) {
  if (FolderExists(folder)) return;
  if (access == FileAccess::kEveryone) {
    Perform("create", folder,
            [&](std::error_code& error) { fs::create_directories(folder, error); });
    return;
  }
  const fs::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder) CreateFolders(parent, access);
  BeginFileOperation("create", folder);
  if (::mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && FolderExists(folder))) {
    Fail("create", folder);
  }
}

void KeepToOwner(const fs::path& folder, std::span<const fs::path> places) {
  // The folder itself may be a link, since whoever named it chose it.
  const Descriptor top(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top) return;
  for (const fs::path& place : places) {
    Descriptor parent(::dup(top.get()));
    for (auto part = place.begin(); parent && part != place.end(); ++part) {
      if (std::next(part) == place.end()) {
        CloseToOthers(parent.get(), part->c_str());
      } else {
        parent = Descriptor(
            ::openat(parent.get(), part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      }
    }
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
