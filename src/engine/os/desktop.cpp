#include "engine/os/desktop.h"

#include <algorithm>

#include <SDL.h>

namespace ostrel::Desktop {
namespace {

struct Requests {
  std::string lastOpenedUrl;
  std::string clipboard;
  bool isScreenSleepAllowed = true;
  Orientation orientation = Orientation::kLandscapeLeft;
  bool isAutoRotationOn = true;
  std::chrono::milliseconds vibration{};
};

Requests requests;

bool IsWebAddress(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return url.size() > scheme.size() &&
           SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  const auto isControl = [](unsigned char character) { return character < ' '; };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

}  // namespace

bool IsPresent() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

bool OpenUrl(std::string_view url) {
  std::string address(url);
  if (!IsWebAddress(address)) return false;
  requests.lastOpenedUrl = std::move(address);
  // SDL hands the address to xdg-open as one argument; no shell reads it.
  return !IsPresent() || SDL_OpenURL(requests.lastOpenedUrl.c_str()) == 0;
}

const std::string& LastOpenedUrl() {
  return requests.lastOpenedUrl;
}

void SetClipboardText(std::string_view text) {
  requests.clipboard = text;
  if (IsPresent()) SDL_SetClipboardText(requests.clipboard.c_str());
}

std::string ClipboardText() {
  if (!IsPresent()) return requests.clipboard;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void SetScreenSleepAllowed(bool isAllowed) {
  requests.isScreenSleepAllowed = isAllowed;
  if (!IsPresent()) return;
  if (isAllowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

bool IsScreenSleepAllowed() {
  return requests.isScreenSleepAllowed;
}

void SetOrientation(Orientation orientation) {
  requests.orientation = orientation;
}

Orientation CurrentOrientation() {
  return requests.orientation;
}

void SetAutoRotation(bool isOn) {
  requests.isAutoRotationOn = isOn;
}

bool IsAutoRotationOn() {
  return requests.isAutoRotationOn;
}

void Vibrate(std::chrono::milliseconds duration) {
  requests.vibration += duration;
}

std::chrono::milliseconds TotalVibration() {
  return requests.vibration;
}

}  // namespace ostrel::Desktop
