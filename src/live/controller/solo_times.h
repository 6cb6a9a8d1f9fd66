// The moments at which a version's solo parts begin and end.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace ostrel {

struct SoloTimes {
  // From "0:24_1:00|0:36_1:12": the starts, and after a bar the ends. What is no time is left out.
  static SoloTimes Parse(std::string_view text);
  void DropPassed(float musicTime);
  // A part whose start has been dropped has not ended yet.
  bool IsSolo() const { return ends.size() > starts.size(); }

  std::vector<std::chrono::seconds> starts;
  std::vector<std::chrono::seconds> ends;
};

}  // namespace ostrel
