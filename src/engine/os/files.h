// Reads, writes and removes files. Any thread may call these; each failure is a FileError.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

namespace ostrel {

class FileError : public std::runtime_error {
 public:
  // What the player can be told, and do something about.
  enum class Cause {
    kOther,
    // The disk has no room left, or the user's share of it is used up.
    kDiskFull,
    // The folder or the file may not be written, or the disk is read-only.
    kDenied,
    // Something that the game did not make stands in the file's place: a link, a file with other
    // names, a FIFO or a device.
    kNotOwn,
    // The file is longer than any that the game reads whole, and so is damaged.
    kTooLong,
  };

  explicit FileError(const std::string& message, std::filesystem::path path = {},
                     Cause cause = Cause::kOther);

  // The file or folder that failed, when one is known.
  const std::filesystem::path& Path() const { return _path; }
  Cause GetCause() const { return _cause; }

  static Cause CauseOf(int error);

 private:
  std::filesystem::path _path;
  Cause _cause;
};

enum class FileAccess { kEveryone, kOwnerOnly };

bool FileExists(const std::filesystem::path& file);
bool FolderExists(const std::filesystem::path& folder);
std::int64_t FileSize(const std::filesystem::path& file);
// At all depths, as paths from `folder`, in no order. A missing folder has none.
std::vector<std::string> ListFilesBelow(const std::filesystem::path& folder);

// No file that the game reads whole comes near this: the largest are downloads, which their
// catalogue keeps far below it. A file that is longer is damaged, and holding it would take the
// machine's memory, so it is refused before a byte of it is read.
inline constexpr std::size_t kMostWholeFileBytes = std::size_t{256} << 20;

// Only a regular file is read: a FIFO or a device in its place, or below the data folder a link at
// any depth, is refused as damaged data, without waiting on it. A second name of a file does no
// harm here, since every file is replaced and never written in place. A file longer than `limit`
// is refused as damaged too (`Cause::kTooLong`), also when it grows while it is read.
Bytes ReadFile(const std::filesystem::path& file, std::size_t limit);
std::string ReadTextFile(const std::filesystem::path& file, std::size_t limit);
// With kMostWholeFileBytes as the limit.
Bytes ReadFile(const std::filesystem::path& file);
std::string ReadTextFile(const std::filesystem::path& file);

// Reads a file a piece at a time, for a file that need not be held whole.
class FileReader {
 public:
  explicit FileReader(const std::filesystem::path& file);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  // Fills as much of `piece` as the file has left, and returns how much that was: 0 at its end.
  std::size_t Read(std::span<std::uint8_t> piece);

 private:
  std::filesystem::path _file;
  std::FILE* _stream;
};

// Whatever happens meanwhile, the file afterwards has either its old content or the new one.
void ReplaceFile(const std::filesystem::path& file, ByteView content,
                 FileAccess access = FileAccess::kEveryone);

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes the missing folders above it too, each for its owner alone when so asked.
void CreateFolders(const std::filesystem::path& folder, FileAccess access = FileAccess::kEveryone);
// Takes away what the group and others could do with what an older version made open at `places`,
// and keeps what the owner can do. `places` are paths from `folder` of what the caller makes
// there, each a file or a folder. Nothing else is touched: neither `folder` itself nor anything
// else in it, nothing inside a folder that is named (closed, it keeps what it holds from others,
// and the user may have put files of their own there), no link and nothing below one, no file
// that has other names (a hard link may lead out of the folder), no FIFO or device, and nothing
// of another user's. So this costs a look at each place once all are closed.
void KeepToOwner(const std::filesystem::path& folder,
                 std::span<const std::filesystem::path> places);
// Makes the folder as CreateFolders does, after removing whatever stands in its place, or in the
// place of a folder between `top` and it, and is not a folder of its own: a file, or a link. Only
// for folders whose content can be made again, or whose loss the player has agreed to. Returns
// whether anything was removed.
bool CreateFoldersInPlace(const std::filesystem::path& top, const std::filesystem::path& folder);
// Removing what is not there is no error.
void RemoveFile(const std::filesystem::path& file);
// Also a file, or a link, which is removed and not followed.
void RemoveFolder(const std::filesystem::path& folder);

// Adds to the end of a file that the game keeps open, as a journal. It is made for the owner
// alone when missing, and refused as ReadFile refuses one, and also when it has other names: a
// hard link may lead out of the data folder.
class FileAppender {
 public:
  explicit FileAppender(const std::filesystem::path& file);
  FileAppender(const FileAppender&) = delete;
  FileAppender& operator=(const FileAppender&) = delete;
  ~FileAppender();

  std::int64_t Size() const;
  void Append(std::string_view content);

 private:
  std::filesystem::path _file;
  int _descriptor = -1;
};

// Writes a file piece by piece, beside its place. It takes that place in one step at `Commit`;
// without one, nothing changes.
class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path file, FileAccess access = FileAccess::kEveryone);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  void Append(ByteView content);
  void Commit();

 private:
  std::filesystem::path _file;
  std::filesystem::path _temporary;
  int _descriptor = -1;
  bool _isCommitted = false;
};

// Removes, at all depths, what the replacements of a killed process have left. None may be under
// way in that folder.
void RemoveAbandonedReplacements(const std::filesystem::path& folder);

}  // namespace ostrel
