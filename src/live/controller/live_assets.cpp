// MusicGameController: loads the live's pictures and templates, and fills its pools.
#include "engine/render/material.h"
#include "live/controller/music_game_controller.h"
#include "live/controller/music_game_create.h"
#include "live/music_game_asset_loader.h"

namespace ostrel {

using namespace MusicGameAssetLoader;
using namespace MusicGameUtil;

Task<> MusicGameController::AssetLoad() {
  const Task<> templates = LoadTemplates();
  co_await LoadNotesDesign(_context->notesDesignId);
  for (int id = 1; id <= std::ssize(_bonusNotesIds); ++id) {
    _bonusNotesList.push_back(co_await LoadBonusSprite(id));
  }
  co_await templates;

  co_await LoadSpotLight(MusicLightEffectController::kPlainLight);
  for (const int memberId : _lightEffectController->SpotLightMembers())
    co_await LoadSpotLight(memberId);
  for (int number = 1; number <= static_cast<int>(EffectType::Max); ++number) {
    _effHitPrefabs.push_back(co_await LoadEffect(number));
  }
}

Task<> MusicGameController::LoadTemplates() {
  _noteObjectPrefab = co_await LoadNotes();
  _judgePrefab = co_await LoadJudgeEffect();
  _buttonTap = co_await LoadTapButton();
  _buttonEffect = co_await LoadEffectTapButton();
  _tinyNotes = co_await LoadTinyNotes();
}

Task<> MusicGameController::LoadNotesDesign(int design) {
  // A picture's id is its place in NotesSpriteType, from 1. An arrow has the id of its note.
  using enum NotesSpriteType;
  for (int place = 0; place < static_cast<int>(Max); ++place) {
    _notesSpriteList.push_back(
        co_await LoadNotesTexture(place + 1, design, NotesTextureType::Normal));
  }
  for (const NotesSpriteType flick : {LeftFlick, RightFlick, UpFlick, DownFlick}) {
    _notesFlickArrowSpriteList.push_back(
        co_await LoadNotesTexture(static_cast<int>(flick) + 1, design, NotesTextureType::Flick));
  }
  _chanceTimeNotes = co_await LoadNotesTexture(1, design, NotesTextureType::ChanceTime);
  _bonusNotes = co_await LoadNotesTexture(1, design, NotesTextureType::Bonus);

  const auto painted = [this](const AssetPtr<Material>& material, NotesSpriteType picture) {
    return material ? material->WithSprite(_notesSpriteList[static_cast<int>(picture)]) : nullptr;
  };
  _lineMaterialList.push_back(painted(co_await LoadLineMaterial(design), LaneBase));
  _lineMaterialList.push_back(painted(co_await LoadMultiLineMaterial(design), Lane));
}

Task<> MusicGameController::LoadSpotLight(int key) {
  _spotLightMaterialList[key] = co_await LoadSpotLightMaterial(key);
  _spotBaseMaterialList[key] = co_await LoadSpotLightBaseMaterial(key);
}

void MusicGameController::IngameInstantiate() {
  using namespace MusicGameCreate;
  const InitData data{.laneCount = DEFAULT_LANE,
                      .camera3d = _camera3D,
                      .isAuto = _isAuto,
                      .timing = _context->timing,
                      .notesFlickArrowList = _notesFlickArrowSpriteList};
  _notesSize = static_cast<float>(_context->notesSize) / 100 + NOTES_SIZE;
  const float rotate = std::max(_notesSize - 1, 0.0f) * 2 + CIRCLE_NOTES_ROTATE;

  _noteButtonList = ButtonInitialize(data.For(_buttonTap, _buttonParent));
  _tapEffectList = ButtonEffectInit(data.For(_buttonEffect, _buttonEffectParent));
  _noteObjectPool =
      NotesInstantiate(data.For(_noteObjectPrefab, _objectPoolParent), _notesSize, rotate);
  _activeNotesList.reserve(_noteObjectPool.size());
  _effJudge = JudgementInitialize(data.For(_judgePrefab, _judgeEffPool));
  for (int i = 0; i < std::ssize(_effHitPrefabs); ++i) {
    _effHitQueues[EffectType{i + 1}] =
        EffectInitialize(data.For(_effHitPrefabs[i], _judgeEffPool), _notesSize);
  }
}

}  // namespace ostrel
