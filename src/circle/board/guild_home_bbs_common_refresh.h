// The mark that a board tab shows at an end of its list while it is pulled there and while the
// pull's page comes.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;

// The mark that follows a pull beyond an end of the list: an arrow, then the loading animation.
class GuildHomeBbsCommonRefresh : public Component {
  OSTREL_COMPONENT(GuildHomeBbsCommonRefresh, Component)

 public:
  // Along the list, keeping the place across it.
  void SetPosition(float position);
  // The arrow while pulling, the loading animation while a refresh runs.
  void AnimationStart(bool isLoading);

 private:
  Ref<Node> _iconObj;
  Ref<AnimationController> _loadingAnimation;
  // The mark's own rectangle, which moves with the pull.
  Ref<Node> _rectTransform;
};

}  // namespace ostrel
