// Recovering stamina for currency, with items, and for watching a video.
#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/constant_tables.h"
#include "data/master/item_tables.h"
#include "data/master/shop_tables.h"
#include "server/api/route.h"
#include "server/rules/costs.h"
#include "server/rules/holdings.h"
#include "server/rules/videos.h"

namespace ostrel::server {
namespace {

// Refuses to pass the cap, so that nothing is paid for stamina that would be lost.
void Restore(Call& call, std::int64_t points) {
  const int cap = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaMax);
  // Refuses zero and negative amounts, and keeps the cast to int below within range.
  Require(points > 0 && points <= cap, "no such amount of stamina");
  AddStamina(call, static_cast<int>(points));
  // Checked on the sum, after adding. The refusal relies on a refused request being undone as a
  // whole.
  Require(call.Me().User().stamina <= cap, "too much stamina");
}

// Restore comes first and refuses zero or negative packs, so Take is never reached with such a
// price.
void BuyPacks(Call& call, std::int64_t packs) {
  Restore(call, packs * ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaRecoveryAmount));
  Take(call, RewardType::CURRENCY, CurrencyOf(call.Me()).currencyId,
       packs * ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaRecoveryPrice));
}

void UseItem(Call& call, const ConsumeItemData& use) {
  const auto item = MasterDataAccessor::recovery.Find(use.itemId);
  Require(item && !AppliDateTimeUtil::IsOver(item->endAt, call.Now()), "this cannot be used");
  // Multiplied in 64 bits, so a large quantity reaches the check in Restore without wrapping round
  // as an int.
  Restore(call, std::int64_t{item->effect} * use.quantity);
  Take(call, RewardType::RECOVERY, item->id, use.quantity);
}

StaminaRecoveryResponse Recover(Call& call, const StaminaRecoveryPost& body) {
  // A request with neither packs nor items also goes to BuyPacks, where its zero packs are
  // refused.
  if (body.currencyNum != 0 || body.consumeItems.empty()) BuyPacks(call, body.currencyNum);
  // Items add up: each one is held against the cap together with what came before it.
  for (const ConsumeItemData& use : body.consumeItems) UseItem(call, use);
  return {};
}

AdMovieCompleteResponse CompleteVideo(Call& call, const AdMovieCompletePostData& body) {
  const auto video = MasterDataAccessor::adMovie.Find(body.adMovieId);
  Require(video != nullptr, "no such video");
  const auto watched = TodaysVideos(call);
  int& count = watched.Obtain(&UserAdMovieModel::adMovieId, video->id).count;
  // Counts the view and checks it in one step: with a limit of 3, the third passes and the fourth
  // is refused.
  Require(++count <= video->upperLimit, "no views are left today");
  // An exchange video only counts, for the free exchange that follows.
  if (video->type == kStaminaVideoType) Restore(call, video->effect);
  return {.user_ad_movie = watched.All()};
}

const Route kRoutes[] = {
    {kStaminaRecoveryEndpoint, Recover},
    {kAdMovieCompleteEndpoint, CompleteVideo},
};

}  // namespace
}  // namespace ostrel::server
