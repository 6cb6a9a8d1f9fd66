// The three folders under the persistent data folder, and the files with fixed names in them.
#pragma once

#include <cstddef>
#include <filesystem>

namespace ostrel {

class VynFilePath {
 public:
  // Makes the folders; only once, unless forced. The paths below are empty until then. Whatever
  // has taken the download folder's place goes. What has taken a save folder's is set aside when
  // the other save folder holds the saves; with both taken, or the other empty, it stays, and the
  // saves then count as damaged (`LocalSaveFile`).
  static void Init(bool force);
  // No record of the game's comes near it; a longer copy is damaged.
  static constexpr std::size_t kMostRecordBytes = std::size_t{4} << 20;
  // Clears the folders of the half-written files of a killed run. Call it before anything is
  // written.
  static void RemoveLeftovers();

  static const std::filesystem::path& GetLocalAssetBundleDir() { return _assetBundleSaveDir; }
  static const std::filesystem::path& GetLocalSaveDataDir() { return _localSaveDataDir; }
  static const std::filesystem::path& GetLocalSaveBackUpDataDir() {
    return _localSaveDataDirBackUp;
  }

  // The same two folders in any data folder, whether or not it is the one in use.
  static std::filesystem::path SaveDataDirIn(const std::filesystem::path& dataFolder);
  static std::filesystem::path SaveBackUpDataDirIn(const std::filesystem::path& dataFolder);

  static std::filesystem::path GetLocalCatalogFilePath();
  static std::filesystem::path GetLocalMasterDataFilePath();
  static std::filesystem::path GetLocalAssetBundleVersionJsonPath();
  static std::filesystem::path GetLocalAssetBundleVersionDBPath();

  static inline bool isInit = false;

 private:
  static std::filesystem::path _assetBundleSaveDir;
  static std::filesystem::path _localSaveDataDir;
  static std::filesystem::path _localSaveDataDirBackUp;
};

}  // namespace ostrel
