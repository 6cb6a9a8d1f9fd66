// The deck that the player last used for each song.
#pragma once

#include <vector>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LastUsedDeckData {
  int deckNo = 0;
  int musicId = 0;
  OSTREL_FIELDS(LastUsedDeckData, deckNo, musicId)
};

struct LocalSaveDeck : LocalSaveSingleton<LocalSaveDeck> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveDeck";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  std::vector<LastUsedDeckData> lastUsedDeckDataList;
  OSTREL_FIELDS(LocalSaveDeck, lastUsedDeckDataList)

  // The first deck for a song that was never played.
  int GetLastUsedDeckNo(int musicId) const;
  void SaveLastUsedDeckNo(int musicId, int deckNo);
};

}  // namespace ostrel
