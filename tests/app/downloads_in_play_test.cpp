/*
 * Requests the files of all songs in one download while the game runs against a slowed server,
 * compares the percentage on screen with the sizes that AppliResourceManager reports, then counts
 * the log requests.
 */
#include <fmt/format.h>

#include "data/master/music_tables.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/sound/raw_resource_manager.h"
#include "tests/fixtures/game_test.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using DownloadsInPlay = GameTest;

// Files are named by version, not by song, so a song with two versions adds two.
std::vector<std::string> FilesOfAllSongs() {
  std::vector<std::string> files;
  for (const auto& music : MasterDataAccessor::music.All()) {
    for (const auto& version : MasterDataAccessor::musicDetailVersion.All(music->id)) {
      files.push_back(fmt::format("raw/audio/music/music_{}_acb", version->id));
    }
  }
  return files;
}

TEST_F(DownloadsInPlay, ALargeOneShowsItsProgressAndEachSongIsLogged) {
  const auto files = FilesOfAllSongs();
  Play("server fail /Android/ delay 2 after 2");
  RawResourceManager::instance().Download(files);
  Play("wait seconds 1");
  const auto& info = AppliResourceManager::GetAssetBundleDownloadProcessInfo();
  // At zero bytes the text would prove nothing about progress.
  ASSERT_GT(info.downloadedSize, 0);
  // No frame runs between reading the sizes and looking for the text, so both belong to the same
  // moment. A quarter loaded must read "25.00%".
  const float share = static_cast<float>(info.downloadedSize) / info.totalSize;
  EXPECT_TRUE(drive::IsTextVisible(fmt::format("{:.2f}%", share * 100)));

  // Also the one that came with the initial download.
  Play(fmt::format("wait idle\nwait seconds 1\nexpect requests {} log/bgm", files.size()));
}

}  // namespace
}  // namespace ostrel
