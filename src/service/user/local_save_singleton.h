// The base of every small record that the client keeps between runs:
//
//   struct LocalSaveVolume : LocalSaveSingleton<LocalSaveVolume> {
//     static constexpr std::string_view kFileName = "Ostrel.LocalSaveVolume";
//     float bgm = 0.8f;
//     OSTREL_FIELDS(LocalSaveVolume, bgm)
//   };
//
// `kFileName` is the record's full dotted type name. The files are named after it, so changing it
// loses every player's record. Main thread only.
//
// A record that neither of its copies holds any more stops the start, and the title leads to the
// damaged data's choice. A record whose loss costs only itself says so instead:
//
//     static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/process_state.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "service/user/local_save_error.h"
#include "service/user/local_save_file.h"

namespace ostrel {

enum class LostRecord {
  kStopsTheStart,
  // It goes back to its defaults, which are written at once, and the player is told.
  kStartsAgain,
  // The same, untold: what it held comes again by itself, from the server or from the player, who
  // is asked for it again.
  kIsMadeAgain,
};

template <class T>
class LocalSaveSingleton {
 public:
  // Loads the record on first use. It stays at one address for good, so a reference taken before a
  // `Load` or a `Reset` shows the record that follows.
  static T& Instance() {
    if (!_isLoaded) Load();
    return *Stored();
  }

  // Nothing is written unless this is called. A record whose loss stops the start throws when it
  // cannot be written; any other tells the player, and the game goes on.
  static void Save() {
    const T& instance = Instance();
    if constexpr (WhenLost() == LostRecord::kStopsTheStart) {
      File().Write(ToJson(instance));
    } else {
      try {
        File().Write(ToJson(instance));
      } catch (const FileError& error) {
        TellUnwrittenSave(error);
      }
    }
  }

  static void Load() {
    LocalSaveFile::Source source;
    try {
      source = File().Read([](std::string_view json) { Adopt(FromJson<T>(json)); });
    } catch (const LocalSaveError&) {
      if (WhenLost() == LostRecord::kStopsTheStart || !LocalSaveFile::AreFoldersSound()) throw;
      // Written at once, or it would be lost again at every start.
      Adopt(T());
      Save();
      if (WhenLost() == LostRecord::kStartsAgain) LocalSaveFile::NoteStartedAgain(T::kFileName);
      return;
    }
    if (!source.hasRecord) Adopt(T());
    if (source.needsRewrite) Save();
  }

  static void Reset() {
    File().Remove();
    _isLoaded = false;
  }

  static std::filesystem::path GetFilePath() { return File().MainPath(); }
  static std::filesystem::path GetBackUpFilePath() { return File().BackUpPath(); }

 private:
  static LocalSaveFile File() { return LocalSaveFile(T::kFileName); }

  static constexpr LostRecord WhenLost() {
    if constexpr (requires { T::kWhenLost; }) {
      return T::kWhenLost;
    } else {
      return LostRecord::kStopsTheStart;
    }
  }

  static std::optional<T>& Stored() {
    static std::optional<T> instance;
    return instance;
  }

  static void Adopt(T record) {
    // The next run of the game reads its own folder.
    [[maybe_unused]] static const bool forgets = ForgetsBetweenRuns([] { _isLoaded = false; });
    Stored() = std::move(record);
    _isLoaded = true;
  }

  static inline bool _isLoaded = false;
};

}  // namespace ostrel
