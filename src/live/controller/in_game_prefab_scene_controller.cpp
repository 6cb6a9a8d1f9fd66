#include "live/controller/in_game_prefab_scene_controller.h"

#include "data/saves/local_save_setting.h"
#include "data/stores/server_data.h"
#include "data/stores/user_stores.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "live/controller/music_game_controller.h"
#include "live/hud/music_ui_controller.h"
#include "live/music_game_asset_loader.h"
#include "shell/device/global_camera.h"
#include "shell/device/main_camera.h"
#include "shell/device/tap_effect.h"
#include "shell/page/shell_destinations.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

using MusicGameUtil::IngameStatus;

void ApplyVolumes(const LiveSettingData& settings) {
  const auto volume = [](int percent) { return static_cast<float>(percent) / 100; };
  AppliSoundManager& sound = *AppliSoundManager::instance;
  sound.SetVolumeVoice(volume(settings.volumeVoice));
  sound.SetVolumeMusic(volume(settings.volumeMusic));
  sound.SetVolumeInGameTap(volume(settings.volumeTap));
  sound.SetVolumeInGameVoice(volume(settings.volumeVoice));
  sound.SetVolumeInGameOther(volume(settings.volumeOther));
  sound.SetInGameTapSeType(settings.tapSeType);
}

template <class T>
Ref<T> Make(const AssetPtr<Template>& original) {
  if (!original) throw AssetError("a template of the live is missing");
  return original->Instantiate<T>();
}

}  // namespace

OSTREL_REGISTER(InGamePrefabSceneController);

Task<> InGamePrefabSceneController::OnCreate() {
  _context = GetSceneContext<InGameSceneContext>();
  if (!_context || !_context->songScoreData)
    throw AssetError("a live was opened without its chart");
  MusicGameUtil::_ingameStatus = IngameStatus::Wait;
  MusicGameUtil::_isAuto = _context->isAutoPlay;
  GlobalCamera::instance->SetTapEffectEnable(false);
  if (TapEffect::exists()) TapEffect::instance->SetTapEffectEnable(false);
  ApplyVolumes(ServerData::userSetting->Data().liveSettingData);
  if (!_context->isAutoPlay) SetMenuButton(false);

  // Both are loaded first, so that a page which is left meanwhile leaves neither behind.
  const Task<AssetPtr<Template>> stageLoad = MusicGameAssetLoader::Load3DObject();
  const Task<AssetPtr<Template>> displayLoad = MusicGameAssetLoader::LoadUIObject();
  const AssetPtr<Template> stage = co_await stageLoad;
  const AssetPtr<Template> display = co_await displayLoad;
  if (IsDestroyed()) co_return;
  _gameController = Make<MusicGameController>(stage);
  _gameController->ShowLoadView(true);
  _ui = Make<MusicUIController>(display);
  _ui->Initialize(_context);
  CameraSetting();

  co_await _gameController->InitGameOrder(_context, _context->songScoreData);
  _gameController->EndGameCallBack(Bind(this, &InGamePrefabSceneController::OnGameEnd));
  _ui->WhiteFrameOut();
}

void InGamePrefabSceneController::CameraSetting() {
  // Each goes before the last, so the background is drawn first.
  for (const auto& camera :
       {_ui->IngameUiCamera(), _gameController->IngameCamera(), _gameController->BgCamera()}) {
    MainCamera::instance->AddCameraStack(camera, /*isHead=*/true);
  }
}

Task<> InGamePrefabSceneController::PlayBgm() {
  AppliSoundManager::instance->StopBgm();
  co_return;
}

void InGamePrefabSceneController::OnGameEnd() {
  if (_context->onEndGameCallback) return _context->onEndGameCallback();
  if (_context->nextScheduler) return OpenPage(_context->nextScheduler);
  const SchedulerPtr home = MakeHomeScheduler();
  home->clearHistory = true;
  OpenPage(home);
}

void InGamePrefabSceneController::OnDestroy() {
  BasePrefabSceneController::OnDestroy();
  // An error can send the player to the title in the middle of the song.
  MusicGameUtil::_ingameStatus = IngameStatus::End;
  if (const auto& sound = AppliSoundManager::instance) {
    sound->StopMusic();
    sound->SetVolumeVoice(LocalSaveSetting::Instance().voice);
  }
  if (GlobalCamera::instance) GlobalCamera::instance->SetTapEffectEnable(true);
  if (TapEffect::exists()) TapEffect::instance->SetTapEffectEnable(true);
  if (_gameController) _gameController->GetNode().DestroyNow();
  if (_ui) _ui->GetNode().DestroyNow();
}

}  // namespace ostrel
