/*
 * Turns a version's text into two lists of times and later removes those the song has reached, so
 * that the sizes of the lists alone tell whether a solo is on.
 */
#include "live/controller/solo_times.h"

#include <cstdio>
#include <string>

#include "engine/text/strings.h"

namespace ostrel {

SoloTimes SoloTimes::Parse(std::string_view text) {
  SoloTimes times;
  auto* list = &times.starts;
  for (const auto& group : Split(text, "|")) {
    for (const auto& piece : Split(group, "_")) {
      int minutes = 0;
      int seconds = 0;
      // Both numbers must be read: "0:24" becomes 24 s, while an empty piece or a lone "24" is
      // skipped.
      if (std::sscanf(piece.c_str(), "%2d:%2d", &minutes, &seconds) != 2) continue;
      list->push_back(std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
    }
    // From the second group on, everything goes to the ends.
    list = &times.ends;
  }
  return times;
}

void SoloTimes::DropPassed(float musicTime) {
  const auto hasPassed = [now = std::chrono::duration<float>(musicTime)](auto time) {
    // A time equal to the present one has passed.
    return time <= now;
  };
  std::erase_if(starts, hasPassed);
  std::erase_if(ends, hasPassed);
}

}  // namespace ostrel
