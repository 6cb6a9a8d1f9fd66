/*
 * Maps a page's safe area type to padding modes, and lets a FullBleed node reach past that padding
 * to the edges.
 */
#include "shell/page/safe_area_padding.h"

#include "data/common/appli_enum/pages.h"
#include "engine/scene/register.h"
#include "engine/ui/safe_area.h"

namespace ostrel {

void ApplySafeAreaType(SafeArea& padding, AppliEnum::SceneSafeAreaType type) {
  using enum AppliEnum::SceneSafeAreaType;
  using enum SafeArea::Mode;
  // The modes go top, right, bottom, left, so LEFT sets the fourth. The top is Off in each case.
  switch (type) {
    case ALL_ZERO:
      return padding.SetModes(Off, Off, Off, Off);
    case LEFT:
      return padding.SetModes(Off, Off, Off, Balanced);
    case LEFT_RIGHT:
      return padding.SetModes(Off, Balanced, Off, Balanced);
    case LEFT_RIGHT_BOTTOM:
      return padding.SetModes(Off, Balanced, Balanced, Balanced);
    case BOTTOM:
      return padding.SetModes(Off, Off, Balanced, Off);
  }
}

OSTREL_REGISTER(FullBleed);

void FullBleed::Start() {
  _padding = GetNode().GetComponentInParent<SafeArea>();
  GetNode().Stretch();
  // Places the node at once, without waiting for the next update.
  Update();
}

void FullBleed::Update() {
  if (!_padding) return;
  const Node& padded = _padding->GetNode();
  // Cancels the parent's inset: offsets of (40, 0) and (-40, 0) become (-40, 0) and (40, 0).
  GetNode().SetOffsets(Vec2{} - padded.OffsetMin(), Vec2{} - padded.OffsetMax());
}

}  // namespace ostrel
