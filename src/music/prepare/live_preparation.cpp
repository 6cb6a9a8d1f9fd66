/*
 * Works out what a live costs and might score, and gathers its parameters from the deck page, the
 * player's choices and the stored settings. StaminaCost feeds AffordableLiveCount, which limits a
 * run of automatic lives. MakeLiveContext builds the context without saving anything; RememberLive
 * then writes that context and the choices to the local saves.
 */
#include "music/prepare/live_preparation.h"

#include "data/master/ingame_tables.h"
#include "data/master/quest_tables.h"
#include "data/master/song_score_data.h"
#include "data/rules/quest_util.h"
#include "data/rules/user_util.h"
#include "data/saves/local_save_deck.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "data/stores/user_setting.h"
#include "engine/text/format.h"
#include "live/in_game_scene_context.h"
#include "music/quest_deck_scheduler.h"
#include "music/quest_music_list_scheduler.h"

namespace ostrel {
namespace {

constexpr int kGoodJudgeId = 3;
constexpr int kCardBackground = 1;

// Names the image after the first profile card: card 12 with exceed 3 gives "12_3". A cardId below
// 1 gives an empty name. It relies on GetUserProfileCards returning at least one entry.
std::string FavoriteCardImage() {
  const auto card = UserUtil::GetUserProfileCards(ServerData::userInfo->user->profileCards).front();
  return card.cardId >= 1 ? Format("{0}_{1}", card.cardId, card.exceed) : "";
}

// Copies the settings field by field, so a setting that is to reach the live needs its own line
// here.
void ApplySettings(const LiveSettingData& settings, InGameParameters& live) {
  live.timing = settings.timing;
  live.notesDesignId = settings.notesDesignId;
  live.mirrorModeIndex = settings.isMirrorMode ? 1 : 0;
  live.isBonusNotesEffect = settings.isBonusNotesEffect;
  live.isVibration = settings.isVibration;
  live.laneAlpha = settings.laneAlpha;
  live.notesSize = settings.notesSize;
  live.longLineAlphe = settings.longLineAlphe;
  live.sameTapLineAlpha = settings.sameTapLineAlpha;
  live.isShowFastOrSlow = settings.isShowFastOrSlow;
  live.isShowSkillPerformance = settings.isShowSkillPerformance;
  live.isShowSoloPartPerformance = settings.isShowSoloPartPerformance;
  live.isShowChanceTime = settings.isShowChanceTime;
  live.isShowNotesEffect = settings.isShowNotesEffect;
  live.isShowJudge = settings.isShowJudge;
  live.isShowCombo = settings.isShowCombo;
  live.bgType = settings.bgType;
  // The profile card is looked up only for the background that shows it; other backgrounds get an
  // empty name.
  live.cardImageFile = settings.bgType == kCardBackground ? FavoriteCardImage() : "";
  live.isPrioritizeMV = settings.isPrioritizeMV;
  live.bgBrightness = settings.bgBrightness;
}

// Prepares the way out of the live: the song list, opened at the same quest type, chapter,
// difficulty and version that the player came from.
SchedulerPtr BackToSelection(const QuestDeckSceneContext& quest) {
  const auto scheduler = std::make_shared<QuestMusicListScheduler>();
  scheduler->clearHistory = true;
  QuestMusicListSceneContext& selection = *scheduler->GetSceneContext();
  selection.questTypeId = static_cast<int>(quest.questType);
  selection.chapterId = quest.chapterId;
  selection.difficult = quest.questStageMaster.difficult;
  selection.versionId = quest.version;
  return scheduler;
}

}  // namespace

// Rounds down for each note, not once at the end. With a judge coefficient of 0.5, a type
// coefficient of 1.5 and a base score of 101, a note gives 75.75 and counts as 75, so two such
// notes make 150, not 151.
int EstimateScore(int baseScore, const SongScoreData& chart) {
  const float judge = MasterDataAccessor::ingameNotesJudge.Get(kGoodJudgeId)->scoreCoefficient;
  int score = 0;
  for (const auto& note : chart.ScoreDataList) {
    // A note whose type is not in the table adds nothing.
    if (const auto type = MasterDataAccessor::ingameNotesType.Find(note.notesType)) {
      score += static_cast<int>(judge * (type->scoreCoefficient * static_cast<float>(baseScore)));
    }
  }
  return score;
}

// A stage of 10 stamina costs 30 with a boost whose staminaTimes is 3, and 10 with boostId 0. Any
// boostId from 1 up must exist in the boost table.
int StaminaCost(const QuestStageMasterData& stage, int boostId) {
  return stage.stamina *
         (boostId >= 1 ? MasterDataAccessor::questMainBoost.Get(boostId)->staminaTimes : 1);
}

int AffordableLiveCount(AppliEnum::QuestType questType, int staminaCost) {
  // Daily lives are limited by the plays left, so staminaCost is not looked at.
  if (questType == AppliEnum::QuestType::DAILY) {
    return ServerData::userQuestDailyChapterCounter->GetPlayableCount();
  }
  // A cost of 0 also ends here, which keeps the division below from dividing by zero.
  if (questType != AppliEnum::QuestType::MAIN || staminaCost == 0) return 0;
  // Whole lives only: 50 stamina at a cost of 15 pays for 3.
  return ServerData::userInfo->user->stamina / staminaCost;
}

std::shared_ptr<InGameSceneContext> MakeLiveContext(const QuestDeckSceneContext& quest,
                                                    const LiveChoices& choices) {
  const QuestStageMasterData& stage = quest.questStageMaster;
  const auto live = std::make_shared<InGameSceneContext>();
  live->musicId = quest.musicId;
  live->difficulty = stage.difficult;
  live->versionId = quest.version;
  live->questType = quest.questType;
  live->chapterId = quest.chapterId;
  live->stageId = stage.id;
  live->questStageMaster = stage;
  live->eventLiveData = quest.eventLiveData;
  live->nextScheduler = BackToSelection(quest);

  live->deckNo = choices.deckNo;
  live->boostId = choices.boostId;
  live->speed = choices.speed;
  live->isAutoPlay = choices.isAutoPlay;

  // The draw depends on isAutoPlay, so the choice must be final before this call.
  const auto [gold, silver, bronze] = QuestUtil::LotteryBonusNotes(stage, choices.isAutoPlay);
  live->bonusNotesGold = gold;
  live->bonusNotesSilver = silver;
  live->bonusNotesBronze = bronze;
  ApplySettings(ServerData::userSetting->Data().liveSettingData, *live);
  return live;
}

void RememberLive(const std::shared_ptr<InGameSceneContext>& live, int autoPlayCount) {
  auto& save = LocalSaveInGame::Instance();
  // The save shares the caller's object rather than copying it.
  save.context = live;
  // A run that is under way keeps its counts.
  if (!live->isAutoPlay || !save.IsAutoPlay()) {
    // Both counts start out equal: a new run of 5 sets them to 5, and a live that is not automatic
    // sets them to 0.
    save.autoPlayStartSetCount = save.autoPlayCount = live->isAutoPlay ? autoPlayCount : 0;
  }
  save.recentlyPlayMusicId = live->musicId;
  save.recentlyPlayDifficult = live->difficulty;
  // Other quest types leave the remembered boost of the main lives alone.
  if (live->questType == AppliEnum::QuestType::MAIN) save.lastSelectedBoostIdMain = live->boostId;
  save.Save();
  // The deck is remembered for each song, in a save of its own.
  LocalSaveDeck::Instance().SaveLastUsedDeckNo(live->musicId, live->deckNo);
}

}  // namespace ostrel
