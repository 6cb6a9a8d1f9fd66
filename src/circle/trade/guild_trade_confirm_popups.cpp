/*
 * Sends the request behind each trade confirmation and reports success to whoever opened the
 * popup. Initialize has to run before the positive button is pressed, since it stores the id to
 * send and the callback and sets both icons. A press awaits the answer: a null one skips the
 * message and the callback, any other runs them before the popup closes. Close is reached on both
 * paths, so another try means opening the popup again. Approval shows a result view where the
 * others show a tooltip.
 */
#include "circle/trade/guild_trade_confirm_popups.h"

#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "circle/trade/guild_trade_success_view.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/scene/register.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

// The two icons are registered once, on the base. The popups below list no fields because their
// own members are ids and callbacks that Initialize fills at run time.
OSTREL_REGISTER(GuildTradeConfirmBasePopup, _receiveItem, _giveItem);
OSTREL_REGISTER(GuildTradeApplyConfirmPopup);
OSTREL_REGISTER(GuildTradeApplyCancelConfirmPopup);
OSTREL_REGISTER(GuildTradeExecCancelConfirmPopup);
OSTREL_REGISTER(GuildTradeApproveConfirmPopup);
OSTREL_REGISTER(GuildTradeRejectionConfirmPopup);

namespace {

void Tooltip(const std::string& text) {
  AppliTooltipManager::instance->ShowPopTooltip(text, true, AppliEnum::FontColorType::black);
}

}  // namespace

void GuildTradeConfirmBasePopup::SetItems(int receiveItemId, int giveItemId) {
  GuildUtil::SetIconUnitRoom(_receiveItem, receiveItemId);
  GuildUtil::SetIconUnitRoom(_giveItem, giveItemId);
}

void GuildTradeApplyConfirmPopup::Initialize(std::string guildTradeId, int receiveItemId,
                                             int giveItemId, SuccessCallback onSuccess) {
  _guildTradeId = std::move(guildTradeId);
  _onSuccess = std::move(onSuccess);
  SetItems(receiveItemId, giveItemId);
}

// The id is taken by value so that the coroutine owns it across the await, even if the caller's
// string goes away.
Task<std::shared_ptr<Rows<GuildBbsTradeModel>>> GuildTradeApplyConfirmPopup::ExecOfferRequest(
    std::string guildTradeId) {
  const auto answer = co_await GuildUtil::PostChecked<GuildTradeExecOfferRequest>(
      {.guildTradeId = std::move(guildTradeId)});
  // Null stands for failure alone. An answer with no posts still gives a non-null pointer to an
  // empty list, and the caller treats that as success.
  if (!answer) co_return nullptr;
  co_return std::make_shared<Rows<GuildBbsTradeModel>>(answer->guild_bbs_trade);
}

Task<> GuildTradeApplyConfirmPopup::OnClickPositive() {
  const auto list = co_await ExecOfferRequest(_guildTradeId);
  // A failed request closes the popup without a message from here, and the row's callback is not
  // called.
  if (!list) co_return Close(true);
  Tooltip(SuccessOfferMessage);
  if (_onSuccess) _onSuccess(*list);
  Close(true);
}

void GuildTradeApplyCancelConfirmPopup::Initialize(std::string guildTradeOfferId, int receiveItemId,
                                                   int giveItemId, SuccessCallback onSuccess) {
  _guildTradeOfferId = std::move(guildTradeOfferId);
  _onSuccess = std::move(onSuccess);
  SetItems(receiveItemId, giveItemId);
}

// Works as ExecOfferRequest does, but is keyed by the application's id and answers with trades
// instead of board posts.
Task<std::shared_ptr<Rows<GuildTradeModel>>> GuildTradeApplyCancelConfirmPopup::ExecTradeRequest(
    std::string guildTradeOfferId) {
  const auto answer = co_await GuildUtil::PostChecked<GuildTradeCancelOfferRequest>(
      {.guildTradeOfferId = std::move(guildTradeOfferId)});
  if (!answer) co_return nullptr;
  co_return std::make_shared<Rows<GuildTradeModel>>(answer->guild_trade);
}

