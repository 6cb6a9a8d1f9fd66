// The daily lives: each day brings a song for every chapter, a few plays, and the offers of more.
#pragma once

#include "data/api/models/quest_models.h"
#include "data/api/models/shop_models.h"
#include "server/state/table.h"

namespace ostrel::server {

class Call;

struct DailyLives {
  Table<UserQuestDailyChapterModel> chapters;
  Row<UserQuestDailyChapterCounterModel> plays;
  Table<UserShopQuestCounterModel> purchases;
};

// The player's rows, renewed first when a new day has come.
DailyLives TodaysLives(Call& call);

}  // namespace ostrel::server
