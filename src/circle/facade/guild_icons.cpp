/*
 * Fills card, emblem, rank, item and room widgets from plain ids and models, and runs one-shot
 * animations. SetUserPictures builds a whole player row: it settles on a model, hands the first
 * profile card to SetUserIcon, then waits for the emblems and the rank icon in turn. Nothing is
 * stored between calls, and a missing card unit, item icon, thumbnail or animator makes its setter
 * return without effect.
 */
#include "circle/facade/guild_icons.h"

#include <exception>

#include "data/api/models/card_models.h"
#include "data/rules/user_util.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "shell/loaders/room_loader.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"

namespace ostrel::GuildUtil {

Task<> SetUserIcon(Ref<CardUnit> cardUnit, Ref<Node> emptyObj, int cardId, int exceed) {
  if (!cardUnit) co_return;
  auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->exceed = exceed;
  card->selectedExceed = exceed;
  // The empty node goes on before the wait and stays on when SetData succeeds; a failure other
  // than cancellation switches it off again.
  if (emptyObj) emptyObj->SetActive(true);
  std::exception_ptr failure;
  try {
    co_await cardUnit->SetData({.userCardModel = std::move(card)});
  } catch (const Cancelled&) {
    // Cancellation has to leave here, so that SetUserPictures stops too instead of going on to the
    // emblems.
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && emptyObj) emptyObj->SetActive(false);
}

Task<> SetUserPictures(Row<UserModel> user, Ref<CardUnit> cardUnit, Ref<Node> emptyObj,
                       Ref<EmblemUnit> emblem1, Ref<EmblemUnit> emblem2, Ref<Image> rankIcon) {
  // The copy stands in for a missing player and lives in the coroutine across the waits below.
  const UserModel shown = user ? *user : UserModel();
  const auto card = UserUtil::GetUserProfileCards(shown.profileCards)[0];
  co_await SetUserIcon(std::move(cardUnit), std::move(emptyObj), card.cardId, card.exceed);
  // An emblem that is not set leaves its unit untouched.
  if (emblem1 && !shown.emblem1.empty()) co_await emblem1->SetData({.emblemData = shown.emblem1});
  if (emblem2 && !shown.emblem2.empty()) co_await emblem2->SetData({.emblemData = shown.emblem2});
  co_await LoaderCommon::LoadArtistRankIcon(shown.rank, std::move(rankIcon));
}

void SetIconUnitItem(Ref<IconUnitComponent> iconUnit, int masterId, int count, bool isShowCount) {
  if (!iconUnit) return;
  iconUnit->SetData({.rewardType = RewardType::ITEM,
                     .masterId = masterId,
                     .count = count,
                     .isShowCount = isShowCount});
}

void SetIconUnitRoom(Ref<BaseAsyncImage> thumbnailImage, int masterId) {
  if (!thumbnailImage) return;
  thumbnailImage->Load(
      LoaderRoom::LoadRoomItemThumbnail(masterId, thumbnailImage->image(), true, {}));
}

void SetPossessionInfoUnit(PossessionInfoUnit& unit, RewardType rewardType, int masterId,
                           int possessionValue, int consumValue) {
  unit.SetView(
      {.iconUnitData = {.rewardType = rewardType, .masterId = masterId, .isShowCount = false},
       .possessionValue = possessionValue,
       .consumValue = consumValue});
}

void PlayAnimation(Ref<Animator> animator, Ref<AnimationController> animationController,
                   std::function<void()> onAnimationEnd) {
  if (!animator || !animationController) return;
  animator->GetNode().SetActive(true);
  animator->SetEnabled(true);
  animationController->AnimationStart([animator, onAnimationEnd] {
    // The callback runs before the switch-off, so an animator that it enables again still ends up
    // disabled.
    if (onAnimationEnd) onAnimationEnd();
    if (animator) animator->SetEnabled(false);
  });
}

}  // namespace ostrel::GuildUtil
