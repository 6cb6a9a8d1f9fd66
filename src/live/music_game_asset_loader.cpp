/*
 * Turns ids into bundle paths and loads what lies there. The named loaders differ only in the path
 * they format and in the asset type, and all pass through one of the three general loaders, which
 * ask for the download to be notified. A path has to match the catalogue to the letter, down to
 * its padding and its _png, _mat or _prefab ending. Since a missing bundle gives null, a mistyped
 * path shows up only as an absent asset.
 */
#include "live/music_game_asset_loader.h"

#include "engine/render/material.h"
#include "engine/template/template.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel::MusicGameAssetLoader {
namespace {

constexpr std::string_view kTextures = "misc/textures/page/ingame/";
constexpr std::string_view kPrefabs = "misc/prefabs/page/ingame/";
constexpr std::string_view kEffects = "misc/animations/page/ingame/effects/music_game/";

// Design folders and materials are numbered from 1, so 0 has to be mapped before a path is built.
// Other numbers pass unchecked.
int DesignOf(int typeId) {
  return typeId == 0 ? 1 : typeId;
}

}  // namespace

Task<AssetPtr<Sprite>> LoadSpriteFromAssetBundlePath(std::string bundle) {
  return AppliResourceManager::LoadAssetAsync<Sprite>(std::move(bundle), /*isNotifyDownload=*/true);
}

Task<AssetPtr<Material>> LoadMaterialFromAssetBundlePath(std::string bundle) {
  return AppliResourceManager::LoadAssetAsync<Material>(std::move(bundle),
                                                        /*isNotifyDownload=*/true);
}

Task<AssetPtr<Template>> LoadPrefabFromAssetBundlePath(std::string bundle) {
  return AppliResourceManager::LoadAssetAsync<Template>(std::move(bundle),
                                                        /*isNotifyDownload=*/true);
}

// The file name is the texture type followed by the id in at least two digits. Flick with loadID 3
// and typeId 0 gives notes/type1/303_png.
Task<AssetPtr<Sprite>> LoadNotesTexture(int loadID, int typeId, NotesTextureType textureType) {
  return LoadSpriteFromAssetBundlePath(fmt::format("{}notes/type{}/{}{:02}_png", kTextures,
                                                   DesignOf(typeId), static_cast<int>(textureType),
                                                   loadID));
}

// The 0 before the number is literal, not padding: design 2 gives material_02_mat, but design 10
// would give material_010_mat. The multi-line material, the result score and the bonus icon are
// named the same way.
Task<AssetPtr<Material>> LoadLineMaterial(int typeId) {
  return LoadMaterialFromAssetBundlePath(
      fmt::format("{}material/material_0{}_mat", kTextures, DesignOf(typeId)));
}

Task<AssetPtr<Material>> LoadMultiLineMaterial(int typeId) {
  return LoadMaterialFromAssetBundlePath(
      fmt::format("{}material/multimaterial_0{}_mat", kTextures, DesignOf(typeId)));
}

Task<AssetPtr<Sprite>> LoadResultScore(int id) {
  return LoadSpriteFromAssetBundlePath(fmt::format("{}result/result_score_0{}_png", kTextures, id));
}

// The number is not split: 12 would ask for ingame_num_12_png, so a longer combo needs one load
// for each of its digits.
Task<AssetPtr<Sprite>> LoadComboSprite(int digit) {
  return LoadSpriteFromAssetBundlePath(fmt::format("{}num/ingame_num_{}_png", kTextures, digit));
}

Task<AssetPtr<Sprite>> LoadBonusSprite(int id) {
  return LoadSpriteFromAssetBundlePath(fmt::format("{}bonus/result_icon_0{}_png", kTextures, id));
}

// Fonts and card pictures lie outside the live's own folders, so these paths do without the shared
// prefixes.
Task<AssetPtr<Material>> LoadFontsMaterial(int id) {
  return LoadMaterialFromAssetBundlePath(fmt::format("common/fonts/main/main_ingame_{}_mat", id));
}

Task<AssetPtr<Sprite>> LoadCardCImage(std::string image) {
  return LoadSpriteFromAssetBundlePath(fmt::format("misc/textures/card/c/{}_png", image));
}

Task<AssetPtr<Material>> LoadLaserLightMaterial(int id) {
  return LoadMaterialFromAssetBundlePath(
      fmt::format("{}effects/music_game/light/laser/material/laser_{}_mat", kTextures, id));
}

// Despite its name this gives a sprite; the material of the same light comes from
// LoadSpotLightBaseMaterial. Member 0 goes into both paths as it is, with no mapping to 1 as for
// note designs.
Task<AssetPtr<Sprite>> LoadSpotLightMaterial(int memberId) {
  return LoadSpriteFromAssetBundlePath(
      fmt::format("{}light/spot/texture/spot_light_{}_png", kEffects, memberId));
}

Task<AssetPtr<Material>> LoadSpotLightBaseMaterial(int memberId) {
  return LoadMaterialFromAssetBundlePath(
      fmt::format("{}light/spot/material/spot_core_{}_mat", kEffects, memberId));
}

// The folder and the prefab in it share a name, hence the numbered arguments: 2 gives
// eff_hit_2/eff_hit_2_prefab.
Task<AssetPtr<Template>> LoadEffect(int number) {
  return LoadPrefabFromAssetBundlePath(
      fmt::format("{0}eff_hit_{1}/eff_hit_{1}_prefab", kEffects, number));
}

Task<AssetPtr<Template>> LoadNotes() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}music_game/note3d_prefab", kPrefabs));
}

Task<AssetPtr<Template>> LoadJudgeEffect() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}eff_judge/eff_judge_prefab", kEffects));
}

Task<AssetPtr<Template>> LoadTapButton() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}music_game/btntap_prefab", kPrefabs));
}

Task<AssetPtr<Template>> LoadEffectTapButton() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}music_game/button_eff_prefab", kPrefabs));
}

Task<AssetPtr<Template>> LoadTinyNotes() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}music_game/tinynotes_prefab", kPrefabs));
}

Task<AssetPtr<Template>> Load3DObject() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}music_game/musicmain3d_prefab", kPrefabs));
}

Task<AssetPtr<Template>> LoadUIObject() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}music_game/ingameui_prefab", kPrefabs));
}

// Lies directly under the prefab folder, not in music_game like the other prefabs of the live.
Task<AssetPtr<Template>> LoadIngamePrefab() {
  return LoadPrefabFromAssetBundlePath(fmt::format("{}ingame_main_content_prefab", kPrefabs));
}

}  // namespace ostrel::MusicGameAssetLoader
