// Everything that one live is started with.
#pragma once

#include <functional>
#include <memory>

#include "data/master/song_score_data.h"
#include "data/saves/in_game_parameters.h"
#include "shell/page/scene_context.h"

namespace ostrel {

class BaseSceneTaskScheduler;

struct InGameSceneContext : BaseUISceneContext, InGameParameters {
  AssetPtr<SongScoreData> songScoreData;
  // The page that follows the live; without one, the home page.
  std::shared_ptr<BaseSceneTaskScheduler> nextScheduler;
  // When set, it runs at the end of the live and no page is opened.
  std::function<void()> onEndGameCallback;
};

}  // namespace ostrel
