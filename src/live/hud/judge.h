// A tally of the judgements of one live.
#pragma once

#include <array>

#include "live/live_enums.h"

namespace ostrel {

class Judge {
 public:
  // Perfect, Great, Good, Bad and Miss.
  using Counts = std::array<int, static_cast<int>(MusicGameUtil::JudgeType::Max)>;

  void Initialize() { isInitialize = true; }

  // Counts nothing before Initialize.
  void JudgeCountUp(MusicGameUtil::JudgeType judgeType) {
    if (!isInitialize || judgeType == MusicGameUtil::JudgeType::Max) return;
    ++judgesData[static_cast<int>(judgeType)];
  }

  void AllReset() { judgesData = {}; }
  const Counts& GetJudgeData() const { return judgesData; }

 private:
  bool isInitialize = false;
  Counts judgesData{};
};

}  // namespace ostrel
