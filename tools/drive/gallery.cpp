#include "tools/drive/gallery.h"

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/os/files.h"
#include "engine/render/screenshot.h"

namespace ostrel::drive {

void Gallery::Look() {
  const GameStatus status = CurrentGameStatus();
  const std::string& front = !status.popups.empty()  ? status.popups.back()
                             : !status.views.empty() ? status.views.back()
                                                     : status.page;
  if (front != std::exchange(_front, front) || !status.isIdle) _restingFrames = 0;
  if (front.empty() || !status.isIdle) return;
  // A script may move on in the first frame at rest, so that one is kept at once; but what has just
  // come to the front may still be filling in or fading up, so a later frame takes its place.
  constexpr int kSettledFrames = 20;
  ++_restingFrames;
  if (_restingFrames != 1 && _restingFrames != kSettledFrames) return;
  const std::filesystem::path file = _folder / (front.substr(front.rfind('/') + 1) + ".png");
  if (std::filesystem::exists(file) && !_provisional.contains(file)) return;
  if (_restingFrames == 1) {
    _provisional.insert(file);
  } else {
    _provisional.erase(file);
  }
  CreateFolders(_folder);
  SaveScreenshot(file);
  fmt::print(stderr, "gallery: {}\n", file.string());
}

}  // namespace ostrel::drive
