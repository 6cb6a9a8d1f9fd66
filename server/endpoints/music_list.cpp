// What the music list shows and changes: songs, favourites, score missions and the monthly ranking.
#include <algorithm>

#include "data/api/endpoints/quest_endpoints.h"
#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "data/master/music_tables.h"
#include "server/api/route.h"
#include "server/rules/conditions.h"
#include "server/rules/daily_lives.h"
#include "server/rules/new_player.h"
#include "server/rules/rewards.h"
#include "server/rules/songs.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// The mark that makes the list show a song as new, once.
constexpr const char* kNewSongsMark = "music_released";
// The lists are numbered from 1, so SetFavorite accepts 1, 2 and 3.
constexpr int kFavoriteLists = 3;

// The month whose ranking this player was last sent. The zeros of a new row match no real month,
// so the first check always announces one.
struct AnnouncedRanking : BaseModel {
  int year = 0;
  int month = 0;
  OSTREL_DERIVED_FIELDS(AnnouncedRanking, BaseModel, year, month)
};

// Of last month. There are too few players here to rank by, so the songs take turns at the top.
QuestRankingInfoResponse GetRanking(Call& call, const BaseAppliPostBody&) {
  using namespace std::chrono;
  // The count of days is wrapped as sys_days without any time zone conversion, so the date is the
  // one that Now itself counts.
  const year_month_day today(sys_days(floor<days>(call.Now()).time_since_epoch()));
  // Subtracting from a year_month carries into the year: from January 2024 it gives December 2023.
  const year_month period = today.year() / today.month() - months(1);
  QuestRankingInfoResponse answer{
      .oricon_ranking_info = {.year = static_cast<int>(period.year()),
                              .month = static_cast<int>(static_cast<unsigned>(period.month()))}};
  const auto songs = Master::music.All();
  for (int place = 1; place <= std::ssize(songs); ++place) {
    // The month shifts the start. With 10 songs in month 3, place 1 takes index 4, place 7 index 0
    // and place 10 index 3. The places are consecutive, so each song appears exactly once, and the
    // order holds for the whole month. With no songs the loop does not run, so nothing is divided
    // by zero.
    const auto song = songs[(place + answer.oricon_ranking_info.month) % songs.size()];
    answer.oricon_ranking.push_back({.ranking = place, .musicId = song->id});
  }
  return answer;
}

// The client presents any ranking that comes with the check, so each comes only once.
void AnnounceRanking(Call& call, QuestCheckResponse& answer) {
  const QuestRankingInfoResponse ranking = GetRanking(call, {});
  const auto [year, month] = ranking.oricon_ranking_info;
  AnnouncedRanking& announced = call.Me().TableOf<AnnouncedRanking>().Single();
  // The year is compared too, or the ranking of the same month a year later would be held back.
  // Returning here leaves both ranking fields of the answer untouched.
  if (announced.year == year && announced.month == month) return;
  announced.year = year;
  announced.month = month;
  answer.oricon_ranking = ranking.oricon_ranking;
  answer.oricon_ranking_info = ranking.oricon_ranking_info;
}

// A single record has to reach the score; scores of different songs are not added up. A mission
// with musicId 0 accepts any song.
bool IsAchieved(Player& player, const DTOScoreMissionDetail& mission) {
  return std::ranges::any_of(player.TableOf<UserMusicModel>().All(), [&](const auto& record) {
    return record->highScore >= mission.score &&
           (mission.musicId == 0 || mission.musicId == record->musicId);
  });
}

// Goes through the missions strictly by id, from the one after achievedId, and stops at the first
// that is missing or not achieved. From achievedId 4, with 5 and 6 met and 7 not, it grants 5 and
// 6 and returns both, even if 8 is met already.
std::vector<int> AdvanceScoreMissions(Call& call) {
  UserScoreMissionModel& progress = call.Me().TableOf<UserScoreMissionModel>().Single();
  std::vector<int> achieved;
  while (const auto next = Master::scoreMissionDetail.Find(progress.achievedId + 1)) {
    if (!IsAchieved(call.Me(), *next)) break;
    // The rewards are granted right here, so achieved and received move together. This step also
    // moves the loop on: without it the same mission would be found and paid again and again.
    progress.achievedId = progress.receivedId = next->id;
    GrantAll(call, next->rewards, AppliEnum::ReasonType::QUEST_SCORE_MISSION);
    achieved.push_back(next->id);
  }
  return achieved;
}

