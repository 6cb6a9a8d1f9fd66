/*
 * Links stored music files to song versions and reports downloads to the server.
 * SetJasracResourceInfo fills a map from storage name to version id, which IsMusicFile and
 * GetMusicVersionId read. SendMusicDownloadLog takes a version id, derives the song from it, posts
 * the request and then notes the version in the local save.
 */
#include "shell/services/jasrac_util.h"

#include <unordered_map>

#include "data/api/requests/account_requests.h"
#include "data/common/audio_paths.h"
#include "data/master/music_tables.h"
#include "data/saves/local_save_downloaded_jasrac.h"
#include "engine/core/time.h"
#include "engine/text/strings.h"
#include "service/core/crypto_util.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/services/outside_services.h"
#include "shell/sound/appli_movie_manager.h"

namespace ostrel::JasracUtil {
namespace {

// A version's id begins with its song's.
constexpr std::size_t kMusicIdDigits = 4;
constexpr int kFirstDownload = 1;
constexpr int kLaterDownload = 2;

// Version ids by storage name.
std::unordered_map<std::string, int> _jasracResource;

}  // namespace

void SetJasracResourceInfo() {
  const auto catalog = AppliResourceManager::GetCatalogData();
  for (const auto& music : MasterDataAccessor::music.All()) {
    for (const auto& version : MasterDataAccessor::musicDetailVersion.All(music->id)) {
      // A version can have a sound file and a video file; both lead to the same version id.
      const std::string name = "music_" + std::to_string(version->id);
      for (const std::string& file : {AudioPaths::GetAssetBundleNameAcb(AudioPaths::GetLoadPath(
                                          AudioPaths::AudioType::MUSIC, name)),
                                      AppliMovieManager::GetAssetBundleName("music/" + name)}) {
        const std::string hash = CryptoUtil::AssetBundleNameToHash(file);
        // Files missing from the catalogue are left out, so IsMusicFile denies them. On a repeated
        // call, emplace keeps the entries already there.
        if (catalog->contains(hash)) _jasracResource.emplace(hash, version->id);
      }
    }
  }
}

bool IsMusicFile(const std::string& assetBundleHash) {
  return _jasracResource.contains(assetBundleHash);
}

int GetMusicVersionId(const std::string& assetBundleHash) {
  // Throws std::out_of_range for a file that is not in the map, so ask IsMusicFile first.
  return _jasracResource.at(assetBundleHash);
}

Task<> SendMusicDownloadLog(int musicVersionId) {
  const std::string digits = std::to_string(musicVersionId);
  if (digits.size() < kMusicIdDigits) co_return;
  // Version 100102, for instance, gives song 1001. Text that is no number becomes 0, and a song
  // the table does not hold ends the call with nothing sent.
  const int bgmId = ParseInt(digits.substr(0, kMusicIdDigits)).value_or(0);
  if (!MasterDataAccessor::music.Find(bgmId)) co_return;

  // First means that the save holds no download of any song. It is read before this version is
  // added below, or it would never be true.
  const bool isFirst = LocalSaveDownloadedJasrac::Instance().downloadedIds.empty();
  co_await PostRequest<LogBgmDownloadRequest>(
      {.downloadTime =
           std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count(),
       .bgmId = bgmId,
       .bgmNum = 1,
       .type = isFirst ? kFirstDownload : kLaterDownload});
  // If the request throws, this is not reached, and the save stays as it was.
  LocalSaveDownloadedJasrac::Instance().AddDownloadId(musicVersionId);
  LocalSaveDownloadedJasrac::Save();
  Outside().Record("Jasrac用のダウンロード数カウント用の通信 bgmId : " + std::to_string(bgmId));
}

}  // namespace ostrel::JasracUtil
