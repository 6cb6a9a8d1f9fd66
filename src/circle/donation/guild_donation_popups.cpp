/*
 * Runs two chains of popups, one for asking for an item and one for giving it. Asking goes from
 * the choice of item to a confirmation that sends the request; success calls back through both
 * windows, closing each, and reaches the page. Giving starts at the offer confirmation, which
 * sends the gift, keeps the parts of the answer in its fields, opens the reward window and then
 * reports to its caller. A rank-up view follows when the reward window's negative button is
 * pressed and the answer announced a new rank.
 */
#include "circle/donation/guild_donation_popups.h"

#include "circle/common/guild_common_activity.h"
#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/stores/guild_stores.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildDonationSelectItemCell, _itemIcon, _selected, OnClickItem);
OSTREL_REGISTER(GuildDonationSelectItemPopup, _receiveItemIconUnit, _receiveItemName,
                _receiveItemCount, _receiveItemDescription, _gridView);
OSTREL_REGISTER(GuildDonationExecComfirmPopup, _receiveItemIconUnit, _receiveItemName,
                _receiveItemDescription, _receiveItemCount);
OSTREL_REGISTER(GuildDonationExecOfferComfirmPopup, _giveItemIconUnit, _giveItemName,
                _giveItemDescription, _possessionInfoUnit, _remainingDescription);
OSTREL_REGISTER(GuildDonationRewardCell, _itemIcon, _itemName);
OSTREL_REGISTER(GuildDonationRewardPopup, _scrollRectView);

namespace {

void Tooltip(const char* text) {
  AppliTooltipManager::instance->ShowPopTooltip(text, true, AppliEnum::FontColorType::black);
}

}  // namespace

void GuildDonationSelectItemCell::Show(const Data& data) {
  // Comparing the id alone is enough: the count comes from the same master row, so one id has one
  // count within the list. The selection mark below changes without the item changing, so it stays
  // outside this check.
  if (data.masterId != _nowMasterId) {
    _nowMasterId = data.masterId;
    GuildUtil::SetIconUnitItem(_itemIcon, data.masterId, data.count, true);
  }
  _selected->SetActive(data.isSelect);
}

void GuildDonationSelectItemCell::OnClickItem() {
  if (!HasItem()) return;
  const Data& data = item();
  if (data.onSelect) data.onSelect(data.index);
}

void GuildDonationSelectItemPopup::Initialize(Rows<UserItemModel> userItems, Callback onSuccess) {
  _userItems = std::move(userItems);
  _onSuccess = std::move(onSuccess);
  // An item with a donationNumber of 0 cannot be asked for and is left out. Positions in this
  // filtered list are what _selectIndex refers to, not item ids.
  _itemMasters = MasterDataAccessor::item.All().Where(
      [](const DTOItem& item) { return item.donationNumber > 0; });
  // Both calls work from the fields set above. _selectIndex is 0 at first, so the first item is
  // marked and described before the player has clicked.
  SetItemList();
  SetSelectItemInfo();
}

void GuildDonationSelectItemPopup::SetItemList() {
  _gridView->SetPrefabCellSize();
  std::vector<GuildDonationSelectItemCell::Data> records;
  for (std::size_t i = 0; i < _itemMasters.size(); ++i) {
    auto& record = records.emplace_back();
    record.masterId = _itemMasters[i]->id;
    record.count = _itemMasters[i]->donationNumber;
    record.isSelect = static_cast<int>(i) == _selectIndex;
    record.onSelect = Bind(this, &GuildDonationSelectItemPopup::OnSelectItem);
  }
  _gridView->SetItems(std::move(records));
  _gridView->ScrollToTop();
}

void GuildDonationSelectItemPopup::SetSelectItemInfo() {
  // Also covers an empty item list, where index 0 is already out of range. _selectItem then stays
  // null, and the positive button does nothing.
  if (_selectIndex < 0 || _selectIndex >= std::ssize(_itemMasters)) return;
  _selectItem = _itemMasters[_selectIndex];
  GuildUtil::SetIconUnitItem(_receiveItemIconUnit, _selectItem->id, 0, false);
  _receiveItemName->SetText(_selectItem->name);
  // Stays 0 when the player owns none of the item and so has no row for it.
  int owned = 0;
  for (const auto& row : _userItems) {
    if (row->itemId == _selectItem->id) {
      owned = row->number;
      break;
    }
  }
  _receiveItemCount->SetText(owned);
  _receiveItemDescription->SetText(_selectItem->itemEffect);
}

