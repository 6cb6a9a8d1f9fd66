#include "service/user/local_save_file.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/core/build_settings.h"
#include "service/core/crypto_util.h"
#include "service/core/vyn_file_path.h"
#include "service/user/local_save_error.h"

namespace ostrel {
namespace {

// The records that `Read` has found lost in both copies since they were last written. A copy can be
// damaged inside and still decrypt, and only its own record's parser then tells it from a sound
// one.
struct LostRecords {
  std::mutex mutex;
  std::set<std::string> names;
  std::vector<std::string> startedAgain;
};

LostRecords& Lost() {
  static LostRecords lost;
  return lost;
}

// The next run of the game in this process has a data folder of its own.
[[maybe_unused]] const bool kForgetsLost = ForgetsBetweenRuns([] {
  LostRecords& lost = Lost();
  const std::scoped_lock lock(lost.mutex);
  lost.names.clear();
  lost.startedAgain.clear();
});

void MarkLost(const std::string& name, bool isLost) {
  LostRecords& lost = Lost();
  const std::scoped_lock lock(lost.mutex);
  if (isLost) {
    lost.names.insert(name);
  } else {
    lost.names.erase(name);
  }
}

bool IsMarkedLost(const std::string& name) {
  LostRecords& lost = Lost();
  const std::scoped_lock lock(lost.mutex);
  return lost.names.contains(name);
}

// No record comes near the bound: the longest, the marks of the news read, holds a few kilobytes. A
// longer copy is damaged, and is refused before it is read.
Bytes ReadCopy(const std::filesystem::path& file) {
  return ReadFile(file, VynFilePath::kMostRecordBytes);
}

std::string Decrypt(ByteView content) {
  const BuildSettings& settings = BuildSettings::Current();
  return CryptoUtil::AESDecrypt(content, settings.saveIvSeed, settings.saveKeySeed);
}

// The file's content, once `parse` has accepted it.
std::optional<Bytes> TryRead(const std::filesystem::path& file, LocalSaveFile::Parser parse) {
  try {
    Bytes content = ReadCopy(file);
    parse(Decrypt(content));
    return content;
  } catch (const FileError&) {
  } catch (const CryptoError&) {
  } catch (const JsonError&) {
  }
  return std::nullopt;
}

// Whether a copy would pass for a record, without knowing whose: every record is a JSON object.
bool IsReadable(const std::filesystem::path& file) {
  return TryRead(file,
                 [](std::string_view json) {
                   if (!json.starts_with('{')) throw JsonError("not a record");
                 })
      .has_value();
}

// Where a copy stands. Something else in its place, or in the place of its folder, is a copy that
// cannot be read, and no other can be written there.
enum class Copy { kMissing, kFile, kInTheWay };

// A link is never followed: it may lead to anybody's files.
Copy Find(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_regular_file(fs::symlink_status(file, error))) return Copy::kFile;
  if (fs::exists(fs::symlink_status(file, error))) return Copy::kInTheWay;
  const fs::file_status folder = fs::symlink_status(file.parent_path(), error);
  return fs::is_directory(folder) || !fs::exists(folder) ? Copy::kMissing : Copy::kInTheWay;
}

bool IsFolderTaken(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// An empty folder holds nothing that a copy in its place would lose.
void MakeWay(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error))) {
    std::filesystem::remove(file, error);
  }
}

}  // namespace

LocalSaveFile::LocalSaveFile(std::string_view typeName) : _name(CryptoUtil::Sha1(typeName)) {
  VynFilePath::Init(false);
}

std::filesystem::path LocalSaveFile::MainPath() const {
  return VynFilePath::GetLocalSaveDataDir() / _name;
}

std::filesystem::path LocalSaveFile::BackUpPath() const {
  return VynFilePath::GetLocalSaveBackUpDataDir() / _name;
}

