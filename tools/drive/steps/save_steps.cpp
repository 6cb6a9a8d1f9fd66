// Damages what the device keeps, as a broken disk or a careless hand would.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <sys/stat.h>

#include "data/saves/local_save_downloaded_jasrac.h"
#include "data/saves/local_save_force_info.h"
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_information.h"
#include "data/saves/local_save_notation_version.h"
#include "data/saves/local_save_user.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "engine/text/strings.h"
#include "service/resources/download_folder.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "service/user/local_save_version_info.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

std::string_view SaveCalled(const std::string& which) {
  if (which == "player") return LocalSavePlayerInfo::kFileName;
  if (which == "device") return LocalSaveDeviceInfo::kFileName;
  if (which == "user") return LocalSaveUser::kFileName;
  if (which == "live") return LocalSaveInGame::kFileName;
  if (which == "terms") return LocalSaveNotationVersion::kFileName;
  if (which == "news") return LocalSaveInformation::kFileName;
  if (which == "versions") return LocalSaveVersionInfo::kFileName;
  if (which == "notices") return LocalSaveForceInfo::kFileName;
  if (which == "copyright") return LocalSaveDownloadedJasrac::kFileName;
  throw StepError(fmt::format("no save is called {}", which));
}

// Far more than any file of the game's, and past what a signed 32-bit length can say.
constexpr std::uintmax_t kHugeFileBytes = std::uintmax_t{2} << 30;

// Sparse: it costs the disk nothing.
void MakeHuge(const std::filesystem::path& file) {
  if (!FileExists(file)) ReplaceFile(file, {});
  std::filesystem::resize_file(file, kHugeFileBytes);
}

Action DamageSave(Arguments& words) {
  const std::string_view typeName = SaveCalled(words.Word());
  const bool withFolders = words.Accept("with folders");
  const bool asHuge = !withFolders && words.Accept("huge");
  words.ExpectEnd();
  return [typeName, withFolders, asHuge](Session&) {
    const LocalSaveFile file(typeName);
    for (const auto& copy : {file.MainPath(), file.BackUpPath()}) {
      if (withFolders) {
        RemoveFile(copy);
        CreateFolders(copy);
      } else if (asHuge) {
        MakeHuge(copy);
      } else {
        ReplaceFile(copy, AsBytes("damaged"));
      }
    }
  };
}

// Its backup stays, unless both go.
Action LoseSave(Arguments& words) {
  const std::string_view typeName = SaveCalled(words.Word());
  const bool withBackUp = words.Accept("with its backup");
  words.ExpectEnd();
  return [typeName, withBackUp](Session&) {
    const LocalSaveFile file(typeName);
    RemoveFile(file.MainPath());
    if (withBackUp) RemoveFile(file.BackUpPath());
  };
}

// Both copies are there, and alike.
Action ExpectCopies(Arguments& words) {
  const std::string_view typeName = SaveCalled(words.Word());
  words.ExpectEnd();
  return [typeName](Session&) {
    const LocalSaveFile file(typeName);
    for (const auto& copy : {file.MainPath(), file.BackUpPath()}) {
      if (!FileExists(copy)) throw StepError(fmt::format("{} is missing", copy.string()));
    }
    if (ReadFile(file.MainPath()) != ReadFile(file.BackUpPath())) {
      throw StepError("the two copies differ");
    }
  };
}

Action RemovePath(Arguments& words) {
  const std::string path = words.Word();
  words.ExpectEnd();
  return [path](Session&) { RemoveFolder(PersistentDataFolder() / path); };
}

// The device of endless zeros, and the files that a database opened through a link to it would
// make beside it. What stood there when a link to it was last made is written down beside the data
// folder, as each life plays in a process of its own.
constexpr std::string_view kZero = "/dev/zero";
constexpr std::string_view kBesideZero[] = {"-journal", "-wal", "-shm"};

std::filesystem::path BesideZeroRecord() {
  return PersistentDataFolder().parent_path() / "beside-zero";
}

