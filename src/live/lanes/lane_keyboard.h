// Lets keys stand in for fingers. It only makes touches; the rules of the live know nothing of it.
//
//   W E R  T Y  U I O    flick up
//   S D F Space J K L    tap and hold; a held key follows its slide
//   X C V  B N  M , .    flick down
//
// The arrow keys flick every finger that is down. While the lanes are covered (a pause, the result)
// no finger stays down, or the buttons over them would take no tap; a key that is still held when a
// count-down uncovers them goes down again.
#pragma once

#include <array>

#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "live/music_game_util.h"

namespace ostrel {

// The pixel on the judgement line at which a finger aims for that lane.
Vec2 LaneScreenPoint(int lane);

class LaneKeyboard : public Component {
  OSTREL_COMPONENT(LaneKeyboard, Component)

 protected:
  void Awake() override;

 private:
  struct Finger {
    // The key that keeps it down; Unknown while it is up.
    Key key = Key::Unknown;
    // Where it is now, which a slide changes.
    int lane = 0;
    Vec2 flick;
  };

  void OnKey(const KeyEvent& event);
  void Press(int lane, Key key, Vec2 flick);
  void Flick(int lane, Vec2 direction);
  void Send(int lane, TouchAction action) const;
  void Update() override;
  void LiftAll();
  void PutBack();

  // By the lane that each went down on.
  std::array<Finger, MusicGameUtil::DEFAULT_LANE> _fingers;
  // The keys that were down when the lanes were covered, until they come up.
  std::array<Key, MusicGameUtil::DEFAULT_LANE> _lifted;
};

}  // namespace ostrel
