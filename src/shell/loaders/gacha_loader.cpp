/*
 * Finds the pictures of one gacha by its id and those of the draw animation by card rarity. A
 * rarity first becomes a look from 0 to 2, and the look then selects a name or a number in the
 * path. A rarity without a look leads to an empty path, which is still handed to the loader.
 */
#include "shell/loaders/gacha_loader.h"

#include "data/common/appli_enum/cards.h"
#include "shell/loaders/loader_support.h"

namespace ostrel {

using namespace loading;

namespace {

using AppliEnum::CardRarity;

// Each gacha has a folder of its own: gacha 15 with the name logo asks for 15/logo.
std::string GachaPicture(int gachaId, std::string_view name) {
  return Png("gacha", fmt::format("{}/{}", gachaId, name));
}

// N and R share the first of three looks; the draw has none for other rarities.
std::optional<int> LookOf(CardRarity rarity) {
  if (rarity < CardRarity::N || rarity > CardRarity::SSR) return std::nullopt;
  // N lies below R, and max lifts it to 0. With consecutive values R gives 0, SR 1 and SSR 2; a
  // new value between them would push SSR past the three names in DrawPicture.
  return std::max(static_cast<int>(rarity) - static_cast<int>(CardRarity::R), 0);
}

// SSR with the prefix shine/3_shine and the suffix 1 ends in shine/3_shine_ssr1_png, while N and R
// end in shine/3_shine_nr1_png.
std::string DrawPicture(CardRarity rarity, std::string_view prefix, std::string_view suffix = "") {
  constexpr std::array kLooks = {"nr", "sr", "ssr"};
  const std::optional<int> look = LookOf(rarity);
  if (!look) return "";
  return fmt::format("misc/animations/page/gacha/texture/{}_{}{}_png", prefix, kLooks[*look],
                     suffix);
}

}  // namespace

Task<> LoaderGacha::LoadBanner(int gachaId, Ref<Image> targetImage) {
  return Into(targetImage, Png("banner/s1", fmt::format("banner_gacha_{}", gachaId)));
}

Task<> LoaderGacha::LoadBg(int gachaId, int index, Ref<Image> targetImage, CancellationToken ct) {
  // The index is padded to two digits, so 3 asks for bg03.
  return Into(targetImage, GachaPicture(gachaId, "bg" + Padded(index, 2)), ct);
}

Task<> LoaderGacha::LoadCharacter(int gachaId, int index, Ref<Image> targetImage,
                                  CancellationToken ct) {
  return Into(targetImage, GachaPicture(gachaId, "character" + Padded(index, 2)), ct);
}

Task<> LoaderGacha::LoadLogo(int gachaId, Ref<Image> targetImage, CancellationToken ct) {
  return Into(targetImage, GachaPicture(gachaId, "logo"), ct);
}

Task<> LoaderGacha::LoadFeature(int gachaId, Ref<Image> targetImage, CancellationToken ct) {
  return Into(targetImage, GachaPicture(gachaId, "feature"), ct);
}

Task<> LoaderGacha::LoadAnimationStar(AppliEnum::CardRarity rarity,
                                      Ref<SpriteRenderer> spriteRenderer, bool isNotify,
                                      CancellationToken ct) {
  return SpriteLoader::LoadIntoRenderer(DrawPicture(rarity, "star/2_star"), spriteRenderer,
                                        isNotify, ct);
}

Task<> LoaderGacha::LoadAnimationStar(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                      bool isNotify, CancellationToken ct) {
  return Into(targetImage, DrawPicture(rarity, "star/2_star"), ct, isNotify);
}

Task<> LoaderGacha::LoadAnimationFolder(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                        bool isNotify, CancellationToken ct) {
  return Into(targetImage, DrawPicture(rarity, "folder/3_folder"), ct, isNotify);
}

Task<> LoaderGacha::LoadAnimationFolderLight(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                             bool isNotify, CancellationToken ct) {
  // Look 0 has no light, so no load is started. An optional without a value is not equal to 0, so
  // a rarity without a look passes this test and goes on with an empty path.
  if (LookOf(rarity) == 0) return {};
  return Into(targetImage, DrawPicture(rarity, "folder_light/4_folder_light"), ct, isNotify);
}

Task<> LoaderGacha::LoadAnimationFolderShine(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                             bool isNotify, CancellationToken ct) {
  return Into(targetImage, DrawPicture(rarity, "shine/3_shine", "1"), ct, isNotify);
}

Task<> LoaderGacha::LoadAnimationCardBase(AppliEnum::CardRarity rarity, Ref<Image> targetImage,
                                          bool isNotify, CancellationToken ct) {
  const std::optional<int> look = LookOf(rarity);
  // The card base is numbered from 1 instead of being named by look: N and R give
  // gacha_base_rarity_1, SSR gives gacha_base_rarity_3.
  const std::string bundle =
      look ? Png("page/gacha", fmt::format("gacha_base_rarity_{}", *look + 1)) : "";
  return Into(targetImage, bundle, ct, isNotify);
}

std::string LoaderGacha::GetKamonSpriteAssetBundleName(int memberId) {
  return fmt::format("misc/animations/page/gacha/texture/kamon/kamon_{}_png", memberId);
}

}  // namespace ostrel
