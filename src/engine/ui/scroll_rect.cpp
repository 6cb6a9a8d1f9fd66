/*
 * Scrolls a single content node: MeasureMaxOffset anchors it and finds how far it outgrows the
 * viewport, and ShowContent moves it by the offset. The preferred sizes come from the content too.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/ui/scroll_cell.h"
#include "engine/ui/scrollbar.h"

namespace ostrel {

OSTREL_REGISTER(ScrollRect, _content);

Ref<Node> ScrollRect::Content() const {
  if (_content) return _content;
  for (const auto& child : GetNode().ChildList()) {
    if (!child->GetComponent<Scrollbar>()) return child;
  }
  return {};
}

void ScrollRect::Reveal(const Node& node) {
  SettleLayout();
  // Measures from the viewport's top left corner and adds the offset, which gives a distance along
  // the content.
  const auto distanceFromStart = [&](Vec2 fraction) {
    const Vec3 world = node.ToWorld(Vec3::From(node.LocalRect().At(fraction)));
    const Vec2 point = GetNode().ToLocal(world).Xy() - GetNode().LocalRect().At({0, 1});
    return Offset() + (Axis() == 0 ? point.x : -point.y);
  };
  const float start = distanceFromStart({0, 1});
  const float end = distanceFromStart({1, 0});
  // In a view of 300 at offset 0, a node from 400 to 450 needs 150. The outer min comes last, so a
  // node longer than the view shows its start.
  SetOffset(std::min(start, std::max(Offset(), end - ViewLength())));
}

float ScrollRect::PreferredWidth() const {
  const Ref<Node> content = Content();
  return content ? Layout::PreferredWidth(*content) : 0;
}

float ScrollRect::PreferredHeight(float width) const {
  const Ref<Node> content = Content();
  if (!content) return 0;
  if (Axis() == 0 || content->HasOwnLength(0)) return Layout::PreferredSize(*content).y;
  return Layout::PreferredHeight(*content, width + content->SizeDelta().x);
}

float ScrollRect::MeasureMaxOffset() {
  const Ref<Node> content = Content();
  if (!content) return 0;
  AnchorToStart(*content, Axis());
  // New anchors change the width, and with it the height of wrapped text.
  SettleLayout();
  return content->Size()[Axis()] - ViewLength();
}

void ScrollRect::ShowContent() {
  if (const Ref<Node> content = Content()) PlaceFromStart(*content, Axis(), -Offset());
}

}  // namespace ostrel
