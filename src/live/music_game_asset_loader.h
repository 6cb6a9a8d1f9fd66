// The bundles of a live. Each load gives null, without an error, for one that the catalogue lacks.
#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/task.h"

namespace ostrel {
class Material;
class Sprite;
class Template;
}  // namespace ostrel

namespace ostrel::MusicGameAssetLoader {

enum class NotesTextureType { Normal = 1, ChanceTime, Flick, Bonus };

Task<AssetPtr<Sprite>> LoadSpriteFromAssetBundlePath(std::string bundle);
Task<AssetPtr<Material>> LoadMaterialFromAssetBundlePath(std::string bundle);
Task<AssetPtr<Template>> LoadPrefabFromAssetBundlePath(std::string bundle);

// `typeId` is the note design, of which 0 means the first.
Task<AssetPtr<Sprite>> LoadNotesTexture(int loadID, int typeId, NotesTextureType textureType);
Task<AssetPtr<Material>> LoadLineMaterial(int typeId);
Task<AssetPtr<Material>> LoadMultiLineMaterial(int typeId);

Task<AssetPtr<Sprite>> LoadResultScore(int id);
Task<AssetPtr<Sprite>> LoadComboSprite(int digit);
// 1 is gold, 2 silver and 3 bronze.
Task<AssetPtr<Sprite>> LoadBonusSprite(int id);
Task<AssetPtr<Material>> LoadFontsMaterial(int id);
// `image` is that of the card's exceed row.
Task<AssetPtr<Sprite>> LoadCardCImage(std::string image);

Task<AssetPtr<Material>> LoadLaserLightMaterial(int id);
// The beam's picture and its core, in a member's colour or plain for 0.
Task<AssetPtr<Sprite>> LoadSpotLightMaterial(int memberId);
Task<AssetPtr<Material>> LoadSpotLightBaseMaterial(int memberId);

// `number` is a MusicGameUtil::EffectType.
Task<AssetPtr<Template>> LoadEffect(int number);
Task<AssetPtr<Template>> LoadNotes();
Task<AssetPtr<Template>> LoadJudgeEffect();
Task<AssetPtr<Template>> LoadTapButton();
Task<AssetPtr<Template>> LoadEffectTapButton();
Task<AssetPtr<Template>> LoadTinyNotes();
Task<AssetPtr<Template>> Load3DObject();
Task<AssetPtr<Template>> LoadUIObject();
Task<AssetPtr<Template>> LoadIngamePrefab();

}  // namespace ostrel::MusicGameAssetLoader
