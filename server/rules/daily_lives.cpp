/*
 * Renews the daily lives when they are asked for, without a timer. TodaysLives compares the stored
 * day with the current game day, and on a difference BeginDay assigns songs, tops up the plays and
 * clears the counts of daily offers before the rows are handed out.
 */
#include "server/rules/daily_lives.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_tables.h"
#include "data/master/shop_tables.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"
#include "server/rules/songs.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Remembers the game day of the last renewal. A new row holds 0, which differs from today, so the
// first call renews as well.
struct DailyLiveDay : BaseModel {
  int day = 0;
  OSTREL_DERIVED_FIELDS(DailyLiveDay, BaseModel, day)
};

// The open songs take turns, locked ones too: a daily live is a way to try them.
void AssignSongs(Call& call, int day, const DailyLives& lives) {
  lives.chapters.Clear();
  const auto songs = OpenChapters(call);
  if (songs.empty()) return;
  // Starting from the day number shifts the songs by one a day: with 5 songs, day 101 starts at
  // index 1 and day 102 at index 2.
  auto turn = static_cast<std::size_t>(day);
  for (const auto& chapter : Master::questDailyChapter.All()) {
    // A chapter outside its period is skipped before it uses up a turn.
    if (!AppliDateTimeUtil::IsBetween(chapter->startAt, chapter->endAt, call.Now())) continue;
    UserQuestDailyChapterModel& row = lives.chapters.Add();
    row.questDailyChapterId = chapter->id;
    row.musicId = songs[turn++ % songs.size()]->musicId;
    row.isReleased = true;
  }
}

void BeginDay(Call& call, int day, const DailyLives& lives) {
  AssignSongs(call, day, lives);
  // Plays that were bought do not lapse.
  lives.plays->count = std::max(
      lives.plays->count, ConstantMasterAccessor::GetIntValue(ConstantId::kDailyQuestPlayLimit));
  for (const auto& bought : lives.purchases.All()) {
    const auto offer = Master::shopQuest.Find(bought->shopQuestId);
    // Offers that are not daily, or are gone from the master data, keep their count.
    if (offer && offer->isDaily) bought->count = 0;
  }
}

}  // namespace

DailyLives TodaysLives(Call& call) {
  Player& player = call.Me();
  const auto counters = player.TableOf<UserQuestDailyChapterCounterModel>();
  const DailyLives lives{.chapters = player.TableOf<UserQuestDailyChapterModel>(),
                         .plays = counters.Find(counters.Single().id),
                         .purchases = player.TableOf<UserShopQuestCounterModel>()};
  int& lastDay = player.TableOf<DailyLiveDay>().Single().day;
  if (const int today = GameDay(call.Now()); today != lastDay) {
    lastDay = today;
    BeginDay(call, today, lives);
  }
  return lives;
}

}  // namespace ostrel::server