// A line for each: its inode, length and time of change, or "-" where there is none.
std::string StatesBesideZero() {
  std::string states;
  for (const std::string_view suffix : kBesideZero) {
    const std::string place = fmt::format("{}{}", kZero, suffix);
    struct stat status{};
    states += ::lstat(place.c_str(), &status) != 0
                  ? std::string("-\n")
                  : fmt::format("{} {} {} {}\n", status.st_ino, status.st_size,
                                status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
  }
  return states;
}

// A folder in the place of a file, or a file in the place of a folder; or a FIFO, a link to what
// stood there, moved out beside the data folder, or a link to the device of endless zeros.
Action DamagePath(Arguments& words) {
  const std::string path = words.Word();
  const bool asFifo = words.Accept("as fifo");
  const bool asZero = !asFifo && words.Accept("as link to zero");
  const bool asLink = !asFifo && !asZero && words.Accept("as link");
  const bool asHuge = !asFifo && !asLink && !asZero && words.Accept("as huge");
  words.ExpectEnd();
  return [path, asFifo, asZero, asLink, asHuge](Session&) {
    namespace fs = std::filesystem;
    const fs::path place = PersistentDataFolder() / path;
    if (asZero) {
      RemoveFolder(place);
      ReplaceFile(BesideZeroRecord(), AsBytes(StatesBesideZero()));
      fs::create_symlink(kZero, place);
    } else if (asHuge) {
      MakeHuge(place);
    } else if (asFifo) {
      RemoveFolder(place);
      if (::mkfifo(place.c_str(), 0600) != 0) throw StepError("cannot make a FIFO at " + path);
    } else if (asLink) {
      const fs::path outside = PersistentDataFolder().parent_path() /
                               fmt::format("outside-{}", place.filename().string());
      RemoveFolder(outside);
      fs::rename(place, outside);
      fs::create_symlink(outside, place);
    } else if (FolderExists(place)) {
      RemoveFolder(place);
      ReplaceFile(place, AsBytes("not a folder"));
    } else {
      RemoveFile(place);
      CreateFolders(place);
    }
  };
}

// Whatever the game opened through a link to the device of zeros, it wrote nothing beside it: a
// database that follows the link makes its journal there, outside the data folder.
Action ExpectNothingBesideZero(Arguments& words) {
  words.ExpectEnd();
  return [](Session&) {
    if (!FileExists(BesideZeroRecord())) {
      throw StepError("no link to the device of zeros has been made");
    }
    const std::vector<std::string> then = Split(ReadTextFile(BesideZeroRecord()), "\n");
    const std::vector<std::string> now = Split(StatesBesideZero(), "\n");
    for (std::size_t index = 0; index < std::size(kBesideZero); ++index) {
      if (now.at(index) == then.at(index)) continue;
      throw StepError(fmt::format("{}{} has been {} through the link", kZero, kBesideZero[index],
                                  then.at(index) == "-" ? "made" : "written"));
    }
  };
}

// Every downloaded file cut to nothing, or to half its length, as a disk that lost their writes.
Action DamageDownloads(Arguments& words) {
  const bool toHalf = words.Accept("to half");
  if (!toHalf && !words.Accept("to nothing")) throw StepError("cut downloads to nothing|half");
  words.ExpectEnd();
  return [toHalf](Session&) {
    int cut = 0;
    for (const std::string& name : ListDownloadedFiles()) {
      if (!IsStorageName(name)) continue;
      const std::filesystem::path file = DownloadedFilePath(name);
      std::filesystem::resize_file(file, toHalf ? std::filesystem::file_size(file) / 2 : 0);
      ++cut;
    }
    if (cut == 0) throw StepError("there are no downloads to cut");
  };
}

// A disk that gives out, for the rest of this life. It runs no frame, so it can set the scene for a
// launch.
std::optional<DiskFault>& Fault() {
  static std::optional<DiskFault> fault;
  return fault;
}

Action Disk(Arguments& words) {
  const bool isFull = words.Accept("full");
  const bool isReadOnly = !isFull && words.Accept("read-only");
  if (!isFull && !isReadOnly && !words.Accept("mended")) {
    throw StepError("disk is full, read-only PATH or mended");
  }
  const std::string path = isReadOnly ? words.Word() : "";
  words.ExpectEnd();
  return [isFull, isReadOnly, path](Session&) {
    // The stand-in server and the drive's clock lie in the data folder too, and are spared.
    const std::filesystem::path& data = PersistentDataFolder();
    std::vector<std::filesystem::path> spared = {data / "server", data / "drive_clock.txt"};
    Fault().reset();
    if (isFull) Fault().emplace(data, ENOSPC, std::move(spared));
    if (isReadOnly) Fault().emplace(data / path, EACCES, std::move(spared));
  };
}

const StepFamily kSteps{
    {"damage save",
     "player|device|user|live|terms|news|versions|notices|copyright [with folders|huge]",
     "Writes over both copies of that save, puts a folder in the place of each, or makes each "
     "2 GiB long (sparse), which the game reads again after the next restart.",
     DamageSave},
    {"damage path", "PATH [as fifo|as link|as link to zero|as huge]",
     "Puts a file in the place of that folder of the data folder, or a folder in the place of "
     "that file; or a FIFO there, a link to what was there, moved out beside the data folder, or "
     "a link to /dev/zero; or makes that file 2 GiB long (sparse), making it when it is missing.",
     DamagePath},
    {"expect nothing beside zero", "",
     "That nothing has been made or written beside /dev/zero since the last link to it that "
     "`damage path` made, as a journal that a database opened through the link would be.",
     ExpectNothingBesideZero},
    {"lose save", "player|device|user|live|terms|news|versions|notices|copyright [with its backup]",
     "Removes the main copy of that save and leaves its backup, or removes both, which the game "
     "notices after the next restart.",
     LoseSave},
    {"expect copies", "player|device|user|live|terms|news|versions|notices|copyright",
     "That both copies of that save are there, and alike.", ExpectCopies},
    {"cut downloads", "to nothing|to half",
     "Cuts every downloaded file of the catalogue to nothing or to half its length, which the "
     "game notices after the next restart.",
     DamageDownloads},
    {"remove path", "PATH", "Removes that file or folder of the data folder, whatever it holds.",
     RemovePath},
    {"disk", "full|read-only PATH|mended",
     "From now on, until it is mended or the next restart, every change in the data folder fails "
     "as on a full disk, or every change in that folder of it as in one that may not be written.",
     Disk},
};

}  // namespace
}  // namespace ostrel::drive
