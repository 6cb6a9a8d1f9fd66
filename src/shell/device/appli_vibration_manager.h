// Haptic feedback.
#pragma once

#include <cstdint>

namespace ostrel {

namespace AppliVibrationManager {

enum class VibrationType {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

void PlayVibration(VibrationType type);

}  // namespace AppliVibrationManager

// The bare vibrator.
namespace VibrationManager {

void Vibrate(std::int64_t milliseconds);
void ShortVibration();
// There are no system sounds on this platform.
inline void PlaySystemSound(int) {}

}  // namespace VibrationManager
}  // namespace ostrel
