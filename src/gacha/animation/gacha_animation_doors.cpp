// The ways onto the page after a draw: straight after it, and at the next start for a draw that
// was not seen to its end.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/api/requests/gacha_requests.h"
#include "data/saves/local_save_gacha_draw.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/shop_stores.h"
#include "gacha/animation/gacha_animation_scheduler.h"
#include "gacha/draw/gacha_draw_flow.h"
#include "gacha/gacha_screens.h"
#include "service/core/encoding.h"
#include "service/user/local_save_player_info.h"
#include "shell/doors/gacha_doors.h"

namespace ostrel {

namespace {

void OpenGachaAnimation(const LocalSaveGachaDraw& draw) {
  const auto scheduler = std::make_shared<GachaAnimationScheduler>();
  auto& context = *scheduler->GetSceneContext();
  context.gachaId = draw.gachaId;
  context.detailId = draw.detailId;
  context.isFree = draw.isFree;
  context.rewards = draw.rewards;
  context.transactionId = draw.transactionId;
  context.skillUps = draw.skillUps;
  scheduler->recordHistory = false;
  // Forced, so that a retry builds the page afresh.
  OpenPage(scheduler, PageOpening::Rebuild);
}

}  // namespace

void ShowGachaAnimation(int gachaId, int gachaDetailId, bool isFree, Rows<RewardModel> rewards,
                        std::string transactionId) {
  std::vector<GachaDrawSkillUp> skillUps;
  for (const auto& rise : ServerData::userCard->GetSkillUpDataList()) {
    skillUps.push_back({rise.cardId, rise.beforeSkillLevel, rise.afterSkillLevel});
  }
  // Until the player has seen them all, or committed them, the cards wait on the device too, with
  // which of them were new: after a kill the store only knows that they are owned.
  const int drawCountBefore =
      transactionId.empty() ? -1 : ServerData::userGachaCount->GetDrawCount(gachaId, gachaDetailId);
  LocalSaveGachaDraw::Keep(LocalSavePlayerInfo::Instance().playerId, gachaId, gachaDetailId, isFree,
                           std::move(rewards), std::move(transactionId), std::move(skillUps),
                           drawCountBefore);
  OpenGachaAnimation(LocalSaveGachaDraw::Instance());
}

namespace {

// A redraw whose answer never came has left the server holding cards that the device has never
// seen, in the place of the draw that it keeps; only a redraw shows an open one. Refused, it leaves
// nothing to show: the player draws again from the gacha's page.
Task<bool> ShowAnotherRedraw(GachaRedrawSent sent) {
  std::shared_ptr<GachaRetryDrawResponse> answer;
  try {
    // The kept draw notes how often its option had been drawn, which the login does not load.
    if (co_await PostRequest<GachaInfoRequest>())
      answer = co_await GachaUtil::PostRetryDraw(sent.gachaId, sent.detailId, sent.isFree);
  } catch (const RequestRefused&) {
  }
  if (!answer) {
    LocalSaveGachaDraw::Forget();
    co_return false;
  }
  ShowGachaAnimation(sent.gachaId, sent.detailId, sent.isFree, answer->reward,
                     answer->transactionId);
  co_return true;
}

// A draw whose answer never came. Where the server has counted it, it holds the answer to the
// same bytes, and sends it again: the player sees the cards that were drawn, paid for once. Where
// it has not, nothing was drawn, and there is nothing to show.
Task<bool> ShowLostDraw(GachaDrawSent sent) {
  std::shared_ptr<GachaDrawResponse> answer;
  try {
    if (!co_await PostRequest<GachaInfoRequest>()) co_return false;
    if (ServerData::userGachaCount->GetDrawCount(sent.gachaId, sent.detailId) >
        sent.drawCountBefore) {
      const auto request = std::make_shared<GachaDrawRequest>();
      request->requestBody = {
          .gachaId = sent.gachaId, .gachaDetailId = sent.detailId, .isFree = sent.isFree};
      answer = co_await request->Resend(FromBase64(sent.sentBytes));
      if (!request->ok) answer.reset();
    }
  } catch (const RequestRefused&) {
  }
  if (!answer) {
    LocalSaveGachaDraw::Forget();
    co_return false;
  }
  ShowGachaAnimation(sent.gachaId, sent.detailId, sent.isFree, answer->reward, "");
  co_return true;
}

}  // namespace

Task<bool> GachaDoor::ResumeUnfinishedGachaDraw() {
  if (!LocalSaveGachaDraw::Instance().IsPending(LocalSavePlayerInfo::Instance().playerId))
    co_return false;
  if (const auto sent = LocalSaveGachaDraw::Instance().redrawSent)
    co_return co_await ShowAnotherRedraw(*sent);
  if (const auto sent = LocalSaveGachaDraw::Instance().drawSent)
    co_return co_await ShowLostDraw(*sent);
  // A kill after the server had taken the commit, and before the device forgot the redraw, would
  // offer a draw that is no longer open: the server has counted it once more.
  const int before = LocalSaveGachaDraw::Instance().drawCountBefore;
  if (before >= 0) {
    if (!co_await PostRequest<GachaInfoRequest>()) co_return false;
    const LocalSaveGachaDraw& save = LocalSaveGachaDraw::Instance();
    if (ServerData::userGachaCount->GetDrawCount(save.gachaId, save.detailId) > before) {
      LocalSaveGachaDraw::Forget();
      co_return false;
    }
  }
  OpenGachaAnimation(LocalSaveGachaDraw::Instance());
  co_return true;
}

}  // namespace ostrel
