#include "live/song_score_loader.h"

#include "engine/asset/text_asset.h"
#include "engine/json/json.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel::SongScoreLoader {

std::string GetAssetBundleName(int musicId, int difficulty) {
  return fmt::format("misc/prefabs/page/ingame/score_data/{}{}_asset", musicId, difficulty);
}

Task<std::shared_ptr<const SongScoreData>> LoadAssetFromAssetBundlePath(std::string bundlePath) {
  const auto asset = co_await AppliResourceManager::LoadAssetAsync<TextAsset>(
      std::move(bundlePath), /*isNotifyDownload=*/true);
  if (!asset) co_return nullptr;
  try {
    co_return std::make_shared<SongScoreData>(
        FromJson<SongScoreData>(asset->Text(), UnknownKeys::kReject));
  } catch (const JsonError&) {
    co_return nullptr;
  }
}

Task<std::shared_ptr<const SongScoreData>> LoadSongScore(int musicId, int difficulty) {
  return LoadAssetFromAssetBundlePath(GetAssetBundleName(musicId, difficulty));
}

}  // namespace ostrel::SongScoreLoader
