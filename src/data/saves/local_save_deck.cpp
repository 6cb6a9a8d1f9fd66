/*
 * Finds and updates a song's deck in a list keyed by musicId.
 */
#include "data/saves/local_save_deck.h"

#include "data/saves/entry_list.h"

namespace ostrel {

int LocalSaveDeck::GetLastUsedDeckNo(int musicId) const {
  constexpr int kFirstDeckNo = 1;
  // Looking up adds nothing: a song without an entry gives 1, and the list stays as it was.
  const auto* entry = FindEntry(lastUsedDeckDataList, &LastUsedDeckData::musicId, musicId);
  return entry ? entry->deckNo : kFirstDeckNo;
}

void LocalSaveDeck::SaveLastUsedDeckNo(int musicId, int deckNo) {
  FindOrAppendEntry(lastUsedDeckDataList, &LastUsedDeckData::musicId, musicId).deckNo = deckNo;
  Save();
}

}  // namespace ostrel
