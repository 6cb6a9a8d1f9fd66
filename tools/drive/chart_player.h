// Plays the chart of the running live as a flawless player would, with real touches or keys.
#pragma once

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
  struct Cue {
    float time;
    InputEvent event;
  };

  void AddSingle(const ScoreData& note);
  void AddLong(std::span<const ScoreData> joints);
  void AddTouch(float time, int source, TouchAction action, Vec2 point);
  void AddStroke(float downTime, float upTime, char key);

  Means _means;
  float _lateSeconds;
  std::vector<Cue> _cues;
  std::size_t _next = 0;
};

}  // namespace ostrel::drive
