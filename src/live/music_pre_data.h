// The player's record of a song at one difficulty, and the deck's cards, as they were before a
// live.
#pragma once

#include <memory>
#include <vector>

namespace ostrel {

struct UserCardModel;

struct MusicPreData {
  int preScore = 0;
  int preCombo = 0;
  int preClearCount = 0;
  std::vector<std::shared_ptr<const UserCardModel>> preCardModelList;
};

}  // namespace ostrel
