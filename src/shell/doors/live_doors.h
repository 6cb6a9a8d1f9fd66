// How a feature other than the song selection starts a live; src/app defines it.
#pragma once

#include <functional>

#include "data/master/song_score_data.h"
#include "data/saves/in_game_parameters.h"
#include "engine/core/task.h"

namespace ostrel::LiveDoor {

// The chart of a song; the tutorial's has the difficulty 0. Null when the catalogue lacks its
// bundle.
Task<AssetPtr<SongScoreData>> LoadSongScore(int musicId, int difficulty);
// Opens the live of `chart` and clears the history of pages. `onEndGameCallback`, when set, runs at
// the end of the live and no page is opened.
void Start(InGameParameters parameters, AssetPtr<SongScoreData> chart,
           std::function<void()> onEndGameCallback);

}  // namespace ostrel::LiveDoor
