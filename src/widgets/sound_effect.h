// The sounds of controls and animations.
#pragma once

#include <string>

namespace ostrel {

// Silent until the sound manager exists: the splash and the first popups come before it.
void PlaySoundEffect(const std::string& cueName);

}  // namespace ostrel