void GuildDonationSelectItemPopup::OnSelectItem(int index) {
  // A click on the chosen item changes nothing, so a choice can be moved but not taken back.
  if (index == _selectIndex) return;
  _selectIndex = index;
  // Sets the mark on every record and not just the clicked one, which also clears the old choice.
  // Going from 0 to 2 makes record 0 false and record 2 true.
  for (int i = 0; i < _gridView->DataCount(); ++i) {
    _gridView->ItemAt<GuildDonationSelectItemCell::Data>(i).isSelect = i == _selectIndex;
  }
  // The cells draw isSelect from their records, so the view is refreshed after the marks are set.
  _gridView->RefreshView();
  SetSelectItemInfo();
}

Task<> GuildDonationSelectItemPopup::OnClickPositive() {
  if (!_selectItem) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildDonationExecComfirmPopup>(
      GuildDonationExecComfirmPopup::kPrefab);
  if (!popup) co_return;
  // Runs only after the server has accepted the request. If the confirmation is refused or
  // dismissed, this window stays open and the player can choose again. The caller is told before
  // the window closes.
  popup->Initialize(_selectItem, _selectItem->donationNumber, Bind(this, [this] {
                      CallIfSet(_onSuccess);
                      Close(true);
                    }));
}

void GuildDonationExecComfirmPopup::Initialize(DtoPtr<DTOItem> item, int count,
                                               Callback onSuccess) {
  // The fields are set before SetItemInfo, which draws from them.
  _item = std::move(item);
  _count = count;
  _onSuccess = std::move(onSuccess);
  SetItemInfo();
}

void GuildDonationExecComfirmPopup::SetItemInfo() {
  if (!_item) return;
  GuildUtil::SetIconUnitItem(_receiveItemIconUnit, _item->id, 0, false);
  _receiveItemName->SetText(_item->name);
  _receiveItemDescription->SetText(_item->itemEffect);
  _receiveItemCount->SetText(_count);
}

Task<std::shared_ptr<GuildDonationExecResponse>> GuildDonationExecComfirmPopup::ExecDonationRequest(
    int itemId) {
  // Sends the item's id alone. The count shown in the window is not part of the request.
  co_return co_await GuildUtil::PostChecked<GuildDonationExecRequest>({.itemId = itemId});
}

// A refused request (the wait after the last one among them) has told the player already, and
// closes without the success text and without calling back.
Task<> GuildDonationExecComfirmPopup::OnClickPositive() {
  // Without an item there is nothing to send, so the window closes without a request, a text or a
  // callback.
  if (!_item) co_return Close(false);
  if (!co_await ExecDonationRequest(_item->id)) co_return Close(true);
  Tooltip(PopupText);
  CallIfSet(_onSuccess);
  Close(true);
}

void GuildDonationExecOfferComfirmPopup::Initialize(std::string guildDonationId,
                                                    DtoPtr<DTOItem> item, int haveCount,
                                                    int limitCount, SuccessCallback onSuccess) {
  _guildDonationId = std::move(guildDonationId);
  _item = std::move(item);
  _haveCount = haveCount;
  _limitCount = limitCount;
  _onSuccess = std::move(onSuccess);
  // Must be set before SetItemInfo, which hands it to the possession display. Without an item it
  // is 0 and SetItemInfo draws nothing.
  _giveCount = _item ? _item->donationNumber : 0;
  SetItemInfo();
}

void GuildDonationExecOfferComfirmPopup::SetItemInfo() {
  if (!_item) return;
  GuildUtil::SetIconUnitItem(_giveItemIconUnit, _item->id, 0, false);
  _giveItemName->SetText(_item->name);
  _giveItemDescription->SetText(_item->itemEffect);
  // Takes the owned and the given count together; with 8 owned and a donationNumber of 5 it is
  // handed 8 and 5.
  GuildUtil::SetPossessionInfoUnit(*_possessionInfoUnit, RewardType::ITEM, _item->id, _haveCount,
                                   _giveCount);
  // Shows the gifts left before this one, as the caller passed them; nothing is subtracted here.
  _remainingDescription->SetText(Format(DescriptionFormat, _limitCount));
}

