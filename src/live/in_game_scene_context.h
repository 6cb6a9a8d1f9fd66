// Everything that one live is started with.
#pragma once

#include <functional>
#include <memory>

#include "data/saves/in_game_parameters.h"
#include "live/song_score_data.h"

namespace ostrel {

class BaseSceneTaskScheduler;

struct InGameSceneContext : InGameParameters {
  std::shared_ptr<const SongScoreData> songScoreData;
  // The page that follows the live; without one, the home page.
  std::shared_ptr<BaseSceneTaskScheduler> nextScheduler;
  // When set, it runs at the end of the live and no page is opened.
  std::function<void()> onEndGameCallback;
};

}  // namespace ostrel