Task<> GuildTradeApplyCancelConfirmPopup::OnClickPositive() {
  // The pointer is tested, not the list's size: an empty list still shows the message and reaches
  // the callback.
  if (const auto list = co_await ExecTradeRequest(_guildTradeOfferId)) {
    Tooltip(MessageClientMasterAccessor::GetMessage(MessageId::kGuildOfferCancelled));
    if (_onSuccess) _onSuccess(*list);
  }
  Close(true);
}

void GuildTradeExecCancelConfirmPopup::Initialize(std::string guildTradeId, int receiveItemId,
                                                  int giveItemId, Callback onSuccess) {
  _guildTradeId = std::move(guildTradeId);
  _onSuccess = std::move(onSuccess);
  SetItems(receiveItemId, giveItemId);
}

Task<std::shared_ptr<Rows<GuildTradeModel>>> GuildTradeExecCancelConfirmPopup::CancelExecRequest(
    std::string guildTradeId) {
  const auto answer = co_await GuildUtil::PostChecked<GuildTradeCancelExecRequest>(
      {.guildTradeId = std::move(guildTradeId)});
  if (!answer) co_return nullptr;
  co_return std::make_shared<Rows<GuildTradeModel>>(answer->guild_trade);
}

// The returned trades serve only as a sign of success; the callback takes no arguments, so its
// owner has to update its own list.
Task<> GuildTradeExecCancelConfirmPopup::OnClickPositive() {
  if (co_await CancelExecRequest(_guildTradeId)) {
    Tooltip(PopupText);
    CallIfSet(_onSuccess);
  }
  Close(true);
}

void GuildTradeApproveConfirmPopup::Initialize(Data data) {
  _data = std::move(data);
  // Reads from _data because the parameter has just been moved from.
  SetItems(_data.receiveItemId, _data.giveItemId);
}

// Each side's item in the view is the one that side hands over.
Task<> GuildTradeApproveConfirmPopup::OnClickPositive() {
  // True approves the application. The rewards are only tested for null here and are not handed to
  // the view.
  const auto rewards = co_await GuildUtil::TradeOfferDecideRequest(_data.guildTradeOfferId, true);
  if (!rewards) co_return Close(true);
  auto context = std::make_shared<GuildTradeSuccessViewContext>();
  context->selfMemberId = _data.selfMemberId;
  context->otherMemberId = _data.otherMemberId;
  // The trade's owner gives giveItemId and gets receiveItemId. If the trade offers item 10 for
  // item 20, self is shown with 10 and other with 20.
  context->selfItemId = _data.giveItemId;
  context->otherItemId = _data.receiveItemId;
  // Held in the coroutine itself, so the call after the view no longer depends on the popup's
  // fields.
  const Callback onSuccess = _data.onSuccess;
  co_await OpenView<GuildTradeSuccessPrefabViewController>(
      GuildTradeSuccessPrefabViewController::kPrefab, context);
  // Runs only once the await on the view is over, so the row's action does not start before the
  // result view has been handled.
  CallIfSet(onSuccess);
  Close(true);
}

void GuildTradeRejectionConfirmPopup::Initialize(std::string guildTradeOfferId, int receiveItemId,
                                                 int giveItemId, Callback onSuccess) {
  _guildTradeOfferId = std::move(guildTradeOfferId);
  _onSuccess = std::move(onSuccess);
  SetItems(receiveItemId, giveItemId);
}

Task<> GuildTradeRejectionConfirmPopup::OnClickPositive() {
  // False rejects, through the same request that approval sends with true.
  if (co_await GuildUtil::TradeOfferDecideRequest(_guildTradeOfferId, false)) {
    Tooltip(PopupText);
    CallIfSet(_onSuccess);
  }
  Close(true);
}

}  // namespace ostrel
