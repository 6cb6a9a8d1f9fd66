/*
 * Fills a trade row from its record and turns clicks on its buttons into confirmation popups. Show
 * picks the buttons, header, captions and icons from the record's flags. A click handler copies
 * the record, opens the popup that fits, and hands it the ids, both items and a callback made by
 * Report. The popup sends the request; when that succeeds, the callback passes the row's index to
 * the matching action in the record, so the row itself never edits trade data.
 */
#include "circle/trade/guild_trade_cell.h"

#include "circle/common/guild_common_popups.h"
#include "circle/facade/guild_icons.h"
#include "circle/trade/guild_trade_confirm_popups.h"
#include "data/master/card_tables.h"
#include "data/rules/user_util.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

OSTREL_REGISTER(GuildTradeItems, _giveCommonText, _giveApplyText, _receiveCommonText,
                _receiveApplyText);
OSTREL_REGISTER(GuildTradeCell, _headerLabel, _tradeItems, _receiveItem, _giveItem, _tradeButton,
                _tradeButtonDisable, _canselButton, _approveButton, _rejectionButton, OnClickTrade,
                OnClickCancel, OnClickApprove, OnClickRejection);

// The common and the application captions take turns: exactly one pair is active after a call,
// whatever was shown before.
void GuildTradeItems::SetApply(bool isApply) {
  _giveCommonText->SetActive(!isApply);
  _receiveCommonText->SetActive(!isApply);
  _giveApplyText->SetActive(isApply);
  _receiveApplyText->SetActive(isApply);
}

void GuildTradeCell::Show(const Data& data) {
  SwitchingSelfUi(data);
  SetTradeInfo(data);
  _tradeItems->SetApply(data.isApprovalPending);
  // Without a trade the old icons and the remembered ids both stay, so they still agree at the
  // next fill.
  if (!data.tradeInfo) return;
  // An icon is loaded only when its item differs from the last one set. The remembered ids start
  // at -1, so a first record with item 5 loads it and a next record with item 5 skips the load.
  if (data.tradeInfo->receiveItemId != _nowReceiveItemId) {
    _nowReceiveItemId = data.tradeInfo->receiveItemId;
    GuildUtil::SetIconUnitRoom(_receiveItem, _nowReceiveItemId);
  }
  if (data.tradeInfo->giveItemId != _nowGiveItemId) {
    _nowGiveItemId = data.tradeInfo->giveItemId;
    GuildUtil::SetIconUnitRoom(_giveItem, _nowGiveItemId);
  }
}

// A pending application brings up approve and reject, and takes cancel off an own trade. For
// example, isSelf false, isOffer true and isApprovalPending false leave cancel as the one active
// action button.
void GuildTradeCell::SwitchingSelfUi(const Data& data) {
  const bool isPending = data.isApprovalPending;
  const bool isOwn = data.isSelf && !isPending;
  const bool isOthersOpen = !data.isSelf && !data.isOffer;
  _tradeButton->SetActive(isOthersOpen);
  // One button serves both withdrawals, of an own trade and of an application; OnClickCancel tells
  // them apart by isSelf.
  _canselButton->SetActive(isOwn || (!data.isSelf && data.isOffer));
  _approveButton->SetActive(isPending);
  _rejectionButton->SetActive(isPending);
  _tradeButtonDisable->SetActive(!data.isTradeEnable);
  _headerLabel->SetType(data.isSelf);
}

void GuildTradeCell::SetTradeInfo(const Data& data) {
  const auto nickName = [](const Row<UserModel>& user) { return user ? user->nickName : ""; };
  // Pending is tested before isSelf because a record can carry both; the header then names the
  // applicant instead of calling the row the player's own.
  if (data.isApprovalPending) {
    _headerLabel->SetText(
        Format(ApplyFormat, nickName(data.offerInfo ? data.offerInfo->userInfo : nullptr)));
  } else if (data.isSelf) {
    _headerLabel->SetText(RequestText);
  } else {
    _headerLabel->SetText(
        Format(NameFormat, nickName(data.tradeInfo ? data.tradeInfo->userInfo : nullptr)));
  }
  _headerLabel->SetTimeLeft(data.limitTime);
}

