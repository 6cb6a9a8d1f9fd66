/*
 * Fetches a sprite from an asset bundle and hands it to a UI image or a world renderer. Each load
 * waits for the resource manager, passes a failure to TellFailure, and touches the target only
 * after the wait, if it still exists. LoadIntoRenderer reuses the first load without an image, so
 * reporting and cancellation work the same there.
 */
#include "shell/loaders/picture_load.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/report_once.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel::SpriteLoader {
namespace {

// A picture that cannot be fetched or read is named once, however often it is asked for; whoever
// asked goes on without it.
[[noreturn]] void TellFailure(std::string_view name) {
  // This must run inside a catch block, since outside one there is no current exception to read or
  // rethrow.
  const std::exception_ptr error = std::current_exception();
  // A cancelled load is expected and gives no warning, but it is still rethrown below.
  if (!IsCancellation(error)) {
    ReportWarningOnce(
        name, fmt::format("The picture {} could not be shown: {}", name, DescribeException(error)));
  }
  std::rethrow_exception(error);
}

}  // namespace

SpriteTask LoadImageFromAssetBundlePath(std::string assetBundleName, Ref<Image> targetImage,
                                        bool isNotifyDownload, CancellationToken ct) {
  AssetPtr<Sprite> sprite;
  try {
    // The name is passed without a move because the catch block still needs it for the warning.
    sprite = co_await AppliResourceManager::LoadAssetAsync<Sprite>(assetBundleName,
                                                                   isNotifyDownload, ct);
  } catch (...) {
    TellFailure(assetBundleName);
  }
  // The token may be cancelled just as the load completes; this check keeps such a late result out
  // of the image.
  ct.ThrowIfCancelled();
  if (targetImage) targetImage->SetSprite(sprite);
  co_return sprite;
}

Task<> LoadImageFromAssetBundlePath(std::string bundleName, std::string assetName,
                                    Ref<Image> targetImage) {
  AssetPtr<Sprite> sprite;
  try {
    // This overload takes no token, so its caller cannot cancel it.
    sprite = co_await AppliResourceManager::LoadAssetAsync<Sprite>(bundleName, assetName, true);
  } catch (...) {
    TellFailure(bundleName + "/" + assetName);
  }
  if (targetImage) targetImage->SetSprite(sprite);
}

Task<> LoadIntoRenderer(std::string assetBundleName, Ref<SpriteRenderer> spriteRenderer,
                        bool isNotifyDownload, CancellationToken ct) {
  const auto sprite =
      co_await LoadImageFromAssetBundlePath(assetBundleName, nullptr, isNotifyDownload, ct);
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

}  // namespace ostrel::SpriteLoader
