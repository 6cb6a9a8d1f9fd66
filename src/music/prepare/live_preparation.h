// The arithmetic before a live, and the parameters that it is started with.
#pragma once

#include <memory>

namespace ostrel::AppliEnum {
enum class QuestType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class SongScoreData;
struct InGameSceneContext;
struct QuestDeckSceneContext;
struct QuestStageMasterData;

// Every note judged Good, without combo, chance time or skills.
int EstimateScore(int baseScore, const SongScoreData& chart);

// `boostId` is 0 for no boost.
int StaminaCost(const QuestStageMasterData& stage, int boostId);

// How many lives in a row the player can pay for now; 0 for a kind that has no such runs.
int AffordableLiveCount(AppliEnum::QuestType questType, int staminaCost);

// What the player has chosen on the confirmation page.
struct LiveChoices {
  int deckNo = 0;
  int boostId = 0;
  float speed = 0;
  bool isAutoPlay = false;
};

// Draws the bonus notes and reads the live settings. The caller adds the chart and its base score.
std::shared_ptr<InGameSceneContext> MakeLiveContext(const QuestDeckSceneContext& quest,
                                                    const LiveChoices& choices);

// Saves what the next visit, and a run of automatic lives, go on from.
void RememberLive(const std::shared_ptr<InGameSceneContext>& live, int autoPlayCount);

}  // namespace ostrel
