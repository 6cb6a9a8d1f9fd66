#include "widgets/sound_effect.h"

namespace ostrel {

void PlaySoundEffect(const std::string&) {}

}  // namespace ostrel
