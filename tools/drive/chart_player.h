// Plays the chart of the running live as a flawless player would, with real touches or keys.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input/input_event.h"

namespace ostrel {
struct ScoreData;
}

namespace ostrel::drive {

class ChartPlayer {
 public:
  enum class Means { Touches, Keys };

  // Needs a live whose lanes are built. It plays every note `lateSeconds` after its time.
  explicit ChartPlayer(Means means, float lateSeconds = 0);

  // Before each frame: sends what has come due.
  void Act();

 private:
  // Where a finger is, from the lanes as they lie when it gets there: a window can change its
  // shape in the middle of a song.
  struct Place {
    int fromLane = 0;
    int toLane = 0;
    // Of the way from the one to the other.
    float share = 0;
    // In heights of the screen.
    Vec2 flick;
  };
  struct Cue {
    float time;
    InputEvent event;
    std::optional<Place> place;
  };

  void AddSingle(const ScoreData& note);
  void AddLong(std::span<const ScoreData> joints);
  void AddTouch(float time, int source, TouchAction action, Place place);
  void AddStroke(float downTime, float upTime, char key);

  Means _means;
  float _lateSeconds;
  std::vector<Cue> _cues;
  std::size_t _next = 0;
};

}  // namespace ostrel::drive
