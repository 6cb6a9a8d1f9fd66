// The overlay that a running tutorial lays over the page: the navigator with her message, the masks
// and the lifted object. It shows a member, which the account feature draws, so the manager
// reaches it through these, and src/app defines them.
#pragma once

#include "data/master/system_tables.h"
#include "engine/core/ref.h"

namespace ostrel {

class Node;
class Template;
class TutorialUIController;

namespace TutorialOverlay {

// Lays the overlay made from `prefab` under `parent`, ready for the first row.
Ref<TutorialUIController> Open(const Template& prefab, Node& parent);
void OnPlayDataStart(TutorialUIController& overlay, const DTOTutorial& row);
void SetMaskActive(TutorialUIController& overlay, bool isActive);
void Destroy(TutorialUIController& overlay);

}  // namespace TutorialOverlay
}  // namespace ostrel
