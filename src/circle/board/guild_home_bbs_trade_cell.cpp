/*
 * Draws one row of the trade tab and opens the popups that act on it. The row is shared with the
 * controller, which changes it in place and then has the visible cells refreshed, so a redraw
 * reads everything from the row again. Several templates use this one class, hence the test before
 * each optional widget is touched. Trade and cancel clicks pass the row's success callbacks to a
 * confirmation popup, and the detail clicks call the row directly.
 */
#include "circle/board/guild_home_bbs_trade_cell.h"

#include <algorithm>

#include "circle/facade/guild_icons.h"
#include "circle/trade/guild_trade_confirm_popups.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/user_info.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/format.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsTradeCell, _userIcon, _emptyIcon, _userName, _leaveText, _systemMessage,
                _limitTime, _elapsedTime, _tradeEnable, _tradeDisable, _tradeButton,
                _tradeButtonDisable, _cancelButton, _giveItemIcon, _recieveItemIcon, OnClickTrade,
                OnClickCancel, OnClickDetail, OnClickApplyDetail);

namespace {

using CellType = AppliEnum::GuildBbsTradeCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

// Tells a member's own post from the circle's notes and the loading row. BbsAuthorOf reads the
// post unchecked after this test, so a row of kind OTHER or SELF must always carry one.
bool IsMemberRow(const GuildHomeBbsTradeCellViewData& row) {
  return row.cellType == static_cast<int>(CellType::OTHER) ||
         row.cellType == static_cast<int>(CellType::SELF);
}

}  // namespace

// The loading row has no post and gives an empty id.
std::string BbsPostId(const GuildHomeBbsTradeCellViewData& row) {
  return row.bbsTrade ? row.bbsTrade->id : std::string();
}

// A note gives no author even though its post has a playerId, so it does not count as a member's
// row.
std::string BbsAuthorOf(const GuildHomeBbsTradeCellViewData& row) {
  return IsMemberRow(row) ? row.bbsTrade->playerId : std::string();
}

void GuildHomeBbsTradeCell::SetData(GuildHomeBbsTradeCellViewDataPtr data) {
  _data = std::move(data);
  RefreshCellView();
}

void GuildHomeBbsTradeCell::RefreshCellView() {
  if (!_data) return;
  // The age step comes first because UpdateTradeInfo reads elapsedTime from the same row; any text
  // renewed there is then drawn in this pass.
  UpdateElapsedTime();
  UpdateTradeInfo();
}

void GuildHomeBbsTradeCell::UpdateElapsedTime() {
  UpdateRowAge(*_data, _data->bbsTrade ? &_data->bbsTrade->postedAt : nullptr);
}

void GuildHomeBbsTradeCell::UpdateTradeInfo() {
  const GuildHomeBbsTradeCellViewData& data = *_data;
  switch (static_cast<CellType>(data.cellType)) {
    // Notes draw their message and nothing else. A loading row or an unknown kind leaves at the
    // default, before the post is dereferenced below.
    case CellType::SYSTEM:
    case CellType::SYSTEM_DETAIL:
      if (_systemMessage) _systemMessage->SetText(data.systemMessage);
      return;
    case CellType::OTHER:
    case CellType::SELF:
      break;
    default:
      return;
  }
  const GuildBbsTradeModel& post = *data.bbsTrade;
  if (!data.isContiguous) {
    // Set as it was written: a name styles nothing.
    if (_userName) _userName->SetText(post.userInfo ? post.userInfo->nickName : std::string());
    if (_leaveText) _leaveText->SetActive(data.isLeave);
  }
  if (_limitTime) _limitTime->SetText(data.limitTime);
  if (_elapsedTime) _elapsedTime->SetText(data.elapsedTime);
  if (_systemMessage) _systemMessage->SetText(data.systemMessage);
  // Either reason closes the trade on screen: one still open by status but past its limit has
  // isClose false and isLimitEnd true, so the time is hidden and the disabled mark shown.
  const bool isClosed = data.isClose || data.isLimitEnd;
  if (_limitTime) _limitTime->SetActive(!isClosed);
  if (_tradeEnable) _tradeEnable->SetActive(!isClosed);
  if (_tradeDisable) _tradeDisable->SetActive(isClosed);
  // The player's own trade has no offer to make or withdraw. For another member's, a pending offer
  // swaps the trade button for the cancel button, while the disabled overlay follows isTradeEnable
  // alone.
  if (!data.isSelf) {
    const bool isApplying = post.tradeOfferApplying != nullptr;
    if (_tradeButton) _tradeButton->SetActive(!isApplying);
    if (_cancelButton) _cancelButton->SetActive(isApplying);
    if (_tradeButtonDisable) _tradeButtonDisable->SetActive(!data.isTradeEnable);
  }
  if (post.tradeInfo) {
    if (_recieveItemIcon)
      GuildUtil::SetIconUnitRoom(_recieveItemIcon, post.tradeInfo->receiveItemId);
    if (_giveItemIcon) GuildUtil::SetIconUnitRoom(_giveItemIcon, post.tradeInfo->giveItemId);
  }
  if (!data.isContiguous && _userIcon) {
    // The icon is taken from the member's first profile card.
    const auto card = UserUtil::GetUserProfileCards(post.userInfo ? post.userInfo->profileCards
                                                                  : std::string())[0];
    GuildUtil::SetUserIcon(_userIcon, _emptyIcon ? Ref<Node>(_emptyIcon) : Ref<Node>(), card.cardId,
                           card.exceed);
  }
}

Task<> GuildHomeBbsTradeCell::OnClickTrade() {
  if (!_data || !_data->bbsTrade || !_data->bbsTrade->tradeInfo) co_return;
  // Holds the row through the wait: the list may give this cell another row while the popup opens,
  // and the popup must still act on the trade that was tapped.
  const auto data = _data;
  if (!data->isTradeEnable) {
    AppliTooltipManager::instance->ShowPopTooltip(NotOwnedText, true,
                                                  AppliEnum::FontColorType::black);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeApplyConfirmPopup>(
      GuildTradeApplyConfirmPopup::kPrefab);
  if (!popup) co_return;
  const GuildTradeModel& trade = *data->bbsTrade->tradeInfo;
  popup->Initialize(trade.id, trade.receiveItemId, trade.giveItemId, data->onSuccessTrade);
}

Task<> GuildHomeBbsTradeCell::OnClickCancel() {
  if (!_data || !_data->bbsTrade || !_data->bbsTrade->tradeInfo) co_return;
  const auto data = _data;
  // Copied before the wait, since OnSuccessCancel can clear the field on the shared post while the
  // popup opens; the id is still needed afterwards.
  const auto offer = data->bbsTrade->tradeOfferApplying;
  if (!offer) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeApplyCancelConfirmPopup>(
      GuildTradeApplyCancelConfirmPopup::kPrefab);
  if (!popup) co_return;
  const GuildTradeModel& trade = *data->bbsTrade->tradeInfo;
  popup->Initialize(offer->id, trade.receiveItemId, trade.giveItemId, data->onSuccessCancel);
}

void GuildHomeBbsTradeCell::OnClickDetail() {
  // The loading row sets no callbacks, and calling an empty std::function throws.
  if (_data && _data->onClickDetail) _data->onClickDetail();
}

void GuildHomeBbsTradeCell::OnClickApplyDetail() {
  if (_data && _data->onClickApplyDetail) _data->onClickApplyDetail();
}

}  // namespace ostrel