LocalSaveFile::Source LocalSaveFile::Read(Parser parse) const {
  const Copy main = Find(MainPath());
  const Copy backUp = Find(BackUpPath());
  // A record that was never saved. A lost main copy, or a lost save folder, is read from the
  // backup as a damaged one is: a record that seemed new would have the player registered again,
  // and the backup that still names them overwritten.
  if (main == Copy::kMissing && backUp == Copy::kMissing) return {};
  for (const auto& folder :
       {VynFilePath::GetLocalSaveDataDir(), VynFilePath::GetLocalSaveBackUpDataDir()}) {
    if (IsFolderTaken(folder)) {
      // A link may lead to a folder, but to anybody's: the game keeps saves only in its own.
      std::error_code error;
      if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error))) {
        throw LocalSaveError(
            folder.string() + " is a link, which the game does not follow to keep saves", folder,
            LocalSaveError::Cause::kFolderLinked);
      }
      throw LocalSaveError(folder.string() + " is not a folder, and no save can be kept in it",
                           folder, LocalSaveError::Cause::kFolderTaken);
    }
  }
  const bool hasBackUp = backUp == Copy::kFile;

  std::optional<Bytes> content;
  if (main == Copy::kFile) content = TryRead(MainPath(), parse);
  // Without a backup the file is about to be overwritten by a fresh record, and a passing read
  // error must not cost the player their keys.
  if (!content && !hasBackUp && main == Copy::kFile) content = TryRead(MainPath(), parse);
  if (!content) {
    const bool isInBackUp = hasBackUp && TryRead(BackUpPath(), parse);
    // Something else in the place of a copy was never written by the game: the record that it
    // stands for is not known to be fresh.
    if (!isInBackUp && (backUp != Copy::kMissing || main == Copy::kInTheWay)) {
      MarkLost(_name, true);
      throw LocalSaveError("neither " + MainPath().string() + " nor its backup can be read",
                           MainPath());
    }
    return {.hasRecord = isInBackUp, .needsRewrite = true};
  }

  try {
    if (!hasBackUp) {
      MakeWay(BackUpPath());
      ReplaceFile(BackUpPath(), *content, FileAccess::kOwnerOnly);
    }
  } catch (const FileError&) {
    // The record is sound, and the next load or save tries again.
  }
  return {.hasRecord = true};
}

void LocalSaveFile::Write(std::string_view json) const {
  const BuildSettings& settings = BuildSettings::Current();
  const Bytes content = CryptoUtil::AESEncrypt(json, settings.saveIvSeed, settings.saveKeySeed);
  for (const auto& copy : {BackUpPath(), MainPath()}) {
    MakeWay(copy);
    ReplaceFile(copy, content, FileAccess::kOwnerOnly);
  }
  MarkLost(_name, false);
}

void LocalSaveFile::Remove() const {
  RemoveFile(MainPath());
  RemoveFile(BackUpPath());
  MarkLost(_name, false);
}

int LocalSaveFile::RemoveLost() {
  namespace fs = std::filesystem;
  VynFilePath::Init(false);
  const fs::path& saves = VynFilePath::GetLocalSaveDataDir();
  const fs::path& backUps = VynFilePath::GetLocalSaveBackUpDataDir();
  int removed = 0;
  // A save folder that something else had taken is made again. The records that their backups
  // still hold are kept: without their files they would count as never saved.
  CreateFoldersInPlace(PersistentDataFolder(), backUps);
  if (CreateFoldersInPlace(PersistentDataFolder(), saves)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(backUps)) {
      const std::string name = entry.path().filename();
      if (IsReadable(entry.path())) {
        ReplaceFile(saves / name, ReadCopy(entry.path()), FileAccess::kOwnerOnly);
      } else {
        RemoveFolder(entry.path());
        ++removed;
      }
      MarkLost(name, false);
    }
  }
  // A backup whose main copy is gone is read in its place, and so is lost with it.
  std::set<std::string> names;
  for (const auto& folder : {saves, backUps}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename());
    }
  }
  for (const std::string& name : names) {
    const fs::path main = saves / name;
    const fs::path backUp = backUps / name;
    const bool isLost =
        IsMarkedLost(name) || (!IsReadable(main) && !IsReadable(backUp) &&
                               (Find(backUp) != Copy::kMissing || Find(main) == Copy::kInTheWay));
    if (!isLost) continue;
    RemoveFolder(main);
    RemoveFolder(backUp);
    MarkLost(name, false);
    ++removed;
  }
  return removed;
}

bool LocalSaveFile::SavesOpenWith(const std::filesystem::path& dataFolder, std::string_view ivSeed,
                                  std::string_view keySeed) {
  namespace fs = std::filesystem;
  bool hasCopies = false;
  for (const fs::path& folder :
       {VynFilePath::SaveDataDirIn(dataFolder), VynFilePath::SaveBackUpDataDirIn(dataFolder)}) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
      hasCopies = true;
      try {
        if (CryptoUtil::AESDecrypt(ReadCopy(entry.path()), ivSeed, keySeed).starts_with('{')) {
          return true;
        }
      } catch (const FileError&) {
      } catch (const CryptoError&) {
      }
    }
  }
  return !hasCopies;
}

bool LocalSaveFile::AreFoldersSound() {
  VynFilePath::Init(false);
  return !IsFolderTaken(VynFilePath::GetLocalSaveDataDir()) &&
         !IsFolderTaken(VynFilePath::GetLocalSaveBackUpDataDir());
}

void LocalSaveFile::NoteStartedAgain(std::string_view typeName) {
  LostRecords& lost = Lost();
  const std::scoped_lock lock(lost.mutex);
  lost.startedAgain.emplace_back(typeName);
}

std::vector<std::string> LocalSaveFile::TakeStartedAgain() {
  LostRecords& lost = Lost();
  const std::scoped_lock lock(lost.mutex);
  return std::exchange(lost.startedAgain, {});
}

}  // namespace ostrel
