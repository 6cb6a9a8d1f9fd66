// What the game asks of the desktop around it. Without one (tests, headless runs) nothing leaves
// the process: the requests are only remembered.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ostrel::Desktop {

// Whether the game runs on a real display.
bool IsPresent();

// Opens an http or https address in the browser. False for any other address, and on failure.
bool OpenUrl(std::string_view url);
const std::string& LastOpenedUrl();

void SetClipboardText(std::string_view text);
std::string ClipboardText();

void SetScreenSleepAllowed(bool isAllowed);
bool IsScreenSleepAllowed();

// A desktop neither turns nor shakes; these keep what the game asked for.
enum class Orientation { kLandscapeLeft, kLandscapeRight, kPortrait };
void SetOrientation(Orientation orientation);
Orientation CurrentOrientation();
void SetAutoRotation(bool isOn);
bool IsAutoRotationOn();
void Vibrate(std::chrono::milliseconds duration);
std::chrono::milliseconds TotalVibration();

}  // namespace ostrel::Desktop
