/*
 * Enabling a root adds it to the compositor and at once fits it.
 */
#include "engine/render/draw_root.h"

#include "engine/render/compositor.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(DrawRoot);

void DrawRoot::OnEnable() {
  GetSystem<Compositor>().Add(*this);
  FitToTarget();
}

}  // namespace ostrel
