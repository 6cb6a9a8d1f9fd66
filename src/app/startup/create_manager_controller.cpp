/*
 * Instantiates the managers' templates under its own node and then starts the managers. The order
 * matters: the listed ones come first, then the audio, and the calls through `instance` last, when
 * their objects have to exist.
 */
#include "app/startup/create_manager_controller.h"

#include "account/user/appli_cloud_service_manager.h"
#include "app/error/appli_error_manager.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "shell/popup/appli_popup_view_manager.h"
#include "shell/services/appli_ad_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/sound/audio_middleware_initializer.h"

namespace ostrel {

OSTREL_REGISTER(CreateManagerController, _managerObjectList, _audioInitializer,
                _audioAppliSoundManager, _audioAppliMovieManager, _audioFullScreenMovie);

Task<> CreateManagerController::Initialize() {
  const Ref<Node> self = GetNode();
  for (const auto& manager : _managerObjectList) manager->Instantiate(self);

  // Awaited before the sound manager is made, so that AppliSoundManager initializes on audio
  // middleware that is already up.
  co_await _audioInitializer->Instantiate<AudioMiddlewareInitializer>(self)->Initialize();
  _audioAppliSoundManager->Instantiate<AppliSoundManager>(self)->Initialize();
  _audioAppliMovieManager->Instantiate(self);
  _audioFullScreenMovie->Instantiate(self);

  AppliPopupViewManager::instance->Init();
  AppliErrorManager::instance->SetErrorHandle();
  AppliCloudServiceManager::instance->Initialize();
  AppliAdManager::instance->Initialize();
}

}  // namespace ostrel
