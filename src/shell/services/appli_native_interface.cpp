/*
 * Passes speaker, settings, version and permission calls on to the host application and keeps no
 * changing state of its own. Permission kinds are translated to Android's names on the way.
 */
#include "shell/services/appli_native_interface.h"

#include <map>

#include "shell/services/outside_services.h"

namespace ostrel::AppliNativeInterface {
namespace {

const std::map<Authorization, std::string> PERMISSION_NAME_MAP = {
    {Authorization::Camera, "android.permission.CAMERA"},
    {Authorization::Microphone, "android.permission.RECORD_AUDIO"},
};

const std::string& PermissionName(Authorization kind) {
  // Throws std::out_of_range for a kind that is not in the map, so a new Authorization needs an
  // entry there.
  return PERMISSION_NAME_MAP.at(kind);
}

}  // namespace

void SetCommunicationSpeakerMode() {
  Outside().host->SetSpeakerphoneOn(false);
}

void SetNormalSpeakerMode() {
  Outside().host->SetSpeakerphoneOn(true);
}

void OpenAppSettings() {
  Outside().host->OpenAppSettings();
}

std::string GetVersionCode() {
  return std::to_string(Outside().host->VersionCode());
}

bool HasPermission(Authorization kind) {
  return Outside().host->IsGranted(PermissionName(kind));
}

bool RequestPermission(Authorization kind) {
  if (HasPermission(kind)) return true;
  Outside().host->RequestPermission(PermissionName(kind));
  // False even if the host grants it within the call; HasPermission tells the outcome later.
  return false;
}

}  // namespace ostrel::AppliNativeInterface
