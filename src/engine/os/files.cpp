/*
 * Reads, writes, lists and removes files, and turns failures into FileErrors with a cause that the
 * player can be told. Reads and appends go through OpenRegularFile, which has OpenWithoutLinks
 * walk down from the data folder one descriptor at a time and then checks what was opened.
 * Replacing goes through FileReplacement, which fills a temporary file beside the target, syncs it
 * and renames it over the target. Operations announce themselves to BeginFileOperation before they
 * touch the disk, so that a test can make them fail there. FileExists, FolderExists and
 * KeepToOwner do not, and report no errors.
 */
#include "engine/os/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/os/file_fault.h"
#include "engine/os/folders.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the moment of the call, so nothing that may change errno can
// stand between the failed system call and this one.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()), path,
                  FileError::CauseOf(error.value()));
}

// For what the system would allow but the game does not: there is no error code to translate, so
// the cause is given outright.
[[noreturn]] void Refuse(std::string_view verb, const fs::path& path, std::string_view what) {
  throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), what), path,
                  FileError::Cause::kNotOwn);
}

// Runs one of the standard library's operations that report through an error code.
template <class Operation>
void Perform(std::string_view verb, const fs::path& path, Operation operation) {
  // Comes first, so that a simulated fault leaves the disk as it was.
  BeginFileOperation(verb, path);
  std::error_code error;
  operation(error);
  if (error) Fail(verb, path, error);
}

// RemoveAbandonedReplacements knows leftovers by this suffix alone, so no file that is to be kept
// below such a folder may end in it.
constexpr std::string_view kTemporarySuffix = ".tmp";

// Stays in the target's folder, because a rename is one step only within a file system. The
// process id and the serial keep processes and threads apart: for "save.dat" in process 42 the
// first name is "save.dat.42-0.tmp".
fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<unsigned> serial = 0;
  return fmt::format("{}.{}-{}{}", file.string(), ::getpid(), serial++, kTemporarySuffix);
}

// Owns one file descriptor and closes it at the end of its life; -1 stands for none. It can be
// moved but not copied, so no descriptor is closed twice.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    // The old descriptor passes to `other`, whose destructor closes it. With a temporary on the
    // right side, that is at the end of the statement.
    std::swap(_descriptor, other._descriptor);
    return *this;
  }
  ~Descriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
  }

  explicit operator bool() const { return _descriptor >= 0; }
  int get() const { return _descriptor; }
  int Release() { return std::exchange(_descriptor, -1); }

 private:
  int _descriptor;
};

// The parts of `file` below the data folder, when it lies there. The data folder itself may be a
// link, since whoever named it chose it; what the game keeps in it is never reached through one.
std::optional<fs::path> BelowDataFolder(const fs::path& file) {
  if (!IsPersistentDataFolderChosen()) return std::nullopt;
  const fs::path& data = PersistentDataFolder();
  // Resolves ".." by the text alone, so that a path cannot seem to lie below the data folder and
  // then climb out of it.
  const fs::path normal = file.lexically_normal();
  const auto [inData, inFile] = std::ranges::mismatch(data, normal);
  // With the data folder "/d/game", the file "/d/game/saves/a" gives "saves/a", and "/d/game2/a"
  // gives nothing, since whole parts are compared. A data folder written as "/d/game/" ends in an
  // empty part, which is let pass.
  if (inData != data.end() && !(std::next(inData) == data.end() && inData->empty())) {
    return std::nullopt;
  }
  fs::path below;
  for (auto part = inFile; part != normal.end(); ++part) below /= *part;
  // The data folder itself is not below itself, and OpenWithoutLinks needs at least one part to
  // open.
  if (below.empty()) return std::nullopt;
  return below;
}

