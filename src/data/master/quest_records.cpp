/*
 * Turns a main or daily stage row into the one record that a live carries, so that later steps
 * need not know which table it came from.
 */
#include "data/master/quest_records.h"

#include "data/master/quest_tables.h"

namespace ostrel {
namespace {

// Works for any stage type with these field names. Stamina is left out because daily stages have
// no such field; card experience and coins are not carried over.
template <class Stage>
void CopySharedFields(const Stage& stage, QuestStageMasterData& record) {
  record.id = stage.id;
  record.difficult = stage.difficult;
  record.userExp = stage.userExp;
  record.cardFan = stage.cardFan;
  record.dropRewards = stage.dropRewards;
  record.goldDropNoteAppearance = stage.goldDropNoteAppearance;
  record.goldDropNoteLotRewards = stage.goldDropNoteLotRewards;
  record.silverDropNoteAppearance = stage.silverDropNoteAppearance;
  record.silverDropNoteLotRewards = stage.silverDropNoteLotRewards;
  record.bronzeDropNoteAppearance = stage.bronzeDropNoteAppearance;
  record.bronzeDropNoteLotRewards = stage.bronzeDropNoteLotRewards;
}

}  // namespace

QuestStageMasterData::QuestStageMasterData(const DTOQuestMainStage& stage)
    : stamina(stage.stamina) {
  CopySharedFields(stage, *this);
}

// `stamina` keeps its default of 0.
QuestStageMasterData::QuestStageMasterData(const DTOQuestDailyStage& stage) {
  CopySharedFields(stage, *this);
}

}  // namespace ostrel
