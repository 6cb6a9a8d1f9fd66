// The calls that the client can make into the application around it.
#pragma once

#include <string>

namespace ostrel::AppliNativeInterface {

enum class Authorization { Camera = 1, Microphone = 2 };

void SetCommunicationSpeakerMode();
void SetNormalSpeakerMode();
void OpenAppSettings();
std::string GetVersionCode();

bool HasPermission(Authorization kind);
// True when it is already granted. Otherwise the player is asked, and the answer is not awaited.
bool RequestPermission(Authorization kind);

}  // namespace ostrel::AppliNativeInterface
