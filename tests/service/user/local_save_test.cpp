#include <functional>
#include <type_traits>

#include <gmock/gmock.h>

#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "service/core/encoding.h"
#include "service/core/vyn_file_path.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_error.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "service/user/local_save_singleton.h"
#include "tests/fixtures/fresh_install.h"

namespace ostrel {
namespace {

using Info = LocalSavePlayerInfo;

class LocalSaveTest : public testing::Test {
 protected:
  static void SaveAs(const char* playerId) {
    Info::Instance().playerId = playerId;
    Info::Save();
  }

  static std::string Reloaded() {
    Info::Load();
    return Info::Instance().playerId;
  }

  FreshInstall _install;
};

// The name and the content were computed with the openssl command.
TEST_F(LocalSaveTest, WritesTheFixedFormatOnlyWhenSaved) {
  Info::Instance().commonKey = "k1";
  EXPECT_FALSE(FileExists(Info::GetFilePath()));
  SaveAs("p1");
  for (const char* folder : {"Database", "DatabaseBackup"}) {
    EXPECT_EQ(
        ToBase64(ReadFile(_install.Folder() / folder / "c102e924602b6355d598bef0e46f3071eb447be4")),
        "ymR7RkhsJuDK51V/wsF/FunvyP6uOevEa1ZNmjqHpq8hVsppo/nkLVo//0DtSeAT");
  }

  Info::Reset();
  EXPECT_EQ(Info::Instance().playerId, "");
  EXPECT_FALSE(FileExists(Info::GetFilePath()) || FileExists(Info::GetBackUpFilePath()));
}

TEST_F(LocalSaveTest, EachFileMendsTheOther) {
  SaveAs("p1");
  const Bytes good = ReadFile(Info::GetFilePath());

  RemoveFile(Info::GetBackUpFilePath());
  EXPECT_EQ(Reloaded(), "p1");
  EXPECT_EQ(ReadFile(Info::GetBackUpFilePath()), good);

  ReplaceFile(Info::GetFilePath(), AsBytes("garbage"));
  EXPECT_EQ(Reloaded(), "p1");
  EXPECT_EQ(ReadFile(Info::GetFilePath()), good);

  // A lost main copy, or a lost save folder, is read from the backup as a damaged one is.
  for (const auto& lost : {Info::GetFilePath(), Info::GetFilePath().parent_path()}) {
    RemoveFolder(lost);
    VynFilePath::Init(true);
    EXPECT_EQ(Reloaded(), "p1") << lost;
    EXPECT_EQ(ReadFile(Info::GetFilePath()), good) << lost;
  }

  ReplaceFile(Info::GetFilePath(), AsBytes("garbage"));
  ReplaceFile(Info::GetBackUpFilePath(), AsBytes("garbage"));
  EXPECT_THROW(Info::Load(), LocalSaveError);

  RemoveFile(Info::GetBackUpFilePath());
  EXPECT_EQ(Reloaded(), "");
  EXPECT_TRUE(FileExists(Info::GetBackUpFilePath()));
}

// What cannot be read from either copy is removed for a fresh start, however it is damaged: also
// a file whose cipher still passes, with a byte changed inside, so that its record starts well.
TEST_F(LocalSaveTest, ARecordLostInBothCopiesIsRemovedForAFreshStart) {
  for (const bool isChangedInside : {false, true}) {
    // Long enough that the change lies in neither the first block nor the padding.
    Info::Instance().commonKey = std::string(64, 'k');
    SaveAs("p1");
    EXPECT_EQ(LocalSaveFile::RemoveLost(), 0) << "a sound record stays";
    Bytes damaged = ToBytes(std::string("garbage"));
    if (isChangedInside) {
      damaged = ReadFile(Info::GetFilePath());
      damaged.at(16) ^= 0x01;
    }
    ReplaceFile(Info::GetFilePath(), damaged);
    ReplaceFile(Info::GetBackUpFilePath(), damaged);
    EXPECT_THROW(Info::Load(), LocalSaveError);
    EXPECT_EQ(LocalSaveFile::RemoveLost(), 1);
    EXPECT_EQ(Reloaded(), "");
  }
  // A damaged backup without its main copy is lost all the same.
  SaveAs("p1");
  RemoveFile(Info::GetFilePath());
  ReplaceFile(Info::GetBackUpFilePath(), AsBytes("garbage"));
  EXPECT_THROW(Info::Load(), LocalSaveError);
  EXPECT_EQ(LocalSaveFile::RemoveLost(), 1);
  EXPECT_EQ(Reloaded(), "");
  EXPECT_FALSE(FileExists(Info::GetBackUpFilePath()));
}

// Something else in the place of a copy, or of a save folder, is damage like any other: it leads
// to the other copy, or to the player's choice, and never to a record that seems new.
TEST_F(LocalSaveTest, AFolderOrAFileInThePlaceOfACopyIsDamage) {
  namespace fs = std::filesystem;
  const auto folderInPlace = [](const fs::path& file) {
    RemoveFile(file);
    CreateFolders(file);
  };
  const auto fileInPlace = [](const fs::path& folder) {
    RemoveFolder(folder);
    ReplaceFile(folder, AsBytes("not a folder"));
  };
  const struct {
    const char* name;
    std::function<void()> damage;
    bool isLost;
    const char* after;
  } kCases[] = {
      {"a folder for each copy",
       [&] {
         folderInPlace(Info::GetFilePath());
         folderInPlace(Info::GetBackUpFilePath());
       },
       true, ""},
      {"a folder for the file alone",
       [&] {
         folderInPlace(Info::GetFilePath());
         RemoveFile(Info::GetBackUpFilePath());
       },
       true, ""},
      {"a folder for the backup alone",
       [&] {
         RemoveFile(Info::GetFilePath());
         folderInPlace(Info::GetBackUpFilePath());
       },
       true, ""},
      {"a folder for the file", [&] { folderInPlace(Info::GetFilePath()); }, false, "p1"},
      {"a file for the save folder", [&] { fileInPlace(_install.Folder() / "Database"); }, true,
       "p1"},
      {"a file for the backups", [&] { fileInPlace(_install.Folder() / "DatabaseBackup"); }, true,
       "p1"},
  };
  for (const auto& each : kCases) {
    SaveAs("p1");
    each.damage();
    if (each.isLost) {
      EXPECT_THROW(Info::Load(), LocalSaveError) << each.name;
      LocalSaveFile::RemoveLost();
    }
    EXPECT_EQ(Reloaded(), each.after) << each.name;
    SaveAs("p2");
    EXPECT_EQ(Reloaded(), "p2") << each.name;
    for (const auto& copy : {Info::GetFilePath(), Info::GetBackUpFilePath()}) {
      EXPECT_TRUE(FileExists(copy)) << each.name;
    }
  }
}

template <LostRecord kWhen>
struct Volume : LocalSaveSingleton<Volume<kWhen>> {
  static constexpr std::string_view kFileName =
      kWhen == LostRecord::kStartsAgain ? "Tests.StartsAgain" : "Tests.IsMadeAgain";
  static constexpr LostRecord kWhenLost = kWhen;
  float bgm = 0.8f;
  OSTREL_FIELDS(Volume, bgm)
};

// A record whose loss costs only itself goes back to its defaults in both copies, so that the next
// start finds it sound; the player hears of it once, unless the server gives it back anyway. A
// save folder that something else has taken is still the player's choice.
TEST_F(LocalSaveTest, ADamagedRecordOfSettingsStartsAgainAndIsWrittenAtOnce) {
  const auto damage = [](const std::filesystem::path& main, const std::filesystem::path& backUp) {
    ReplaceFile(main, AsBytes("damaged"));
    ReplaceFile(backUp, AsBytes("damaged"));
  };
  const auto check = [&]<class Record>(std::type_identity<Record>, bool isTold) {
    Record::Instance().bgm = 0.2f;
    Record::Save();
    damage(Record::GetFilePath(), Record::GetBackUpFilePath());
    Record::Load();
    EXPECT_EQ(Record::Instance().bgm, 0.8f) << Record::kFileName;
    EXPECT_EQ(LocalSaveFile::TakeStartedAgain().size(), isTold ? 1u : 0u) << Record::kFileName;
    EXPECT_THAT(LocalSaveFile::TakeStartedAgain(), testing::IsEmpty()) << "told once";
    Record::Instance().bgm = 0.2f;
    ReplaceFile(Record::GetFilePath(), AsBytes("damaged"));
    Record::Load();
    EXPECT_EQ(Record::Instance().bgm, 0.8f) << "both copies were written again";
    EXPECT_EQ(LocalSaveFile::RemoveLost(), 0) << Record::kFileName;
  };
  using Settings = Volume<LostRecord::kStartsAgain>;
  check(std::type_identity<Settings>(), true);
  check(std::type_identity<Volume<LostRecord::kIsMadeAgain>>(), false);

  SaveAs("p1");
  damage(Info::GetFilePath(), Info::GetBackUpFilePath());
  EXPECT_THROW(Info::Load(), LocalSaveError) << "the player's own save stops the start";
  damage(Settings::GetFilePath(), Settings::GetBackUpFilePath());
  RemoveFolder(_install.Folder() / "DatabaseBackup");
  ReplaceFile(_install.Folder() / "DatabaseBackup", AsBytes("not a folder"));
  EXPECT_THROW(Settings::Load(), LocalSaveError);
}

TEST_F(LocalSaveTest, NoFailedFileOperationLosesTheRecord) {
  for (const auto extent : {FileFault::kOnce, FileFault::kFromThenOn}) {
    for (const bool hasBackUp : {true, false}) {
      bool hasFired = true;
      for (int operation = 1; hasFired; ++operation) {
        SaveAs("old");
        if (!hasBackUp) RemoveFile(Info::GetBackUpFilePath());
        {
          const FileFault fault(operation, extent);
          try {
            EXPECT_EQ(Reloaded(), "old") << operation;
            SaveAs("new");
          } catch (const FileError&) {
          } catch (const LocalSaveError&) {
          }
          hasFired = fault.HasFired();
        }
        EXPECT_THAT(Reloaded(), testing::AnyOf("old", "new")) << operation;
      }
      EXPECT_EQ(Reloaded(), "new");
    }
  }
}

TEST_F(LocalSaveTest, ABlankDeviceIdIsMadeOnce) {
  LocalSaveDeviceInfo::Instance().deviceId = " ";
  LocalSaveDeviceInfo::CreateDeviceIdIfNotExists();
  const std::string id = LocalSaveDeviceInfo::Instance().deviceId;
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{40}"));
  LocalSaveDeviceInfo::Load();
  LocalSaveDeviceInfo::CreateDeviceIdIfNotExists();
  EXPECT_EQ(LocalSaveDeviceInfo::Instance().deviceId, id);
}

}  // namespace
}  // namespace ostrel
