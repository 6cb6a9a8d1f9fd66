// What the client reports for the books.
#include "data/api/endpoints/account_endpoints.h"
#include "data/master/music_tables.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

// One row for each song, kept in the world's tables and not the player's, so all players add to
// the same count.
struct MusicDownloadCount : BaseModel {
  int bgmId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(MusicDownloadCount, BaseModel, bgmId, count)
};

BaseAppliResponse LogMusicDownload(Call& call, const LogBgmDownloadPost& body) {
  // Checked before Obtain, so an unknown song never gets a row. Each report counts one download;
  // any other bgmNum is refused.
  Require(MasterDataAccessor::music.Find(body.bgmId) && body.bgmNum == 1, "no such download");
  ++call.World().TableOf<MusicDownloadCount>().Obtain(&MusicDownloadCount::bgmId, body.bgmId).count;
  return {};
}

const Route kRoutes[] = {{kLogBgmDownloadEndpoint, LogMusicDownload}};

}  // namespace
}  // namespace ostrel::server
