/*
 * Forwards calls about the speaker, settings, version and permissions to the host object held by
 * Outside().
 */
#include "account/services/appli_native_interface.h"

#include "account/services/outside_services.h"

namespace ostrel::AppliNativeInterface {
namespace {

std::string PermissionName(Authorization kind) {
  // Any kind other than Camera maps to the microphone permission.
  return kind == Authorization::Camera ? "android.permission.CAMERA"
                                       : "android.permission.RECORD_AUDIO";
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

// True only if the permission was already there; after a request it returns false even if the host
// grants at once, so the caller must ask again.
bool RequestPermission(Authorization kind) {
  if (HasPermission(kind)) return true;
  Outside().host->RequestPermission(PermissionName(kind));
  return false;
}

}  // namespace ostrel::AppliNativeInterface
