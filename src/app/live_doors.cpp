// How a feature other than the song selection starts a live.
#include "shell/doors/live_doors.h"

#include "live/in_game_scheduler.h"
#include "live/song_score_loader.h"

namespace ostrel::LiveDoor {

// Lets other features load a chart, which they then pass to Start.
Task<AssetPtr<SongScoreData>> LoadSongScore(int musicId, int difficulty) {
  co_return co_await SongScoreLoader::LoadSongScore(musicId, difficulty);
}

void Start(InGameParameters parameters, AssetPtr<SongScoreData> chart,
           std::function<void()> onEndGameCallback) {
  const auto context = std::make_shared<InGameSceneContext>();
  // Assigns only the InGameParameters part of the context; the chart and the callback lie outside
  // it and are set separately.
  static_cast<InGameParameters&>(*context) = std::move(parameters);
  context->songScoreData = std::move(chart);
  context->onEndGameCallback = std::move(onEndGameCallback);
  const auto scheduler = std::make_shared<InGameScheduler>();
  scheduler->sceneContext = context;
  scheduler->clearHistory = true;
  // Comes last, since the scheduler must have its context before the page opens. Shared ownership
  // keeps both alive after this function returns.
  OpenPage(scheduler);
}

}  // namespace ostrel::LiveDoor