Task<std::shared_ptr<Rows<RewardModel>>>
GuildDonationExecOfferComfirmPopup::ExecOfferDonationRequest(std::string guildDonationId) {
  const auto answer = co_await GuildUtil::PostChecked<GuildDonationExecOfferRequest>(
      {.guildDonationId = std::move(guildDonationId)});
  // Clears the parts kept from an earlier answer, so that a refused gift leaves no old rewards or
  // rank-up behind.
  if (!answer) {
    _responseRewards.clear();
    _responseDonationOffers.clear();
    _guildInfo.clear();
    _isRankUp = false;
    co_return nullptr;
  }
  _responseRewards = answer->reward;
  _responseDonationOffers = answer->guild_donation_offer;
  _guildInfo = answer->guild;
  _isRankUp = answer->is_rank_up;
  // A pointer, so that an accepted gift without rewards, an empty list, differs from a refused
  // one, which is null.
  co_return std::make_shared<Rows<RewardModel>>(answer->reward);
}

Task<> GuildDonationExecOfferComfirmPopup::OnClickPositive() {
  const auto rewards = co_await ExecOfferDonationRequest(_guildDonationId);
  // A refused gift closes the window without the reward window and without calling back, so the
  // caller's list is not reloaded.
  if (!rewards) co_return Close(true);
  // Copied to a local because the lambda below runs on a later click, when this popup has been
  // closed. For the same reason it captures no this and calls a static method.
  const bool isRankUp = _isRankUp;
  const auto rewardPopup =
      co_await AppliUiPopupManager::Show<GuildDonationRewardPopup>(kRewardPrefab);
  if (rewardPopup) {
    rewardPopup->Initialize(_responseRewards, [isRankUp] {
      if (isRankUp) GuildDonationExecOfferComfirmPopup::PlayRankUpView();
    });
  }
  // Called whether or not the reward window could be shown, because the server has already taken
  // the gift.
  if (_onSuccess) _onSuccess(_responseDonationOffers, _guildInfo);
  Close(true);
}

Task<> GuildDonationExecOfferComfirmPopup::PlayRankUp() {
  co_await PlayRankUpView();
}

// The circle in the store already holds the level that the gift brought.
Task<> GuildDonationExecOfferComfirmPopup::PlayRankUpView() {
  auto context = std::make_shared<GuildCommonRankUpViewContext>();
  const auto circle = ServerData::userGuild->GuildInfo();
  // Falls back to level 0 when the store holds no circle.
  context->guildLevel = circle ? circle->levelId : 0;
  co_await OpenView<GuildCommonRankUpPrefabViewController>(
      GuildCommonRankUpPrefabViewController::kPrefab, context);
}

void GuildDonationRewardCell::Show(const Data& data) {
  // The name comes from the item table and the icon from the reward itself, so a reward that the
  // table lacks has a blank name but still gets its icon.
  _itemName->SetText(data.item ? data.item->name : "");
  if (!data.reward) return;
  _itemIcon->SetData({.rewardType = static_cast<RewardType>(data.reward->type),
                      .masterId = data.reward->masterId,
                      .count = data.reward->number});
}

void GuildDonationRewardPopup::Initialize(const Rows<RewardModel>& rewards,
                                          Callback onClickNegative) {
  // Set before the list is filled; for a gift this callback is what starts the rank-up view.
  SetCallbackNegative(std::move(onClickNegative));
  SetRewardList(rewards);
  AppliSoundManager::instance->PlaySe("se_get_3");
}

void GuildDonationRewardPopup::SetRewardList(const Rows<RewardModel>& rewards) {
  std::vector<GuildDonationRewardCell::Data> records;
  for (const auto& reward : rewards) {
    auto& record = records.emplace_back();
    record.reward = reward;
    // Null when the item table has no such id; the row is added all the same.
    record.item = MasterDataAccessor::item.Find(reward->masterId);
  }
  _scrollRectView->SetItems(std::move(records));
  _scrollRectView->ScrollToTop();
}

}  // namespace ostrel
