// The quest rules around one live: its bonus notes, its reports, and the music list's filters.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/api/endpoints/quest_endpoints.h"
#include "data/saves/in_game_parameters.h"
#include "engine/core/task.h"

namespace ostrel {

// What a cleared live reports.
struct ResultPostData {
  int _combo = 0;  // The highest of the live.
  int _score = 0;
  int _goldNoteNumber = 0;
  int _silverNoteNumber = 0;
  int _bronzeNoteNumber = 0;
  bool _isFullCombo = false;
  bool _isPerfectFullCombo = false;
  LogInfo logInfo;
};

// What a failed live reports.
struct ResultFailurePostData {
  int _combo = 0;
  int _score = 0;
  LogInfo logInfo;
};

namespace QuestUtil {

using QuestStageMasterData = ostrel::QuestStageMasterData;
using EventLiveData = ostrel::EventLiveData;

// How many gold, silver and bronze notes a live has. An automatic live has none.
std::array<int, 3> LotteryBonusNotes(const QuestStageMasterData& stage, bool isAuto);
// Draws from pairs of a count and its percent, "0-50|1-30|2-20". A malformed pair is skipped.
int LotteryBonusNotesNumber(std::string_view appearance);
// The same for a given roll, from 0 to 99.
int BonusNotesNumberAt(std::string_view appearance, int roll);

// The reports take the live's scene context. Each yields null when its quest type has no such
// report, or when the server refused it.
using LiveContext = std::shared_ptr<const InGameParameters>;
Task<std::shared_ptr<QuestStartResponse>> QuestStartRequest(LiveContext context);
// An event song played from another tab reports twice; this yields the second answer.
Task<std::shared_ptr<QuestEndResponse>> QuestSuccessRequest(ResultPostData result,
                                                            LiveContext context);
Task<std::shared_ptr<QuestEndResponse>> QuestFailureRequest(ResultFailurePostData result,
                                                            LiveContext context);
Task<> QuestRetireRequest(LiveContext context);
Task<> QuestRetireRequest(AppliEnum::QuestType questType);
// Uses up one play of an automatic run. The end reports call it.
void OnEndInGameRequestCommonProcess();

bool IsMusicFilterOn();
bool IsMusicFilterFavorite();
bool IsMusicFilterAttribute();
bool IsMusicFilterCategory();
bool IsMusicFilterPlayStatus();
bool IsMusicFilterReleaseStatus();
bool IsMusicFilterMember();

}  // namespace QuestUtil
}  // namespace ostrel
