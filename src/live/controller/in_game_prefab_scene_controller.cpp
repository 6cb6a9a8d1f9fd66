#include "live/controller/in_game_prefab_scene_controller.h"

#include "data/saves/local_save_setting.h"
#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "engine/core/type_name.h"
#include "engine/core/wait.h"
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

// Outside the scene, over as many frames as its size needs.
Task<std::shared_ptr<Node>> BuildDetached(Task<AssetPtr<Template>> load, CancellationToken token) {
  const AssetPtr<Template> original = co_await load;
  if (!original) throw AssetError("a template of the live is missing");
  co_return co_await Template::InstantiateGradually(original, std::move(token));
}

// At the top of the scene, where it wakes.
template <class T>
Ref<T> Attach(std::shared_ptr<Node> root) {
  const Ref<T> component = root->GetComponent<T>();
  if (!component) {
    throw AssetError(fmt::format("the root of a live's template has no {}", TypeName(typeid(T))));
  }
  Node::Attach(std::move(root));
  return component;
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

  // The stage and the display are hundreds of nodes each, too many for one frame. They are loaded
  // and built side by side, a share of each in every frame, outside the scene until each is whole:
  // a page left meanwhile stops them and leaves nothing behind. The stage, the smaller, is there
  // first, and the live's own loads run while the display is still being built.
  const Task<std::shared_ptr<Node>> stageBuild =
      BuildDetached(MusicGameAssetLoader::Load3DObject(), DestroyToken());
  const Task<std::shared_ptr<Node>> displayBuild =
      BuildDetached(MusicGameAssetLoader::LoadUIObject(), DestroyToken());
  std::shared_ptr<Node> stage = co_await stageBuild;
  if (IsDestroyed()) co_return;
  _gameController = Attach<MusicGameController>(std::move(stage));
  _gameController->ShowLoadView(true);
  const Task<> loads = _gameController->LoadGameOrder(_context, _context->songScoreData);
  std::shared_ptr<Node> display = co_await displayBuild;
  if (IsDestroyed()) co_return;
  _ui = Attach<MusicUIController>(std::move(display));
  _ui->Initialize(_context);
  co_await loads;

  co_await _gameController->InitGameOrder();
  // Only now are the live's cameras drawn: until the curtain rises they would draw, frame after
  // frame, a stage that nobody sees.
  CameraSetting();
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
