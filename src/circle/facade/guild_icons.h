// The setters of the pictures that the circle screens share: a player's card, emblems and rank,
// an item's or a room item's icon, a possession line, and an animation played once.
#pragma once

#include <functional>

#include "data/api/models/user_models.h"
#include "data/common/reward_type.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class AnimationController;
class Animator;
class BaseAsyncImage;
class CardUnit;
class EmblemUnit;
class IconUnitComponent;
class Image;
class Node;
class PossessionInfoUnit;

}  // namespace ostrel

namespace ostrel::GuildUtil {

// The player's profile card. Never fails: a card that cannot be shown hides `emptyObj` again.
Task<> SetUserIcon(Ref<CardUnit> cardUnit, Ref<Node> emptyObj, int cardId, int exceed);
// A player's row in a list of members or applicants: the profile card, the emblems that are set
// and the artist rank. Without a player the row shows the empty icon and the lowest rank.
Task<> SetUserPictures(Row<UserModel> user, Ref<CardUnit> cardUnit, Ref<Node> emptyObj,
                       Ref<EmblemUnit> emblem1, Ref<EmblemUnit> emblem2, Ref<Image> rankIcon);
void SetIconUnitItem(Ref<IconUnitComponent> iconUnit, int masterId, int count, bool isShowCount);
void SetIconUnitRoom(Ref<BaseAsyncImage> thumbnailImage, int masterId);
void SetPossessionInfoUnit(PossessionInfoUnit& unit, RewardType rewardType, int masterId,
                           int possessionValue, int consumValue);
// Runs `animationController` on the animator's node, and switches the animator off at its end.
void PlayAnimation(Ref<Animator> animator, Ref<AnimationController> animationController,
                   std::function<void()> onAnimationEnd);

}  // namespace ostrel::GuildUtil