// Collects the ids in one row under the mark's type, adding to those already there instead of
// replacing them. If ReleaseEarnedSongs returns nothing, the row is not touched.
void MarkNewSongs(Call& call) {
  for (const int musicId : ReleaseEarnedSongs(call)) {
    UserConfirmModel& mark =
        call.Me().TableOf<UserConfirmModel>().Obtain(&UserConfirmModel::type, kNewSongsMark);
    mark.data = IdList::Append(mark.data, std::to_string(musicId));
  }
}

Rows<UserQuestMainChapterModel> MainChapters(Call& call) {
  Rows<UserQuestMainChapterModel> rows;
  for (const auto& chapter : OpenChapters(call)) {
    // A chapter counts as released only through the song's original version; owning another
    // version of it is not enough.
    const int originalId = MusicDetailVersionMasterAccessor::GetOriginal(chapter->musicId)->id;
    UserQuestMainChapterModel row{
        .chapterId = chapter->id,
        .isReleased = OwnsVersion(call.Me(), chapter->musicId, originalId)};
    row.id = std::to_string(chapter->id);
    rows.push_back(MakeRow(std::move(row)));
  }
  return rows;
}

// The client replaces its stores by these lists, so each must be complete.
QuestCheckResponse Check(Call& call, const BaseAppliPostBody&) {
  // Must come first: the chapters and the released songs listed below have to include what this
  // call releases.
  MarkNewSongs(call);
  const DailyLives today = TodaysLives(call);
  QuestCheckResponse answer;
  // Runs before the score mission row is listed, so that the answer shows the progress just made.
  answer.scoreMissionClearIds = AdvanceScoreMissions(call);
  answer.user_score_mission = call.Me().TableOf<UserScoreMissionModel>().All();
  answer.user_quest_main_chapter = MainChapters(call);
  answer.user_quest_daily_chapter = today.chapters.All();
  answer.user_quest_daily_chapter_counter = {today.plays};
  answer.user_music_released = call.Me().TableOf<UserMusicReleasedModel>().All();
  AnnounceRanking(call, answer);
  return answer;
}

// This must change nothing: a `user` in its answer would hide the level-up of the live that asks.
MusicInfoListResponse GetRecords(Call& call, const MusicInfoListRostData& body) {
  MusicInfoListResponse answer;
  for (const auto& record : call.Me().TableOf<UserMusicModel>().All()) {
    if (record->musicId == body.musicId) answer.user_music_list.push_back(record);
  }
  return answer;
}

// The list given replaces the song's old one whole: {1, 3} over {2} leaves 1 and 3. An empty list
// passes the check and takes the song out of every list.
MusicFavoriteResponse SetFavorite(Call& call, const MusicFavoritePostData& body) {
  Require(Master::music.IsExistsId(body.musicId), "no such song");
  Require(
      std::ranges::all_of(body.favorite, [](int id) { return id >= 1 && id <= kFavoriteLists; }),
      "no such list");
  const auto songs = call.Me().TableOf<UserMusicReleasedModel>();
  songs.Obtain(&UserMusicReleasedModel::musicId, body.musicId).favorite = body.favorite;
  return {.user_music_released = songs.Changed()};
}

ShopMusicBuyResponse BuyVersion(Call& call, const ShopMusicBuyPost& body) {
  // Both tables are asked before the Find below, whose result is used without a null check.
  Require(Master::music.IsExistsId(body.musicId) &&
              Master::musicDetailVersion.IsExistsId(body.musicId, body.version),
          "no such version");
  const auto version = Master::musicDetailVersion.Find(body.musicId, body.version);
  Require(AppliDateTimeUtil::IsOver(version->releaseAt, call.Now()), "not out yet");
  // Stands before the payment, so a version that the player already has is not charged for again.
  Require(!OwnsVersion(call.Me(), body.musicId, body.version), "owned already");
  PayForConditions(call, version->releaseConditions);
  ReleaseVersion(call.Me(), body.musicId, body.version);
  return {.user_music_released = call.Me().TableOf<UserMusicReleasedModel>().Changed()};
}

// Drops the ids that ReleaseEarnedSongs returns, so songs released in this step do not get the new
// mark that MarkNewSongs would give them.
const NewPlayerStep kFirstSongs([](Call& call) { ReleaseEarnedSongs(call); });

const Route kRoutes[] = {
    {kQuestCheckEndpoint, Check},        {kQuestRankingInfoEndpoint, GetRanking},
    {kMusicInfoEndpoint, GetRecords},    {kMusicFavoriteEndpoint, SetFavorite},
    {kShopMusicBuyEndpoint, BuyVersion},
};

}  // namespace
}  // namespace ostrel::server
