// The two loads that every typed picture loader ends in.
#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class Image;
class Sprite;
class SpriteRenderer;

using SpriteTask = Task<AssetPtr<Sprite>>;

namespace SpriteLoader {

// Gives the bundle's picture, and puts it into `targetImage` if that is there by then. A bundle
// that the catalogue lacks clears the image; a failed or cancelled load leaves it alone.
SpriteTask LoadImageFromAssetBundlePath(std::string assetBundleName, Ref<Image> targetImage,
                                        bool isNotifyDownload = true, CancellationToken ct = {});
Task<> LoadImageFromAssetBundlePath(std::string bundleName, std::string assetName,
                                    Ref<Image> targetImage);

// The same for a sprite in a world.
Task<> LoadIntoRenderer(std::string assetBundleName, Ref<SpriteRenderer> spriteRenderer,
                        bool isNotifyDownload, CancellationToken ct);

}  // namespace SpriteLoader
}  // namespace ostrel
