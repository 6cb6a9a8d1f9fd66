// Hides its node while the build is under store review.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class ReviewHideComponent : public Component {
  OSTREL_COMPONENT(ReviewHideComponent, Component)

  void Start() override;
};

}  // namespace ostrel
