#include "shell/loaders/picture_load.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel::SpriteLoader {

SpriteTask LoadImageFromAssetBundlePath(std::string assetBundleName, Ref<Image> targetImage,
                                        bool isNotifyDownload, CancellationToken ct) {
  const auto sprite =
      co_await AppliResourceManager::LoadAssetAsync<Sprite>(assetBundleName, isNotifyDownload, ct);
  ct.ThrowIfCancelled();
  if (targetImage) targetImage->SetSprite(sprite);
  co_return sprite;
}

Task<> LoadImageFromAssetBundlePath(std::string bundleName, std::string assetName,
                                    Ref<Image> targetImage) {
  const auto sprite =
      co_await AppliResourceManager::LoadAssetAsync<Sprite>(bundleName, assetName, true);
  if (targetImage) targetImage->SetSprite(sprite);
}

Task<> LoadIntoRenderer(std::string assetBundleName, Ref<SpriteRenderer> spriteRenderer,
                        bool isNotifyDownload, CancellationToken ct) {
  const auto sprite =
      co_await LoadImageFromAssetBundlePath(assetBundleName, nullptr, isNotifyDownload, ct);
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

}  // namespace ostrel::SpriteLoader
