// The two records that travel with a live from the music list to its result, and into its save.
#pragma once

#include <string>

#include "data/common/appli_enum/lives.h"
#include "engine/json/record.h"

namespace ostrel {

struct DTOQuestDailyStage;
struct DTOQuestMainStage;

// What the stages of all quest kinds have in common.
struct QuestStageMasterData {
  QuestStageMasterData() = default;
  explicit QuestStageMasterData(const DTOQuestMainStage& stage);
  explicit QuestStageMasterData(const DTOQuestDailyStage& stage);

  // MAIN even for a daily stage: a live's quest type is that of its context.
  AppliEnum::QuestType questType = AppliEnum::QuestType::MAIN;
  int id = 0;
  int difficult = 0;
  int stamina = 0;  // A daily stage costs none.
  int userExp = 0;
  int cardFan = 0;
  std::string dropRewards;
  std::string goldDropNoteAppearance;
  std::string goldDropNoteLotRewards;
  std::string silverDropNoteAppearance;
  std::string silverDropNoteLotRewards;
  std::string bronzeDropNoteAppearance;
  std::string bronzeDropNoteLotRewards;
  OSTREL_FIELDS(QuestStageMasterData, questType, id, difficult, stamina, userExp, cardFan,
                dropRewards, goldDropNoteAppearance, goldDropNoteLotRewards,
                silverDropNoteAppearance, silverDropNoteLotRewards, bronzeDropNoteAppearance,
                bronzeDropNoteLotRewards)
};

// A live is an event live when its context carries one of these.
struct EventLiveData {
  int eventId = 0;
  int musicId = 0;
  AppliEnum::EventLiveType eventLiveType{};
  OSTREL_FIELDS(EventLiveData, eventId, musicId, eventLiveType)
};

}  // namespace ostrel
