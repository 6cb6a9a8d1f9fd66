#include "gacha/draw/gacha_draw_flow.h"

#include "data/api/requests/gacha_requests.h"
#include "data/rules/gacha_options.h"
#include "data/saves/local_save_gacha_draw.h"
#include "data/stores/server_data.h"
#include "data/stores/shop_stores.h"
#include "gacha/draw/gacha_draw_confirm_popup.h"
#include "gacha/gacha_screens.h"
#include "service/core/encoding.h"
#include "service/user/local_save_player_info.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel::GachaUtil {

Task<> ShowGachaConfirmPopup(int gachaId, int gachaDetailId, bool isFree) {
  const auto gacha = MasterDataAccessor::gacha.Find(gachaId);
  const auto option = GetDtoGachaDetail(gachaId, gachaDetailId);
  if (!gacha || !option) co_return;
  const auto popup = co_await ShowPopup<GachaDrawConfirmPopup>();
  if (!popup) co_return;
  // Counted again now: the holdings may have changed while the popup opened.
  const auto consume = GetConsumeData(*gacha, *option);
  popup->SetData({.gachaName = gacha->title,
                  .times = option->times,
                  .consumeTicketId = option->ticketId,
                  .consumeTicketCount = consume.tickets,
                  .consumeCurrencyCount = consume.currency,
                  .isPaid = option->isPaid > 0,
                  .gachaCoinMasterId = option->addGachaPoint,
                  .gachaCoinCount = option->times,
                  .rewards = option->rewards,
                  .drawCallback = [=] { DrawGacha(gachaId, gachaDetailId, isFree); },
                  .shopCallback = [] { TransitionToShop(); }});
}

Task<> DrawGacha(int gachaId, int gachaDetailId, bool isFree) {
  const auto gacha = MasterDataAccessor::gacha.Find(gachaId);
  if (!gacha) co_return;
  if (gacha->isRedraw == 0) {
    const auto answer = co_await PostDraw(gachaId, gachaDetailId, isFree);
    if (!answer) co_return;
    GoToGachaAnimation(gachaId, gachaDetailId, isFree, answer->reward, "");
  } else {
    const auto answer = co_await PostRetryDraw(gachaId, gachaDetailId, isFree);
    if (!answer) co_return;
    GoToGachaAnimation(gachaId, gachaDetailId, isFree, answer->reward, answer->transactionId);
  }
}

Task<std::shared_ptr<GachaDrawResponse>> PostDraw(int gachaId, int gachaDetailId, bool isFree) {
  const auto request = std::make_shared<GachaDrawRequest>();
  request->requestBody = {.gachaId = gachaId, .gachaDetailId = gachaDetailId, .isFree = isFree};
  // The server takes the draw whether or not its answer comes back. Until that answer has been
  // kept, the next start can send the same bytes again and be shown the same cards.
  request->onSealed = [playerId = LocalSavePlayerInfo::Instance().playerId, gachaId, gachaDetailId,
                       isFree](ByteView sent) {
    LocalSaveGachaDraw::MarkDrawSent(
        playerId,
        {.gachaId = gachaId,
         .detailId = gachaDetailId,
         .isFree = isFree,
         .drawCountBefore = ServerData::userGachaCount->GetDrawCount(gachaId, gachaDetailId),
         .sentBytes = ToBase64(sent)});
  };
  return request->Post();
}

Task<std::shared_ptr<GachaRetryDrawResponse>> PostRetryDraw(int gachaId, int gachaDetailId,
                                                            bool isFree) {
  // Once the server has drawn, its cards replace the draw that it held. Until their answer has
  // been kept, a kill would leave the device showing a draw that can no longer be committed.
  LocalSaveGachaDraw::MarkRedrawSent(
      LocalSavePlayerInfo::Instance().playerId,
      {.gachaId = gachaId, .detailId = gachaDetailId, .isFree = isFree});
  return PostRequest<GachaRetryDrawRequest>(
      {.gachaId = gachaId, .gachaDetailId = gachaDetailId, .isFree = isFree});
}

void GoToGachaAnimation(int gachaId, int gachaDetailId, bool isFree, Rows<RewardModel> rewards,
                        std::string transactionId) {
  ShowGachaAnimation(gachaId, gachaDetailId, isFree, std::move(rewards), std::move(transactionId));
}

void TransitionToShop() {
  Destination::ShopPay();
}

}  // namespace ostrel::GachaUtil
