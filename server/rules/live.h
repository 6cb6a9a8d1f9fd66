// One live, from what it costs to what its clear brings.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoints/quest_endpoints.h"

namespace ostrel::AppliEnum {
enum class QuestType;
}  // namespace ostrel::AppliEnum

namespace ostrel::server {

class Call;

// The live that a player began last. UserQuestStatusModel says whether it is still under way.
struct StartedLive : BaseModel {
  AppliEnum::QuestType
      questType{};  // EVENT whenever there is an event, whichever tab it came from.
  int eventId = 0;
  int chapterId = 0;
  int stageId = 0;
  int musicId = 0;
  int difficult = 0;
  int boostId = 0;  // 0 for none.
  std::vector<std::string> cardIds;
  OSTREL_DERIVED_FIELDS(StartedLive, BaseModel, questType, eventId, chapterId, stageId, musicId,
                        difficult, boostId, cardIds)
};

// The deck with which a player set a high score, as it was then.
struct BestDeck : BaseModel {
  int score = 0;
  Rows<UserCardModel> cards;
  OSTREL_DERIVED_FIELDS(BestDeck, BaseModel, score, cards)

  static std::string IdOf(int musicId, int difficult) {
    return std::to_string(musicId) + "-" + std::to_string(difficult);
  }
};

// Checks the stage, the version and the deck, and takes the cost. A live that is still under way
// is given up.
void StartLive(Call& call, AppliEnum::QuestType questType, const QuestStartPostData& body);

// Updates the records and grants everything that a clear of `live` brings.
QuestEndResponse RewardClear(Call& call, const StartedLive& live, const QuestEndPostData& result);

}  // namespace ostrel::server
