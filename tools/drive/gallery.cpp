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
  // What has just come to the front may still be filling in or fading up.
  constexpr int kRestingFrames = 20;
  if (front != std::exchange(_front, front) || !status.isIdle) _restingFrames = 0;
  if (front.empty() || ++_restingFrames != kRestingFrames) return;
  const std::filesystem::path file = _folder / (front.substr(front.rfind('/') + 1) + ".png");
  if (std::filesystem::exists(file)) return;
  CreateFolders(_folder);
  SaveScreenshot(file);
  fmt::print(stderr, "gallery: {}\n", file.string());
}

}  // namespace ostrel::drive
