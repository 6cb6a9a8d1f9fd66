#include "service/user/local_save_file.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/process_state.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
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

std::string Decrypt(ByteView content) {
  const BuildSettings& settings = BuildSettings::Current();
  return CryptoUtil::AESDecrypt(content, settings.saveIvSeed, settings.saveKeySeed);
}

// The file's content, once `parse` has accepted it.
std::optional<Bytes> TryRead(const std::filesystem::path& file, LocalSaveFile::Parser parse) {
  try {
    Bytes content = ReadFile(file);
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
  if (!FileExists(MainPath())) return {};
  const bool hasBackUp = FileExists(BackUpPath());

  std::optional<Bytes> content = TryRead(MainPath(), parse);
  // Without a backup the file is about to be overwritten by a fresh record, and a passing read
  // error must not cost the player their keys.
  if (!content && !hasBackUp) content = TryRead(MainPath(), parse);
  if (!content) {
    if (hasBackUp && !TryRead(BackUpPath(), parse)) {
      MarkLost(_name, true);
      throw LocalSaveError("neither " + MainPath().string() + " nor its backup can be read");
    }
    return {.hasRecord = hasBackUp, .needsRewrite = true};
  }

  try {
    if (!hasBackUp) ReplaceFile(BackUpPath(), *content, FileAccess::kOwnerOnly);
  } catch (const FileError&) {
    // The record is sound, and the next load or save tries again.
  }
  return {.hasRecord = true};
}

void LocalSaveFile::Write(std::string_view json) const {
  const BuildSettings& settings = BuildSettings::Current();
  const Bytes content = CryptoUtil::AESEncrypt(json, settings.saveIvSeed, settings.saveKeySeed);
  ReplaceFile(BackUpPath(), content, FileAccess::kOwnerOnly);
  ReplaceFile(MainPath(), content, FileAccess::kOwnerOnly);
  MarkLost(_name, false);
}

void LocalSaveFile::Remove() const {
  RemoveFile(MainPath());
  RemoveFile(BackUpPath());
  MarkLost(_name, false);
}

int LocalSaveFile::RemoveLost() {
  VynFilePath::Init(false);
  int removed = 0;
  for (const std::string& name : ListFilesBelow(VynFilePath::GetLocalSaveDataDir())) {
    const std::filesystem::path main = VynFilePath::GetLocalSaveDataDir() / name;
    const std::filesystem::path backUp = VynFilePath::GetLocalSaveBackUpDataDir() / name;
    const bool isLost =
        IsMarkedLost(name) || (!IsReadable(main) && FileExists(backUp) && !IsReadable(backUp));
    if (!isLost) continue;
    RemoveFile(main);
    RemoveFile(backUp);
    MarkLost(name, false);
    ++removed;
  }
  return removed;
}

}  // namespace ostrel
