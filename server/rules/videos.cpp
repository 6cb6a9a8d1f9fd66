/*
 * Counts watched videos per game day and charges free exchanges against them. Both functions share
 * one VideoDay row, and TodaysVideos must run before that row's figures are read, since it is what
 * clears a past day's.
 */
#include "server/rules/videos.h"

#include <utility>

#include "data/master/shop_tables.h"
#include "server/api/call.h"
#include "server/api/refusal.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

struct VideoDay : BaseModel {
  int day = 0;
  // Exchange videos that free exchanges have taken today.
  int exchangesSpent = 0;
  OSTREL_DERIVED_FIELDS(VideoDay, BaseModel, day, exchangesSpent)
};

}  // namespace

Table<UserAdMovieModel> TodaysVideos(Call& call) {
  const auto videos = call.Me().TableOf<UserAdMovieModel>();
  const int today = GameDay(call.Now());
  VideoDay& day = call.Me().TableOf<VideoDay>().Single();
  // The exchange stamps today and yields the day it replaced: on day 6 a row stamped 5 clears the
  // counts, and the next call finds 6 and leaves them.
  if (std::exchange(day.day, today) != today) {
    for (const auto& video : videos.All()) video->count = 0;
    day.exchangesSpent = 0;
  }
  return videos;
}

void SpendExchangeVideo(Call& call) {
  int watched = 0;
  for (const auto& video : TodaysVideos(call).All()) {
    const auto row = MasterDataAccessor::adMovie.Find(video->adMovieId);
    if (row && row->type == kExchangeVideoType) watched += video->count;
  }
  // With 2 watched and 1 spent, the exchange passes and spent becomes 2; the next is refused until
  // another video is watched.
  int& spent = call.Me().TableOf<VideoDay>().Single().exchangesSpent;
  Require(spent < watched, "no video has been watched for this free exchange");
  ++spent;
}

}  // namespace ostrel::server
