#include "live/song_score_loader.h"

#include "service/resources/appli_resource_manager.h"

namespace ostrel::SongScoreLoader {

std::string GetAssetBundleName(int musicId, int difficulty) {
  return SongScoreData::BundlePath(musicId, difficulty);
}

Task<AssetPtr<SongScoreData>> LoadAssetFromAssetBundlePath(std::string bundlePath) {
  // By name, so that a bundle which holds something else gives null and no error.
  std::string assetName = bundlePath.substr(bundlePath.rfind('/') + 1);
  return AppliResourceManager::LoadAssetAsync<SongScoreData>(
      std::move(bundlePath), std::move(assetName), /*isNotifyDownload=*/true);
}

Task<AssetPtr<SongScoreData>> LoadSongScore(int musicId, int difficulty) {
  return LoadAssetFromAssetBundlePath(GetAssetBundleName(musicId, difficulty));
}

}  // namespace ostrel::SongScoreLoader
