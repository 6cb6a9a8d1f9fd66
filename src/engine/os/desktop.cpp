#include "engine/os/desktop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/process_state.h"
#include "engine/core/wait.h"

extern char** environ;

namespace ostrel::Desktop {
namespace {

struct Requests {
  std::string lastOpenedUrl;
  // Unset: the display's own.
  std::optional<std::optional<std::string>> urlOpener;
  // An opener that is still running then has handed the address on, most likely to a browser that
  // it waits for.
  std::chrono::milliseconds openerPatience = std::chrono::seconds(5);
  std::string clipboard;
  bool isScreenSleepAllowed = true;
  Orientation orientation = Orientation::kLandscapeLeft;
  bool isAutoRotationOn = true;
  std::chrono::milliseconds vibration{};
};

Requests requests;
// The next run asks the desktop afresh, and has opened nothing yet.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] { requests = {}; });

bool IsWebAddress(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return url.size() > scheme.size() &&
           SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  const auto isControl = [](unsigned char character) { return character < ' '; };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

std::optional<std::string> UrlOpener() {
  if (requests.urlOpener) return *requests.urlOpener;
  if (IsPresent()) return "xdg-open";
  return std::nullopt;
}

// The child's pid, or none when it could not be started.
std::optional<pid_t> Start(const std::string& program, const std::string& url) {
  std::string name = program;
  std::string argument = url;
  char* const arguments[] = {name.data(), argument.data(), nullptr};
  pid_t child = 0;
  // No shell reads the address: it is one argument.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return std::nullopt;
  }
  return child;
}

// Whether the opener ended well, or still runs at the end of its patience.
Task<bool> Watch(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + requests.openerPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) co_return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0) co_return false;
    co_await NextFrame();
  }
  // It ends when the browser does; someone has to reap it then.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  co_return true;
}

}  // namespace

bool IsPresent() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

Task<bool> OpenUrl(std::string url) {
  if (!IsWebAddress(url)) co_return false;
  requests.lastOpenedUrl = url;
  const std::optional<std::string> opener = UrlOpener();
  if (!opener) co_return true;
  const std::optional<pid_t> child = Start(*opener, url);
  if (!child) co_return false;
  co_return co_await Watch(*child);
}

void SetUrlOpener(std::optional<std::string> program, std::chrono::milliseconds patience) {
  requests.urlOpener = std::move(program);
  requests.openerPatience = patience;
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
