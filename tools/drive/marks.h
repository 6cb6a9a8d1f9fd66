// Marks that show, go and come back by themselves, as a stamp that shows before it is stamped.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ostrel {
class Node;
}

namespace ostrel::drive {

// Watches the texts in sight frame by frame. A text that stands still, goes where it stood for
// less than a second and shows again in the same node, with no press for a second before, has
// shown a state that was not its own: what a player reads first should be what the screen settles
// on. One that moves out of sight and back, as a cell of a list that springs back, is passed over,
// and so is what a press changes and its answer changes back, as a switch that the server turns
// down. So is one that fades out and in again, as a mark that pulses to be noticed, and one that
// goes while another reading the same stands where it stood, since the player still reads it there.
// Lives and runs of auto play are left out, where marks come and go with every note and
// press, and so are what the player types and the messages that pass over every page. A text
// that its scale draws at no size for a moment, where it stood and reading the same, has not gone.
class MarkWatch {
 public:
  // After a frame; `presses` is how many the player has made, since what a press takes away it
  // may bring back.
  void Look(std::size_t presses);
  // What came back since the last call, each as "「text」 showed, went for 0.25 s and came back".
  std::vector<std::string> TakeFound();

 private:
  struct Track {
    Ref<Node> node;
    // Of the words that it was given, and how they read.
    std::size_t words = 0;
    std::string reading;
    // Where its middle showed last, and for how many frames it had stood there: a stamp that
    // swings about its middle stands still.
    Vec2 middle;
    int stillFrames = 0;
    // How much of it showed in its last frame in sight, and at the most.
    float alpha = 1;
    float brightest = 1;
    // The frame in which it went where it stood, or -1 while it shows, and where the player stood
    // then: the page, its views and popups, or empty where one was coming or going.
    int wentAt = -1;
    std::string place;
  };

  void Forget();

  std::vector<Track> _tracks;
  // Texts that are not watched: empty, passing over the page or typed by the player.
  std::set<const Node*> _passedOver;
  std::vector<std::string> _found;
  std::size_t _presses = 0;
  std::optional<int> _pressedAt;
  int _frame = 0;
};

}  // namespace ostrel::drive
