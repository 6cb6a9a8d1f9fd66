/*
 * Loads the advertisement's screen and shows either a video or the offers on it. Both modes wait
 * on _ended, which the close button sets to false and the end of the video to true, and both
 * destroy the node when they finish.
 */
#include "shell/services/advertisement_screen.h"

#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/video/movie_controller.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel {
namespace {

constexpr const char* kTemplatePath = "common/prefabs/advertisement_prefab";
constexpr const char* kMoviePath = "sample";

}  // namespace

OSTREL_REGISTER(AdvertisementScreen, _video, _videoHint, _offers, OnClickClose);

Task<Ref<AdvertisementScreen>> AdvertisementScreen::Open() {
  const auto screen = co_await AppliResourceManager::LoadAssetAsync<Template>(kTemplatePath, false);
  if (!screen) throw AssetError("the advertisement's screen is missing");
  co_return screen->Instantiate<AdvertisementScreen>();
}

Task<bool> AdvertisementScreen::PlayVideo() {
  // Runs on each way out, also when loading throws, so no hidden screen is left behind.
  const ScopeExit close([this] { GetNode().DestroyNow(); });
  // It would cover the popup of a download that fails.
  GetNode().SetActive(false);
  _playData = std::make_shared<AppliMovieManager::PlayData>();
  _playData->moviePath = kMoviePath;
  _playData->movieController = _video;
  // Holds a copy of _ended and not this, so a late call does not reach into a destroyed screen.
  _playData->onEnd = [ended = _ended] { ended.SetResult(true); };
  if (!co_await AppliMovieManager::instance->Load(_playData))
    throw AssetError("the video cannot be played");
  GetNode().SetActive(true);
  _videoHint->SetActive(true);
  AppliMovieManager::instance->PlayStart(_playData);
  co_return co_await _ended.GetTask();
}

void AdvertisementScreen::PauseVideo(bool isPaused) {
  // PlayVideo creates _playData, so it must have been started before.
  AppliMovieManager::instance->Pause(_playData, isPaused);
}

Task<> AdvertisementScreen::ShowOffers() {
  _offers->SetActive(true);
  co_await _ended.GetTask();
  GetNode().DestroyNow();
}

}  // namespace ostrel
