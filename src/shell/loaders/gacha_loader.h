// The pictures of the gacha pages and of the draw.
#pragma once

#include <string_view>

#include "shell/loaders/picture_load.h"

namespace ostrel::AppliEnum {
enum class CardRarity;
}  // namespace ostrel::AppliEnum

namespace ostrel {

// The methods with a gachaId serve the pages of one gacha; those with a rarity serve the draw and
// have pictures for N to SSR.
struct LoaderGacha {
  // Taken from the shared banner folder, not from the folder of the gacha.
  static Task<> LoadBanner(int gachaId, Ref<Image> targetImage);
  // index becomes part of the file name, with two digits.
  static Task<> LoadBg(int gachaId, int index, Ref<Image> targetImage, CancellationToken ct = {});
  static Task<> LoadCharacter(int gachaId, int index, Ref<Image> targetImage,
                              CancellationToken ct = {});
  static Task<> LoadLogo(int gachaId, Ref<Image> targetImage, CancellationToken ct = {});
  static Task<> LoadFeature(int gachaId, Ref<Image> targetImage, CancellationToken ct = {});
  // The type of the target picks the overload. isNotify is handed on to the sprite loader
  // unchanged.
  static Task<> LoadAnimationStar(AppliEnum::CardRarity rarity, Ref<SpriteRenderer> spriteRenderer,
                                  bool isNotify = true, CancellationToken ct = {});
  // The same picture for a star drawn on a canvas.
  static Task<> LoadAnimationStar(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                  bool isNotify = true, CancellationToken ct = {});
  // The folder and its shine have a picture for N and R too; only the light does not.
  static Task<> LoadAnimationFolder(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                    bool isNotify = true, CancellationToken ct = {});
  // Leaves the image alone for N and R.
  static Task<> LoadAnimationFolderLight(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                         bool isNotify = true, CancellationToken ct = {});
  static Task<> LoadAnimationFolderShine(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                         bool isNotify = true, CancellationToken ct = {});
  // Shows base 1, 2 or 3 by rarity, with N and R sharing the first.
  static Task<> LoadAnimationCardBase(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                      bool isNotify = true, CancellationToken ct = {});
  // Returns the path only; no method here loads this picture.
  static std::string GetKamonSpriteAssetBundleName(int memberId);
};

}  // namespace ostrel
