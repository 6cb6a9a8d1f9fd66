// MusicGameController: loads the live's pictures and templates, and fills its pools.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "engine/anim/tween.h"
#include "engine/core/wait.h"
#include "engine/render/material.h"
#include "engine/template/template.h"
#include "live/controller/music_game_controller.h"
#include "live/controller/music_game_create.h"
#include "live/music_game_asset_loader.h"
#include "live/notes/note_links.h"
#include "live/result/ingame_result_scene_context.h"

namespace ostrel {

using namespace MusicGameAssetLoader;
using namespace MusicGameUtil;

namespace {

// Of the longest long in the chart, its start and end included.
int MostLongParts(const SongScoreData& chart) {
  std::map<int, int> parts;
  for (const ScoreData& record : chart.ScoreDataList) {
    if (record.longId != 0) ++parts[record.longId];
  }
  int most = 0;
  for (const int count : parts | std::views::values) most = std::max(most, count);
  return most;
}

}  // namespace

// Every load starts at once, so that the workers read and decode side by side and the live waits
// for the slowest alone.
Task<> MusicGameController::AssetLoad() {
  const Task<> templates = LoadTemplates();
  const Task<> notes = LoadNotesDesign(_context->notesDesignId);
  std::vector<Task<AssetPtr<Sprite>>> bonuses;
  for (int id = 1; id <= std::ssize(_bonusNotesIds); ++id) bonuses.push_back(LoadBonusSprite(id));
  std::set<int> lights{MusicLightEffectController::kPlainLight};
  std::ranges::copy(_lightEffectController->SpotLightMembers(),
                    std::inserter(lights, lights.end()));
  std::vector<Task<>> spotLights;
  for (const int key : lights) spotLights.push_back(LoadSpotLight(key));
  std::vector<Task<AssetPtr<Template>>> effects;
  for (int number = 1; number <= static_cast<int>(EffectType::Max); ++number) {
    effects.push_back(LoadEffect(number));
  }

  _resultContext = std::make_shared<IngameResultSceneContext>();
  _resultContext->_bonusSprites = co_await ValuesOf(std::move(bonuses));
  _effHitPrefabs = co_await ValuesOf(std::move(effects));
  co_await WhenAll(std::move(spotLights));
  co_await templates;
  co_await notes;
}

Task<> MusicGameController::LoadTemplates() {
  const Task<AssetPtr<Template>> notes = LoadNotes();
  const Task<AssetPtr<Template>> judge = LoadJudgeEffect();
  const Task<AssetPtr<Template>> tap = LoadTapButton();
  const Task<AssetPtr<Template>> tapEffect = LoadEffectTapButton();
  const Task<AssetPtr<Template>> tinyNotes = LoadTinyNotes();
  _noteObjectPrefab = co_await notes;
  _judgePrefab = co_await judge;
  _buttonTap = co_await tap;
  _buttonEffect = co_await tapEffect;
  _tinyNotes = co_await tinyNotes;
}

Task<> MusicGameController::LoadNotesDesign(int design) {
  // A picture's id is its place in NotesSpriteType, from 1. An arrow has the id of its note.
  using enum NotesSpriteType;
  std::vector<Task<AssetPtr<Sprite>>> pictures;
  for (int place = 0; place < static_cast<int>(Max); ++place) {
    pictures.push_back(LoadNotesTexture(place + 1, design, NotesTextureType::Normal));
  }
  std::vector<Task<AssetPtr<Sprite>>> arrows;
  for (const NotesSpriteType flick : {LeftFlick, RightFlick, UpFlick, DownFlick}) {
    arrows.push_back(
        LoadNotesTexture(static_cast<int>(flick) + 1, design, NotesTextureType::Flick));
  }
  const Task<AssetPtr<Sprite>> chanceTime =
      LoadNotesTexture(1, design, NotesTextureType::ChanceTime);
  const Task<AssetPtr<Sprite>> bonus = LoadNotesTexture(1, design, NotesTextureType::Bonus);
  const Task<AssetPtr<Material>> line = LoadLineMaterial(design);
  const Task<AssetPtr<Material>> multiLine = LoadMultiLineMaterial(design);

  _notesSpriteList = co_await ValuesOf(std::move(pictures));
  _notesFlickArrowSpriteList = co_await ValuesOf(std::move(arrows));
  _chanceTimeNotes = co_await chanceTime;
  _bonusNotes = co_await bonus;
  const auto painted = [this](const AssetPtr<Material>& material, NotesSpriteType picture) {
    return material ? material->WithSprite(_notesSpriteList[static_cast<int>(picture)]) : nullptr;
  };
  _lineMaterialList.push_back(painted(co_await line, LaneBase));
  _lineMaterialList.push_back(painted(co_await multiLine, Lane));
}

Task<> MusicGameController::LoadSpotLight(int key) {
  const Task<AssetPtr<Sprite>> beam = LoadSpotLightMaterial(key);
  const Task<AssetPtr<Material>> core = LoadSpotLightBaseMaterial(key);
  _spotLightMaterialList[key] = co_await beam;
  _spotBaseMaterialList[key] = co_await core;
}

// The pools of notes and effects are thousands of nodes, too many to build in one frame: each frame
// takes as many groups as its share allows, so the loading screen keeps its pace.
Task<> MusicGameController::IngameInstantiate() {
  using namespace MusicGameCreate;
  const InitData data{.laneCount = DEFAULT_LANE,
                      .camera3d = _camera3D,
                      .isAuto = _isAuto,
                      .timing = _context->timing,
                      .notesFlickArrowList = _notesFlickArrowSpriteList};
  _notesSize = static_cast<float>(_context->notesSize) / 100 + NOTES_SIZE;
  const float rotate = std::max(_notesSize - 1, 0.0f) * 2 + CIRCLE_NOTES_ROTATE;

  // A handful of nodes, in the frame in which the loads have ended.
  _noteButtonList = ButtonInitialize(data.For(_buttonTap, _buttonParent));
  _tapEffectList = ButtonEffectInit(data.For(_buttonEffect, _buttonEffectParent));
  FrameShare share;
  const auto waitFor = [&](const AssetPtr<Template>& original, int copies) {
    if (!original) throw AssetError("a template of the live is missing");
    return share.MustWait(copies * original->NodeCount()) ? NextFrame(DestroyToken()) : Task<>();
  };
  co_await waitFor(_noteObjectPrefab, kNotesPoolSize);
  const int mostLongParts = MostLongParts(*_songScoreData);
  _noteObjectPool = NotesInstantiate(data.For(_noteObjectPrefab, _objectPoolParent), _notesSize,
                                     rotate, mostLongParts);
  _activeNotesList.reserve(_noteObjectPool.size());
  // A note moves to the line and then, as part of a long, on with its end.
  KeepRoomForTweens(2 * std::ssize(_noteObjectPool));
  _longFollowers.reserve(mostLongParts);
  SlideNotes::ReserveJoints(mostLongParts);
  co_await waitFor(_judgePrefab, 1);
  _effJudge = JudgementInitialize(data.For(_judgePrefab, _judgeEffPool));
  for (int i = 0; i < std::ssize(_effHitPrefabs); ++i) {
    co_await waitFor(_effHitPrefabs[i], EFF_INIT_COUNT);
    _effHitQueues[EffectType{i + 1}] =
        EffectInitialize(data.For(_effHitPrefabs[i], _judgeEffPool), _notesSize);
  }
}

}  // namespace ostrel
