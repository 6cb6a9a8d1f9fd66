// What the game asks of the desktop around it. Without one (tests, headless runs) nothing leaves
// the process: the requests are only remembered.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace ostrel::Desktop {

// Whether the game runs on a real display.
bool IsPresent();

// Opens an http or https address in the browser. False for any other address, and when no browser
// could be opened: the opener is missing, or it says that it failed within a few seconds.
Task<bool> OpenUrl(std::string url);
const std::string& LastOpenedUrl();
// The program that is given the address as its one argument. On a display it is "xdg-open", and
// without one there is none: the address is only remembered. An opener still running after
// `patience` is taken to have handed the address on.
void SetUrlOpener(std::optional<std::string> program,
                  std::chrono::milliseconds patience = std::chrono::seconds(5));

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
