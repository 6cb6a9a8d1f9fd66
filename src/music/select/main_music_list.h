// Which chapters the main list shows, and in what order, by the player's saved filters and sort.
#pragma once

#include "data/master/quest_tables.h"

namespace ostrel::MainMusicList {

// Play status, level and high score are those at `difficult`.
DtoVector<DTOQuestMainChapter> GetMusicListData(int difficult);

// The first chapter of the song, whether open or not; 0 when it has none.
int ChapterOfMusic(int musicId);
// Null when the chapter lacks the difficulty.
DtoPtr<DTOQuestMainStage> FindStage(int chapterId, int difficult);

}  // namespace ostrel::MainMusicList
