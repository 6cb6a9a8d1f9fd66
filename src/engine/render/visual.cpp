/*
 * Multiplies the subtree opacities of a node's visuals, where one that stands alone gives 0 unless
 * its node is the root.
 */
#include "engine/render/visual.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(Visual);
OSTREL_REGISTER(Drawable, _color, _additive, _sort);

float OpacityWithin(const Node& node, const Node& root) {
  float opacity = 1;
  ForEachVisual(node, [&](const Visual& visual) {
    opacity *= &node != &root && visual.StandsAlone() ? 0 : visual.SubtreeOpacity();
  });
  return opacity;
}

}  // namespace ostrel