// Takes a pointer to a member so that one helper serves every action of the record. The record is
// read when the returned function runs, not when it is made, so the index is that of the record
// held then. An empty cell or an unset action does nothing.
std::function<void()> GuildTradeCell::Report(std::function<void(int)> Data::* action) {
  return Bind(this, [this, action] {
    if (!HasItem()) return;
    const Data& data = item();
    if (data.*action) (data.*action)(data.index);
  });
}

Task<> GuildTradeCell::OnClickTrade() {
  if (!HasItem()) co_return;
  // A copy, because the code resumes after the popup has loaded and the cell may hold another
  // record by then.
  const Data data = item();
  // The trade button stays active when trading is not possible, so the click is answered here with
  // the reason and no popup opens.
  if (!data.isTradeEnable) {
    AppliTooltipManager::instance->ShowPopTooltip(NotOwnedText, true,
                                                  AppliEnum::FontColorType::black);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeApplyConfirmPopup>(
      GuildTradeApplyConfirmPopup::kPrefab);
  if (!popup) co_return;
  // Report's function takes no arguments; the lambda below drops the returned posts to fit the
  // popup's callback type.
  const auto report = Report(&Data::onSuccessTrade);
  popup->Initialize(data.tradeId, data.tradeInfo->receiveItemId, data.tradeInfo->giveItemId,
                    [report](Rows<GuildBbsTradeModel>) { report(); });
}

Task<> GuildTradeCell::OnClickCancel() {
  if (!HasItem()) co_return;
  const Data data = item();
  // An own trade is withdrawn by its trade id; an application to someone else's trade is withdrawn
  // by the offer's id, which is why only that path needs offerInfo.
  if (data.isSelf) {
    const auto popup = co_await AppliUiPopupManager::Show<GuildTradeExecCancelConfirmPopup>(
        GuildTradeExecCancelConfirmPopup::kPrefab);
    if (!popup) co_return;
    popup->Initialize(data.tradeId, data.tradeInfo->receiveItemId, data.tradeInfo->giveItemId,
                      Report(&Data::onSuccessExecCancel));
    co_return;
  }
  if (!data.offerInfo) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeApplyCancelConfirmPopup>(
      GuildTradeApplyCancelConfirmPopup::kPrefab);
  if (!popup) co_return;
  const auto report = Report(&Data::onSuccessOfferCancel);
  popup->Initialize(data.offerInfo->id, data.tradeInfo->receiveItemId, data.tradeInfo->giveItemId,
                    [report](Rows<GuildTradeModel>) { report(); });
}

// Gives 0 at each step that finds nothing: no user, no profile cards, or a first card absent from
// the master table. Later cards are not tried, so cards of members 3 and 7 give 3.
int GuildTradeCell::FirstMemberId(const Row<UserModel>& user) {
  if (!user) return 0;
  const auto cards = UserUtil::GetUserProfileCards(user->profileCards);
  if (cards.empty()) return 0;
  const auto card = MasterDataAccessor::card.Find(cards[0].cardId);
  return card ? card->memberId : 0;
}

Task<> GuildTradeCell::OnClickApprove() {
  if (!HasItem()) co_return;
  const Data data = item();
  if (!data.offerInfo) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeApproveConfirmPopup>(
      GuildTradeApproveConfirmPopup::kPrefab);
  if (!popup) co_return;
  // The approving side owns the trade, so self comes from the trade's user and other from the
  // offer's. The items keep the trade's own receive and give order; the popup assigns them to the
  // two sides.
  popup->Initialize({.selfMemberId = FirstMemberId(data.tradeInfo->userInfo),
                     .otherMemberId = FirstMemberId(data.offerInfo->userInfo),
                     .guildTradeOfferId = data.offerInfo->id,
                     .receiveItemId = data.tradeInfo->receiveItemId,
                     .giveItemId = data.tradeInfo->giveItemId,
                     .onSuccess = Report(&Data::onSuccessApprove)});
}

Task<> GuildTradeCell::OnClickRejection() {
  if (!HasItem()) co_return;
  const Data data = item();
  // The decision is addressed to the application by the offer's id, so a record without an offer
  // opens nothing.
  if (!data.offerInfo) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeRejectionConfirmPopup>(
      GuildTradeRejectionConfirmPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(data.offerInfo->id, data.tradeInfo->receiveItemId, data.tradeInfo->giveItemId,
                    Report(&Data::onSuccessRejection));
}

}  // namespace ostrel
