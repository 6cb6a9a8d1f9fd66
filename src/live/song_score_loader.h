// Finds and loads the chart of a song. Nothing is cached.
#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "live/song_score_data.h"

namespace ostrel::SongScoreLoader {

// The tutorial's chart has the difficulty 0.
std::string GetAssetBundleName(int musicId, int difficulty);

// Null when the catalogue lacks the bundle, or what it holds is no chart.
Task<std::shared_ptr<const SongScoreData>> LoadAssetFromAssetBundlePath(std::string bundlePath);
Task<std::shared_ptr<const SongScoreData>> LoadSongScore(int musicId, int difficulty);

}  // namespace ostrel::SongScoreLoader
