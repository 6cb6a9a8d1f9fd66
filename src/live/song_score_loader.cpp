#include "live/song_score_loader.h"

#include "service/resources/appli_resource_manager.h"

namespace ostrel::SongScoreLoader {

std::string GetAssetBundleName(int musicId, int difficulty) {
  return SongScoreData::BundlePath(musicId, difficulty);
}

Task<AssetPtr<SongScoreData>> LoadAssetFromAssetBundlePath(std::string bundlePath) {
  // By its kind, whatever the bundle calls it. A bundle without one fails with its name, or the
  // deck page could not tell why no live starts.
  return AppliResourceManager::LoadAssetAsync<SongScoreData>(std::move(bundlePath),
                                                             /*isNotifyDownload=*/true);
}

Task<AssetPtr<SongScoreData>> LoadSongScore(int musicId, int difficulty) {
  return LoadAssetFromAssetBundlePath(GetAssetBundleName(musicId, difficulty));
}

}  // namespace ostrel::SongScoreLoader
