/*
 * Scales its node by the ratio of the screen's aspect to the design's, and never below the
 * original size.
 */
#include "widgets/aspect_scaler.h"

#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AspectScaler, originalSizeType);

// Watched, because a window can be resized.
void AspectScaler::Awake() {
  constexpr float kDesignHeight = 720;
  const float designAspect = static_cast<int>(originalSizeType) / kDesignHeight;
  // The starting scale is captured once, so repeated resizes do not multiply up.
  Timer::Watch(this, Screen::Aspect, [=, this, scale = GetNode().LocalScale()](float aspect) {
    // For SIZE_1560 the design aspect is about 2.17: a screen of 2.4 scales by about 1.11, while
    // one of 1.78 stays at 1.
    GetNode().SetLocalScale(scale * std::max(aspect / designAspect, 1.0f));
  });
}

}  // namespace ostrel
