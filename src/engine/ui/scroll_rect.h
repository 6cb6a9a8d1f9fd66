// Scrolls one node that is longer than the viewport: <scroll><column>…</column></scroll>.
#pragma once

#include "engine/ui/scroller.h"

namespace ostrel {

// The content is anchored to the start. Without a size of its own across, it fills the viewport;
// along, it takes its preferred length. A viewport without a size of its own takes the content's,
// as far as a `max-height` or `max-width` lets it.
class ScrollRect : public Scroller, public LayoutSource {
  OSTREL_COMPONENT(ScrollRect, Scroller)

 public:
  // The first child that is no scroll bar, unless the template names one.
  Ref<Node> Content() const;

  // With y up, as everywhere: 1 is the top and 0 the bottom.
  float VerticalNormalizedPosition() const { return 1 - NormalizedPosition(); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1 - position); }

  // Moves as little as it takes to show a node of the content.
  void Reveal(const Node& node);

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

 private:
  float MeasureMaxOffset() override;
  void ShowContent() override;

  OptionalRef<Node> _content;
};

}  // namespace ostrel
