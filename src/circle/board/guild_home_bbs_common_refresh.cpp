/*
 * Places the mark along the list and switches it between its icon and its loading animation.
 */
#include "circle/board/guild_home_bbs_common_refresh.h"

#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsCommonRefresh, _iconObj, _loadingAnimation, _rectTransform);

void GuildHomeBbsCommonRefresh::SetPosition(float position) {
  // The present x is passed back, so a pull changes only y.
  _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, position});
}

void GuildHomeBbsCommonRefresh::AnimationStart(bool isLoading) {
  _iconObj->SetActive(!isLoading);
  _loadingAnimation->SetActive(isLoading);
  if (isLoading) _loadingAnimation->AnimationStart();
}

}  // namespace ostrel
