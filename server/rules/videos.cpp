#include "server/rules/videos.h"

#include <utility>

#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

struct VideoDay : BaseModel {
  int day = 0;
  OSTREL_DERIVED_FIELDS(VideoDay, BaseModel, day)
};

}  // namespace

Table<UserAdMovieModel> TodaysVideos(Call& call) {
  const auto videos = call.Me().TableOf<UserAdMovieModel>();
  const int today = GameDay(call.Now());
  if (std::exchange(call.Me().TableOf<VideoDay>().Single().day, today) != today) {
    for (const auto& video : videos.All()) video->count = 0;
  }
  return videos;
}

}  // namespace ostrel::server
