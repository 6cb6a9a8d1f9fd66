/*
 * Builds by hand the context that a live is played from, then opens its page. MakeLiveContext
 * fills in the quest, deck and settings but no chart; OpenLive adds the chart and the base score
 * where they are lacking, reports the start and hands the context to a scheduler. A caller may
 * change the context between the two calls. A missing quest, a missing chart or a refused start
 * ends in a StepError before any page is asked for.
 */
#include "tools/drive/live_setup.h"

#include "data/master/quest_tables.h"
#include "data/rules/deck_util.h"
#include "data/rules/music_util.h"
#include "data/rules/quest_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "live/auto_play_manager.h"
#include "live/in_game_scheduler.h"
#include "live/song_score_loader.h"
#include "music/prepare/live_preparation.h"
#include "tools/drive/script.h"

namespace ostrel::drive {
namespace {

// Reads the chart through songScoreData, so that has to be loaded first. The power is the total of
// the context's deck, scored against the song's four attributes.
int BaseScoreOf(const InGameSceneContext& context) {
  const auto music = MasterDataAccessor::music.Get(context.musicId);
  const int power =
      DeckUtil::GetScoreData(*ServerData::userDeck->GetByDeckNo(context.deckNo), music->attribute1,
                             music->attribute2, music->attribute3, music->attribute4)
          .total.total;
  return MusicUtil::CalculateBaseScore(power, context.musicId, context.difficulty,
                                       *context.songScoreData);
}

}  // namespace

std::shared_ptr<InGameSceneContext> MakeLiveContext(int musicId, int difficulty) {
  const auto chapter = MasterDataAccessor::questMainChapter.All().First(
      [=](const auto& row) { return row.musicId == musicId; });
  if (!chapter) throw StepError(fmt::format("song {} has no quest", musicId));
  // Stages are looked up under the chapter's id, not the song's, and the first with this
  // difficulty is taken.
  const auto stage =
      MasterDataAccessor::questMainStage.All(chapter->id).First([=](const auto& row) {
        return row.difficult == difficulty;
      });
  if (!stage) throw StepError(fmt::format("song {} has no difficulty {}", musicId, difficulty));

  const auto context = std::make_shared<InGameSceneContext>();
  context->musicId = musicId;
  context->difficulty = difficulty;
  context->versionId = MasterDataAccessor::musicDetailVersion.All(musicId).front()->id;
  context->speed = ServerData::userSetting->GetNotesSpeed(difficulty);
  context->bgBrightness = ServerData::userSetting->Data().liveSettingData.bgBrightness;
  context->deckNo = context->boostId = 1;
  context->questType = AppliEnum::QuestType::MAIN;
  context->chapterId = chapter->id;
  context->stageId = stage->id;
  context->questStageMaster = QuestStageMasterData(*stage);
  return context;
}

// The context is taken by value, so the coroutine holds its own share of it across every co_await.
Task<> OpenLive(std::shared_ptr<InGameSceneContext> context, int chartDifficulty) {
  // A chart that the caller put in is kept, and chartDifficulty then has no effect. When one is
  // loaded, chartDifficulty picks it, while the base score and the quest stay with the context's
  // own difficulty.
  if (!context->songScoreData) {
    context->songScoreData =
        co_await SongScoreLoader::LoadSongScore(context->musicId, chartDifficulty);
  }
  if (!context->songScoreData) throw StepError("there is no such chart");
  // Zero stands for not yet worked out; another value from the caller is kept. This has to follow
  // the check above, as the calculation dereferences the chart.
  if (context->baseScore == 0) context->baseScore = BaseScoreOf(*context);
  // The game plays itself only in a run of lives, whose overlay holds the pause button: here a run
  // of one, started as the confirmation page starts it.
  if (context->isAutoPlay) RememberLive(context, 1);
  const bool isReported = context->questType != AppliEnum::QuestType{};
  // For the zero quest type the && stops short, so no start request is sent and the live opens
  // anyway.
  if (isReported && !co_await QuestUtil::QuestStartRequest(context))
    throw StepError("the server refused the live");
  if (context->isAutoPlay) {
    co_await AutoPlayManager::instance->CreateUI();
    AutoPlayManager::instance->AutoPlayStart(1, 1);
  }

  const auto scheduler = std::make_shared<InGameScheduler>();
  scheduler->sceneContext = context;
  scheduler->clearHistory = true;
  OpenPage(scheduler, PageOpening::Rebuild);
}

}  // namespace ostrel::drive
