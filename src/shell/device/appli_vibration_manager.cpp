/*
 * Turns a preset, or a length in milliseconds, into a call of the desktop's vibrator.
 */
#include "shell/device/appli_vibration_manager.h"

#include <array>

#include "engine/os/desktop.h"

namespace ostrel {
namespace {

// In the order of VibrationType.
constexpr std::array kPresetMilliseconds{40, 240, 280, 480, 40, 80, 160, 40, 160};
constexpr int kShortMilliseconds = 3;

}  // namespace

void AppliVibrationManager::PlayVibration(VibrationType type) {
  // None is -1 and becomes the largest size_t, so the one bound test drops it too. Warning is 2
  // and gives 280 ms.
  const auto preset = static_cast<std::size_t>(type);
  if (preset < kPresetMilliseconds.size()) VibrationManager::Vibrate(kPresetMilliseconds[preset]);
}

void VibrationManager::Vibrate(std::int64_t milliseconds) {
  Desktop::Vibrate(std::chrono::milliseconds(milliseconds));
}

void VibrationManager::ShortVibration() {
  Vibrate(kShortMilliseconds);
}

}  // namespace ostrel