// Opens as ::open does, but follows no link below the data folder, at any depth.
int OpenWithoutLinks(const fs::path& file, int flags, mode_t mode = 0) {
  const std::optional<fs::path> below = BelowDataFolder(file);
  // Elsewhere links are followed as usual.
  if (!below) return ::open(file.c_str(), flags | O_CLOEXEC, mode);
  Descriptor parent(::open(PersistentDataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // O_NOFOLLOW guards only the last part of a path, so each part is opened by itself, from the
  // descriptor of the folder above. For "saves/a" that is "saves" as a folder, and then "a" with
  // the caller's flags.
  for (auto part = below->begin(); parent; ++part) {
    if (std::next(part) == below->end()) {
      return ::openat(parent.get(), part->c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    }
    parent = Descriptor(
        ::openat(parent.get(), part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  // Reached only when one of the folders could not be opened.
  return -1;
}

// Opens a regular file, and refuses whatever else stands in its place without waiting on it, as a
// FIFO would have a reader wait. Below the data folder it refuses a link and, for a file that is
// written in place, one with other names, which may lead anywhere.
enum class OtherNames { kAllowed, kRefused };

Descriptor OpenRegularFile(std::string_view verb, const fs::path& file, int flags,
                           OtherNames otherNames = OtherNames::kAllowed, mode_t mode = 0) {
  // O_NONBLOCK lets the open of a FIFO return at once, and O_NOCTTY keeps a terminal from becoming
  // the process's own.
  Descriptor opened(OpenWithoutLinks(file, flags | O_NONBLOCK | O_NOCTTY, mode));
  if (!opened) {
    if (errno == ELOOP) Refuse(verb, file, "a link stands in its place or in its folder's");
    // What a FIFO without a reader, or a device without its driver, answers to a writer.
    if (errno == ENXIO) Refuse(verb, file, "it is not a regular file");
    Fail(verb, file);
  }
  struct stat found{};
  // Asks about the open descriptor and not the path, so the checks hold for the very file that
  // will be used, even if the name is given to another meanwhile.
  if (::fstat(opened.get(), &found) != 0) Fail(verb, file);
  // A folder can be opened for reading without an error, so it has to be caught here.
  if (S_ISDIR(found.st_mode)) Fail(verb, file, std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(found.st_mode)) Refuse(verb, file, "it is not a regular file");
  if (otherNames == OtherNames::kRefused && found.st_nlink > 1 && BelowDataFolder(file)) {
    Refuse(verb, file, "it has other names");
  }
  // O_NONBLOCK was meant for the open alone. It is taken off again, and the other flags, such as
  // O_APPEND, stay.
  const int status = ::fcntl(opened.get(), F_GETFL);
  if (status < 0 || ::fcntl(opened.get(), F_SETFL, status & ~O_NONBLOCK) != 0) Fail(verb, file);
  return opened;
}

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::FILE* OpenStream(const fs::path& file) {
  Descriptor opened = OpenRegularFile("read", file, O_RDONLY);
  std::FILE* stream = ::fdopen(opened.get(), "rb");
  if (!stream) Fail("read", file);
  // The stream now closes the descriptor. Releasing it only after fdopen has succeeded leaves it
  // to `opened` when that fails.
  opened.Release();
  return stream;
}

[[noreturn]] void RefuseTooLong(const fs::path& path, std::size_t limit) {
  throw FileError(fmt::format("cannot read {}: it is longer than {} bytes, which no file of the "
                              "game's reaches",
                              path.string(), limit),
                  path, FileError::Cause::kTooLong);
}

template <class Container>
Container ReadWhole(const fs::path& file, std::size_t limit) {
  BeginFileOperation("read", file);
  const Stream stream(OpenStream(file), &std::fclose);

  // The size is only a hint: the system's own files report none, and a file may grow meanwhile.
  // Reading one byte past the limit tells a file that is too long from one that just fits.
  constexpr std::size_t kSlack = 512;
  struct stat found{};
  const bool isMeasured = ::fstat(::fileno(stream.get()), &found) == 0;
  const auto measured = isMeasured ? static_cast<std::uint64_t>(found.st_size) : 0;
  // Refuses by the reported size before any memory is taken for the content.
  if (measured > limit) RefuseTooLong(file, limit);
  // For a limit of 1000, a file of 1000 bytes gets a buffer of 1001. It fills 1000 of them, which
  // ends the loop, while a file that has grown to 1001 fills the buffer and is refused.
  Container content(std::min<std::size_t>(measured + kSlack, limit + 1), 0);
  std::size_t length = 0;
  while (true) {
    length += std::fread(content.data() + length, 1, content.size() - length, stream.get());
    // fread comes back short only at the end of the file or on an error, and ferror tells the two
    // apart below.
    if (length < content.size()) break;
    if (length > limit) RefuseTooLong(file, limit);
    // Doubles the room, up to one byte past the limit. A file that reports no size starts with 512
    // bytes and goes on to 1024, if the limit lets it.
    content.resize(std::min(length * 2, limit + 1));
  }
  if (std::ferror(stream.get())) Fail("read", file);
  content.resize(length);
  return content;
}

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

// Closes what lies at `name` in the folder `parent` to the group and others. Each step goes by
// descriptor and never follows a link, so nothing that is put in the place of what was looked at
// is changed in its stead.
void CloseToOthers(int parent, const char* name) {
  // A first look without opening, so that nothing is opened that is missing, of another kind,
  // another user's or already closed to others.
  struct stat seen{};
  if (::fstatat(parent, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) return;
  const bool isFolder = S_ISDIR(seen.st_mode);
  const bool isFile = S_ISREG(seen.st_mode) && seen.st_nlink == 1;
  if ((!isFolder && !isFile) || seen.st_uid != ::geteuid() || (seen.st_mode & kOthers) == 0) return;
  const Descriptor opened(::openat(
      parent, name,
      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (isFolder ? O_DIRECTORY : 0)));
  struct stat found{};
  // Between the look and the open, another file may have taken the name. The same inode on the
  // same device shows that it is still the one that was looked at.
  if (!opened || ::fstat(opened.get(), &found) != 0 || found.st_ino != seen.st_ino ||
      found.st_dev != seen.st_dev || (isFile && found.st_nlink != 1)) {
    return;
  }
  ::fchmod(opened.get(), found.st_mode & 07777 & ~kOthers);
}

}  // namespace

FileError::FileError(const std::string& message, fs::path path, Cause cause)
    : std::runtime_error(message), _path(std::move(path)), _cause(cause) {}

// Takes errno values. Whatever the player can do nothing particular about falls under kOther.
FileError::Cause FileError::CauseOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Cause::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return Cause::kDenied;
    case ELOOP:
      return Cause::kNotOwn;
    default:
      return Cause::kOther;
  }
}

// An error, such as a folder that may not be searched, reads as no file.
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
  // Counts the separator too: below "/a/b" the first 5 characters go, so "/a/b/c/d" is listed as
  // "c/d".
  const std::size_t prefixLength = (folder / "").native().size();
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from `error`: a file that is removed during the walk is left out and does not end
    // the listing.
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
  // When this throws, the destructor does not run, so it has no missing stream to close.
  _stream = OpenStream(file);
}

FileReader::~FileReader() {
  std::fclose(_stream);
}

std::size_t FileReader::Read(std::span<std::uint8_t> piece) {
  // A short count is no error by itself, since the last piece seldom fills the buffer.
  const std::size_t length = std::fread(piece.data(), 1, piece.size(), _stream);
  if (std::ferror(_stream)) Fail("read", _file);
  return length;
}

Bytes ReadFile(const fs::path& file, std::size_t limit) {
  return ReadWhole<Bytes>(file, limit);
}

std::string ReadTextFile(const fs::path& file, std::size_t limit) {
  return ReadWhole<std::string>(file, limit);
}

Bytes ReadFile(const fs::path& file) {
  return ReadFile(file, kMostWholeFileBytes);
}

std::string ReadTextFile(const fs::path& file) {
  return ReadTextFile(file, kMostWholeFileBytes);
}

// Makes four operations for FileFault to count: create, write, sync and replace. When one throws,
// the replacement's destructor removes the temporary file and the old content stays.
void ReplaceFile(const fs::path& file, ByteView content, FileAccess access) {
  FileReplacement replacement(file, access);
  replacement.Append(content);
  replacement.Commit();
}

void RenameFile(const fs::path& from, const fs::path& to) {
  // Named after the target, so that an error, or the place of a DiskFault, refers to the file that
  // the caller knows and not to the temporary one.
  Perform("replace", to, [&](std::error_code& error) { fs::rename(from, to, error); });
}

void CreateFolders(const fs::path& folder, FileAccess access) {
  // A folder that exists keeps its permissions, whatever `access` asks for.
  if (FolderExists(folder)) return;
  if (access == FileAccess::kEveryone) {
    Perform("create", folder,
            [&](std::error_code& error) { fs::create_directories(folder, error); });
    return;
  }
  const fs::path parent = folder.parent_path();
  // Goes up until a folder exists, and then makes the missing ones from the top down. The root is
  // its own parent and a relative path ends in an empty one, so both ends stop here.
  if (!parent.empty() && parent != folder) CreateFolders(parent, access);
  BeginFileOperation("create", folder);
  // Another thread or process may have made the folder since the check above. That is as good, as
  // long as it is a folder.
  if (::mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && FolderExists(folder))) {
    Fail("create", folder);
  }
}

void KeepToOwner(const fs::path& folder, std::span<const fs::path> places) {
  // The folder itself may be a link, since whoever named it chose it.
  const Descriptor top(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top) return;
  for (const fs::path& place : places) {
    // Each place starts from a duplicate, because `parent` closes what it holds as it moves down,
    // and `top` is needed again for the next place.
    Descriptor parent(::dup(top.get()));
    // A folder on the way that is missing, or is a link, leaves `parent` empty, and the place is
    // passed over.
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
  // With "/d" as the top and "/d/a/b" as the folder, this looks at "/d/a" and then at "/d/a/b".
  // The top itself is not looked at.
  for (const fs::path& part : folder.lexically_relative(top)) {
    place /= part;
    std::error_code error;
    // Does not follow links, so a link to a folder counts as a link here, and not as a folder.
    const fs::file_status status = fs::symlink_status(place, error);
    // A link is removed, and what it leads to is left alone.
    if (fs::exists(status) && !fs::is_directory(status)) {
      RemoveFolder(place);
      hasRemoved = true;
    }
  }
  // Has to come after the removals, since CreateFolders is content with a link that leads to a
  // folder.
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
  // For everyone, the process's umask still takes its share of 0666.
  const mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
  _descriptor = OpenWithoutLinks(_temporary, O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (_descriptor < 0 && errno == ELOOP) {
    Refuse("create", _file, "a link stands in the place of its folder");
  }
  if (_descriptor < 0) Fail("create", _file);
}

FileReplacement::~FileReplacement() {
  ::close(_descriptor);
  // After a commit the temporary name no longer belongs to this object, so it is left alone.
  if (!_isCommitted) ::unlink(_temporary.c_str());
}

FileAppender::FileAppender(const fs::path& file) : _file(file) {
  BeginFileOperation("create", file);
  // O_APPEND puts each write at the file's current end, and 0600 counts only when the file is made
  // here.
  _descriptor =
      OpenRegularFile("create", file, O_WRONLY | O_APPEND | O_CREAT, OtherNames::kRefused, 0600)
          .Release();
}

FileAppender::~FileAppender() {
  ::close(_descriptor);
}

std::int64_t FileAppender::Size() const {
  // Content goes to the system without a buffer in between, so the size includes all that Append
  // has written.
  struct stat found{};
  if (::fstat(_descriptor, &found) != 0) Fail("measure", _file);
  return found.st_size;
}

void FileAppender::Append(std::string_view content) {
  BeginFileOperation("write", _file);
  while (!content.empty()) {
    // A write may take only part of the content, as when the disk fills up, so the rest is offered
    // again. After a signal, the same piece is.
    const ssize_t written = ::write(_descriptor, content.data(), content.size());
    if (written >= 0) {
      content.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      Fail("write", _file);
    }
  }
}

void FileReplacement::Append(ByteView content) {
  // Counts as one operation for each call, however many writes the content takes.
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
  // Marked as committed only after the rename. If that throws, the destructor still removes the
  // temporary file.
  RenameFile(_temporary, _file);
  _isCommitted = true;
}

void RemoveAbandonedReplacements(const fs::path& folder) {
  // The list is complete before the first removal, so the walk does not run over a folder that is
  // changing.
  for (const std::string& file : ListFilesBelow(folder)) {
    if (file.ends_with(kTemporarySuffix)) RemoveFile(folder / file);
  }
}

}  // namespace ostrel
