/*
 * Plays a looping movie through AppliMovieManager, with the play data from Load marking which
 * movie is current. Play suspends while the manager works, so it keeps its own copy and compares
 * it with the member to learn whether a Stop or another Load came meanwhile. Stop clears the
 * member, so a new Load must come before the next Play.
 */
#include "shell/sound/full_screen_movie.h"

#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/video/movie_controller.h"

namespace ostrel {

OSTREL_REGISTER(FullScreenMovie, _canvas, _movieController, _stopButton, OnClickStop);

Task<> FullScreenMovie::Load(std::string moviePath) {
  _moviePlayData = std::make_shared<AppliMovieManager::PlayData>(AppliMovieManager::PlayData{
      .moviePath = std::move(moviePath), .isLoop = true, .movieController = _movieController});
  co_await AppliMovieManager::instance->Load(_moviePlayData);
}

Task<> FullScreenMovie::Play(int orderInLayer) {
  const AppliMovieManager::PlayDataPtr data = _moviePlayData;
  _canvas->SetSortOrder(orderInLayer);
  co_await Play(_movieController->GetComponent<RawImage>());
  // Without the null test, a call with nothing loaded would find null equal to null and show the
  // canvas.
  if (data && data == _moviePlayData) _canvas->SetActive(true);
}

Task<> FullScreenMovie::Play(Ref<RawImage> rawImage) {
  const AppliMovieManager::PlayDataPtr data = _moviePlayData;
  if (!data) co_return;
  _movieController->SetTarget(rawImage);
  co_await AppliMovieManager::instance->Play(data);
  // Stopped while it was still loading.
  if (!_moviePlayData) AppliMovieManager::instance->Stop(data);
}

void FullScreenMovie::Pause(bool isPause) {
  AppliMovieManager::instance->Pause(_moviePlayData, isPause);
}

void FullScreenMovie::Stop() {
  AppliMovieManager::instance->Stop(_moviePlayData);
  _canvas->SetActive(false);
  // A later movie that should end at a tap needs its own SetStopOnTap call.
  _stopButton->SetActive(false);
  _moviePlayData = nullptr;
}

void FullScreenMovie::SetStopOnTap(bool isStopOnTap) {
  _stopButton->SetActive(isStopOnTap);
}

void FullScreenMovie::OnClickStop() {
  Stop();
}

}  // namespace ostrel
