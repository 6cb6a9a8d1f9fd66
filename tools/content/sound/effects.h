// Sound effects, as an ".effects" file describes them (see content/README.md).
#pragma once

#include <map>
#include <string>

#include "engine/audio/clip_encoder.h"
#include "tools/content/sound/script.h"

namespace ostrel::content {

// By cue name. Throws ContentError.
std::map<std::string, Recording> RenderEffects(const Script& script);

}  // namespace ostrel::content
