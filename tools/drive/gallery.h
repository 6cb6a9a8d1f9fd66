// A picture of each page, view and popup that a script brings to the front, for looking over every
// screen of the game in one folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace ostrel::drive {

class Gallery {
 public:
  // The pictures go to `folder`, named after their templates' files. One that is there already is
  // kept, so that several scripts can fill one folder.
  explicit Gallery(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // Call it after each frame. Saves the screen when what is in front comes to rest and has no
  // picture yet, and again once it has rested a while.
  void Look();

 private:
  std::filesystem::path _folder;
  std::string _front;
  int _restingFrames = 0;
  // Pictures of a first frame at rest, which a settled one replaces.
  std::set<std::filesystem::path> _provisional;
};

}  // namespace ostrel::drive
