/*
 * Loads every picture of the trade one after another and then starts the swap animation. Member
 * ids and item ids come from the view context, and a member id of 0 is replaced by the table's
 * first member. The touch mask is inactive until the callback given to the animation turns it on,
 * and OnClickClose ends the view with a success status.
 */
#include "circle/trade/guild_trade_success_view.h"

#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/room_loader.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(GuildTradeSuccessPrefabViewController, _selfItemImage, _otherItemImage,
                _selfMemberImage, _selfMemberChangeImage, _otherMemberImage,
                _otherMemberChangeImage, _tradeAnimation, _touchMaskObj, OnClickClose);

int GuildTradeSuccessPrefabViewController::DefaultMemberId() {
  const auto members = MasterDataAccessor::member.All();
  return members.empty() ? 0 : members.front()->id;
}

Task<> GuildTradeSuccessPrefabViewController::OnCreate() {
  const auto context = GetViewContext<GuildTradeSuccessViewContext>();
  // Without a context, a default one keeps the loads below running.
  const GuildTradeSuccessViewContext data = context ? *context : GuildTradeSuccessViewContext();
  // Example: with an id of 0 and a table starting at id 3, member 3 is shown. Item ids get no such
  // fallback.
  const int selfMemberId = data.selfMemberId != 0 ? data.selfMemberId : DefaultMemberId();
  co_await LoaderMember::LoadImageSD(selfMemberId, kSeries, "a", _selfMemberImage);
  co_await LoaderMember::LoadImageSD(selfMemberId, kSeries, "b", _selfMemberChangeImage);
  co_await LoaderRoom::LoadRoomItemThumbnail(data.selfItemId, _selfItemImage, true);
  const int otherMemberId = data.otherMemberId != 0 ? data.otherMemberId : DefaultMemberId();
  co_await LoaderMember::LoadImageSD(otherMemberId, kSeries, "a", _otherMemberImage);
  co_await LoaderMember::LoadImageSD(otherMemberId, kSeries, "b", _otherMemberChangeImage);
  co_await LoaderRoom::LoadRoomItemThumbnail(data.otherItemId, _otherItemImage, true);
  // Reached after all six awaited loads, so the animation does not run ahead of them.
  _touchMaskObj->SetActive(false);
  _tradeAnimation->AnimationStart(Bind(this, [this] { _touchMaskObj->SetActive(true); }));
}

void GuildTradeSuccessPrefabViewController::OnClickClose() {
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
