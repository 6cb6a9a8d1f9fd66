/*
 * Answers what a node wishes of layout, from its LayoutElement or from shared defaults. The
 * setters report a change only when the value differs, so setting the same value again causes no
 * new layout.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <utility>

#include "engine/scene/component_cast.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(LayoutElement, grow, fillAcross, ignoreLayout, preferredWidth, preferredHeight,
                minWidth, minHeight, maxWidth, maxHeight);

// The minimum wins over a smaller maximum: with a minimum of 100 and a maximum of 50, a length of
// 80 becomes 50 and then 100.
float LayoutWishes::Limit(int axis, float length) const {
  return axis == 0 ? std::max(minWidth, std::min(length, maxWidth))
                   : std::max(minHeight, std::min(length, maxHeight));
}

const LayoutWishes& LayoutElement::WishesOf(const Node& node) {
  static constexpr LayoutWishes kDefaults;
  // Layout asks this of every node that it sizes, most of which have no element.
  for (const auto& component : node.ComponentList()) {
    if (component->IsDestroyed()) continue;
    if (const auto* element = ComponentAs<LayoutElement>(*component)) {
      // The first element that is not destroyed decides, so a disabled one gives the defaults even
      // if an enabled one follows.
      return element->IsEnabled() ? *element : kDefaults;
    }
  }
  return kDefaults;
}

void LayoutElement::SetPreferredWidth(std::optional<float> width) {
  if (std::exchange(preferredWidth, width) != width) OnFieldChanged();
}

void LayoutElement::SetPreferredHeight(std::optional<float> height) {
  if (std::exchange(preferredHeight, height) != height) OnFieldChanged();
}

void LayoutElement::SetIgnoreLayout(bool isIgnored) {
  if (std::exchange(ignoreLayout, isIgnored) != isIgnored) OnFieldChanged();
}

}  // namespace ostrel
