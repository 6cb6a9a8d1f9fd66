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
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/process_state.h"
#include "engine/json/json.h"
#include "service/user/local_save_file.h"

namespace ostrel {

template <class T>
class LocalSaveSingleton {
 public:
  // Loads the record on first use. It stays at one address for good, so a reference taken before a
  // `Load` or a `Reset` shows the record that follows.
  static T& Instance() {
    if (!_isLoaded) Load();
    return *Stored();
  }

  // Nothing is written unless this is called.
  static void Save() {
    const T& instance = Instance();
    File().Write(ToJson(instance));
  }

  static void Load() {
    const LocalSaveFile::Source source =
        File().Read([](std::string_view json) { Adopt(FromJson<T>(json)); });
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
