/*
 * Works out what the groups from a node up to the root come to: opacities multiply, while one
 * enabled group that says no settles a switch.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/register.h"

namespace ostrel {
namespace {

bool AllGroupsAgree(const Node& node, bool (CanvasGroup::*isOn)() const) {
  for (const Node* above = &node; above; above = above->ParentPointer()) {
    const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
    // Nodes without a group and disabled groups have no say, so with no groups at all the answer
    // is true.
    if (group && group->IsEnabled() && !(*group.*isOn)()) return false;
  }
  return true;
}

}  // namespace

OSTREL_REGISTER(CanvasGroup, _alpha, _interactable, _blocksTouches);

float CanvasGroup::AlphaOf(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->ParentPointer()) {
    alpha *= OpacityWithin(*above, *above);
  }
  return alpha;
}

bool CanvasGroup::IsInteractable(const Node& node) {
  return AllGroupsAgree(node, &CanvasGroup::IsInteractable);
}

bool CanvasGroup::BlocksTouches(const Node& node) {
  return AllGroupsAgree(node, &CanvasGroup::BlocksTouches);
}

}  // namespace ostrel
