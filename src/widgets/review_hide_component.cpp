/*
 * Reads the review flag once, at Start; a later change of the flag leaves the node as it is.
 */
#include "widgets/review_hide_component.h"

#include "engine/scene/register.h"
#include "shell/appli_environment.h"

namespace ostrel {

OSTREL_REGISTER(ReviewHideComponent);

void ReviewHideComponent::Start() {
  SetActive(!AppliEnvironment::data.isReview);
}

}  // namespace ostrel
