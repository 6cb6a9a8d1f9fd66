// Finds and loads the chart of a song. Nothing is cached.
#pragma once

#include <string>

#include "data/master/song_score_data.h"
#include "engine/core/task.h"

namespace ostrel::SongScoreLoader {

// The tutorial's chart has the difficulty 0.
std::string GetAssetBundleName(int musicId, int difficulty);

// Null when the catalogue lacks the bundle; an AssetError when the bundle holds no chart.
Task<AssetPtr<SongScoreData>> LoadAssetFromAssetBundlePath(std::string bundlePath);
Task<AssetPtr<SongScoreData>> LoadSongScore(int musicId, int difficulty);

}  // namespace ostrel::SongScoreLoader
