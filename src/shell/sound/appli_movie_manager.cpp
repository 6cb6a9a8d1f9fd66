/*
 * Fetches a movie file, prepares it in its controller's player and plays it, from a start time if
 * one is set. Control runs from Load, which waits for the player to leave its preparing state, to
 * PlayStart, which Play calls once a load has succeeded. The state of one movie lives in its
 * record, and the player's status changes come back through the callbacks stored there.
 */
#include "shell/sound/appli_movie_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/video/movie_controller.h"
#include "shell/sound/raw_resource_manager.h"

namespace ostrel {
namespace {

using PlayDataPtr = AppliMovieManager::PlayDataPtr;

MoviePlayer* PlayerOf(const PlayDataPtr& data) {
  return data && data->movieController ? &data->movieController->Player() : nullptr;
}

std::filesystem::path FileOf(const PlayDataPtr& data) {
  return RawResourceManager::instance().GetFilePath(
      AppliMovieManager::GetAssetBundleName(data->moviePath));
}

// Makes the player answer to this record.
void Attach(MoviePlayer& player, const PlayDataPtr& data) {
  player.SetLoop(data->isLoop);
  // The callback reads onStop and onEnd when the status changes, not now, so PlayStart can still
  // set onStop after attaching.
  player.SetStatusCallback([data](MovieStatus status) {
    // Copied, as a callback may clear itself.
    std::function<void()> callback;
    if (status == MovieStatus::Stop) callback = data->onStop;
    if (status == MovieStatus::PlayEnd) callback = data->onEnd;
    if (callback) callback();
  });
}

// Rounds to the nearest frame: 1.5 seconds at 30000/1001 frames a second is 44.96, so frame 45.
int FrameAt(float seconds, const MovieFrameInfo& info) {
  return static_cast<int>(std::nearbyint(seconds * static_cast<float>(info.framerateN) /
                                         static_cast<float>(info.framerateD)));
}

}  // namespace

OSTREL_REGISTER(AppliMovieManager);

std::string AppliMovieManager::GetAssetBundleName(std::string_view moviePath) {
  return fmt::format("raw/movie/{}_usm", moviePath);
}

Task<bool> AppliMovieManager::Load(PlayDataPtr data) {
  try {
    co_await RawResourceManager::instance().Download(GetAssetBundleName(data->moviePath));
  } catch (...) {
    // The downloader has told the player already.
    co_return false;
  }
  MoviePlayer* const player = PlayerOf(data);
  if (!player) co_return false;

  const std::filesystem::path file = FileOf(data);
  Attach(*player, data);
  player->SetFile(file);
  player->Prepare();
  // Another load on the same controller may change the file during the wait, and the controller
  // may go away; either ends the wait and makes this load fail instead of reporting on another
  // record's movie.
  const auto isOurs = [&] { return data->movieController && player->File() == file; };
  co_await WaitUntil([&] { return !isOurs() || player->Status() != MovieStatus::Preparing; });
  if (isOurs() && player->Status() == MovieStatus::Error) {
    co_await RawResourceManager::instance().DiscardDamaged(GetAssetBundleName(data->moviePath));
    co_return false;
  }

  const bool isReady = isOurs() && player->FrameInfo().has_value();
  if (isReady) data->isLoadCompleted = true;
  co_return isReady;
}

Task<> AppliMovieManager::Play(PlayDataPtr data) {
  if (!data->isLoadCompleted && !co_await Load(data)) co_return;
  PlayStart(data);
}

void AppliMovieManager::PlayStart(const PlayDataPtr& data) {
  MoviePlayer* const player = PlayerOf(data);
  if (!player) return;
  // A story loads all its movies on one controller, which is then left holding the last.
  Attach(*player, data);
  if (const auto file = FileOf(data); player->File() != file) player->SetFile(file);
  player->SetVolume(data->isMute ? 0 : _volume);
  player->Start();

  const auto info = player->FrameInfo();
  if (data->startTimeSec == 0 || !info) return;
  // Seeking takes a start, a stop and a second start: the Stop status runs this function, which
  // sets the position. It holds the record weakly, as the record stores it and would otherwise
  // keep itself alive.
  data->onStop = [weak = std::weak_ptr(data), frame = FrameAt(data->startTimeSec, *info)] {
    const PlayDataPtr seeking = weak.lock();
    if (MoviePlayer* const stopped = PlayerOf(seeking)) {
      // Cleared first, so that a later stop does not seek again; frame is still readable because
      // Attach runs a copy.
      seeking->onStop = nullptr;
      stopped->SetSeekPosition(frame);
      stopped->Start();
    }
  };
  player->StopForSeek();
}

void AppliMovieManager::Stop(const PlayDataPtr& data) {
  MoviePlayer* const player = PlayerOf(data);
  if (!player) return;
  // A seek that is under way would start the movie again.
  if (data->startTimeSec != 0) data->onStop = nullptr;
  player->Stop();
}

void AppliMovieManager::Pause(const PlayDataPtr& data, bool isPause) {
  if (MoviePlayer* const player = PlayerOf(data)) player->Pause(isPause);
}

float AppliMovieManager::GetTime(const PlayDataPtr& data) const {
  const MoviePlayer* const player = PlayerOf(data);
  const auto info = player ? player->FrameInfo() : std::nullopt;
  if (!info) return 0;
  // The reverse of FrameAt: frame 45 at 30000/1001 gives 1.5015 seconds.
  return static_cast<float>(info->frameNo) * static_cast<float>(info->framerateD) /
         static_cast<float>(info->framerateN);
}

}  // namespace ostrel
