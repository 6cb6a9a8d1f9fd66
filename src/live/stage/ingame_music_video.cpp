/*
 * Plays one video through the shared movie manager. Load builds the play data and keeps it in
 * _moviePlayData, and the other methods hand that same record to the manager, so Load has to come
 * before them.
 */
#include "live/stage/ingame_music_video.h"

#include "engine/scene/register.h"
#include "engine/ui/raw_image.h"
#include "engine/video/movie_controller.h"

namespace ostrel {

OSTREL_REGISTER(IngameMusicVideo, _display, _movieController);

Task<> IngameMusicVideo::Load(std::string path, float time) {
  const auto data = std::make_shared<AppliMovieManager::PlayData>();
  data->moviePath = "music/" + path;
  data->movieController = _movieController;
  data->startTimeSec = time;
  data->isMute = true;
  // Kept before the await, so that a Stop or Pause during the load already works on this record.
  _moviePlayData = data;
  co_await AppliMovieManager::instance->Load(data);
  // Even after a failure: a second attempt would hold up the start of the song.
  data->isLoadCompleted = true;
}

Task<> IngameMusicVideo::Play() {
  _movieController->SetTarget(_display);
  co_await AppliMovieManager::instance->Play(_moviePlayData);
  // Turned on only after the manager's Play has been awaited.
  _display->SetEnabled(true);
}

void IngameMusicVideo::Pause(bool isPause) {
  AppliMovieManager::instance->Pause(_moviePlayData, isPause);
}

void IngameMusicVideo::Stop() {
  AppliMovieManager::instance->Stop(_moviePlayData);
}

float IngameMusicVideo::GetTime() const {
  return AppliMovieManager::instance->GetTime(_moviePlayData);
}

}  // namespace ostrel
