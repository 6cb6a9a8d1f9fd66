/*
 * Applies the saved rotation setting to the desktop; when turning over is off, it also sets the
 * left landscape, whichever way the screen was.
 */
#include "shell/device/appli_rotation_manager.h"

#include "data/saves/local_save_setting.h"
#include "engine/os/desktop.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AppliRotationManager);

void AppliRotationManager::UpdateRotationSetting() {
  const bool mayTurnOver = LocalSaveSetting::Instance().isDisplayRotation;
  Desktop::SetAutoRotation(mayTurnOver);
  if (!mayTurnOver) Desktop::SetOrientation(Desktop::Orientation::kLandscapeLeft);
}

}  // namespace ostrel
