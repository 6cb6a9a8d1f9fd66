/*
 * Loads a picture into an image while a ring of dots takes its place. Each Load calls BeginLoad,
 * which cancels the load before and counts the new one, and then gives its task to
 * ShowLoadingDuring, which swaps image and dots around the wait. The shared `_loadCount` tells a
 * load that ends late whether a newer one has taken over the display.
 */
#include "widgets/image/base_async_image.h"

#include <cmath>
#include <numbers>

#include "engine/anim/node_tweens.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel {

OSTREL_REGISTER(BaseAsyncImage, _loadingFadeDuration, _image, _loadingLayer, _standardSize,
                _circlesRoot, _loadingCircleList);

Task<> BaseAsyncImage::Load(std::string assetPath, CancellationToken ct) {
  // BeginLoad runs while the arguments are evaluated, so the count is already raised when
  // ShowLoadingDuring captures it.
  co_await ShowLoadingDuring(LoadSprite(assetPath, std::nullopt, BeginLoad(ct)));
}

Task<> BaseAsyncImage::Load(std::string bundleName, std::string fileName, CancellationToken ct) {
  co_await ShowLoadingDuring(LoadSprite(bundleName, fileName, BeginLoad(ct)));
}

Task<> BaseAsyncImage::Load(Task<> loadTask, CancellationToken ct) {
  BeginLoad(ct);
  co_await ShowLoadingDuring(loadTask);
}

CancellationToken BaseAsyncImage::BeginLoad(const CancellationToken& ct) {
  if (IsDestroyed()) throw Cancelled("BaseAsyncImage has been destroyed");
  ++_loadCount;
  return _cancellation.Renew({ct, DestroyToken()});
}

Task<> BaseAsyncImage::LoadSprite(std::string bundleName, std::optional<std::string> fileName,
                                  CancellationToken ct) {
  _image->SetSprite(nullptr);
  const auto sprite =
      co_await AppliResourceManager::LoadAssetAsync<Sprite>(bundleName, fileName, false, ct);
  // Checked again after the wait, so that a sprite arriving after a cancellation is not put over a
  // newer one.
  ct.ThrowIfCancelled();
  _image->SetSprite(sprite);
}

Task<> BaseAsyncImage::ShowLoadingDuring(Task<> load) {
  // A picture that was in memory is already in place.
  if (!load.IsDone()) {
    _image->SetSprite(nullptr);
    ShowLoading(true);
  }
  const ScopeExit showPicture([this, thisLoad = _loadCount] {
    // Runs on success, failure and cancellation alike. When load 2 has replaced load 1, load 1
    // finds a count of 2 and leaves the dots to load 2.
    if (thisLoad == _loadCount) ShowLoading(false);
  });
  co_await load;
}

void BaseAsyncImage::ShowLoading(bool isLoading) {
  // The dots are placed once, at the first load that has to wait, because their tweens then loop
  // forever.
  if (isLoading && !std::exchange(_areDotsPlaced, true)) PlaceDots();
  _image->SetActive(!isLoading);
  _loadingLayer->SetActive(isLoading);
}

// Clockwise from the right, with a wave of fading that runs round the ring.
void BaseAsyncImage::PlaceDots() {
  constexpr float kRingRadius = 38.2f;
  // With a standard size of 104, a layer 52 wide gives a scale of 0.5 and a ring radius of 19.1.
  const float scale = _loadingLayer->Size().x / _standardSize;
  for (int i = 0; const Ref<Graphic>& dot : _loadingCircleList) {
    const float share = static_cast<float>(i++) / _loadingCircleList.size();
    const float angle = -2 * std::numbers::pi_v<float> * share;
    dot->GetNode().SetAnchoredPosition(Vec2{std::cos(angle), std::sin(angle)} * scale *
                                       kRingRadius);
    dot->GetNode().SetLocalScale({scale, scale, 1});
    TweenAlpha(dot, 0, _loadingFadeDuration)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetDelay(_loadingFadeDuration * share);
  }
  _circlesRoot->SetActive(true);
}

}  // namespace ostrel
