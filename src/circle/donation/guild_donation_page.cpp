/*
 * Shows the circle's donation requests in a grid and starts both giving and asking. The
 * scheduler's task asks the server for the list and the limits; the page takes the rows, the gift
 * limit and the owned items from the ServerData stores and builds one record for each visible
 * request. A cell's button opens the offer popup, and a successful gift comes back through the
 * record's onSuccess to the page, which requests the list again and rebuilds the grid. Switching
 * between ALL and YOUR rebuilds it from the rows already held.
 */
#include "circle/donation/guild_donation_page.h"

#include "circle/common/guild_common_popups.h"
#include "circle/donation/guild_donation_popups.h"
#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/stores/guild_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildDonationCell, _labelOther, _labelSelf, _donationButton, _donationDisable,
                _labelText, _labelTimeLeft, _receiveItemIcon, _receiveItemName, _receiveItemCount,
                OnClickDonation);
OSTREL_REGISTER(GuildDonationPrefabsSceneController, _switchingButton, _gridView, _discriptionText,
                _limitCount, OnClickSwitching, OnClickRequest);

namespace {

constexpr char kLimitTimeFormat[] = "あと{0}";
// The colour of an exhausted count: the low six hexadecimal digits of the pink2 font colour.
constexpr char kExhaustedFormat[] = "<color=#{0}>{1}</color>";
constexpr char kExhaustedColour[] = "fa4bdf";

// The circle's requests, then the limits of the player's own.
class GuildDonationTask : public SceneTask<GuildDonationSceneContext> {
  // The second request starts when the first has finished. The page's OnCreate sends nothing and
  // reads the store, so it relies on this task for fresh rows.
  Task<> Run() override {
    co_await GuildUtil::DonationListRequest();
    co_await GuildUtil::DonationCheckLimitRequest();
  }
};

void Tooltip(const char* text) {
  AppliTooltipManager::instance->ShowPopTooltip(text, true, AppliEnum::FontColorType::black);
}

}  // namespace

void GuildDonationScheduler::Init() {
  AddTask<GuildDonationTask>();
}

void GuildDonationCell::Show(const Data& data) {
  _labelSelf->SetActive(data.isSelf);
  _labelOther->SetActive(!data.isSelf);
  _donationButton->SetActive(!data.isSelf);
  // Marks another member's request that the player cannot answer now; OnClickDonation holds the
  // texts that tell why.
  _donationDisable->SetActive(!data.isSelf && !data.isCanDonation);
  const auto& user = data.donationInfo ? data.donationInfo->userInfo : nullptr;
  _labelText->SetText(data.isSelf ? std::string(RequestText)
                                  : Format(NameFormat, user ? user->nickName : ""));
  _labelTimeLeft->SetText(data.limitTime);
  _receiveItemName->SetText(data.receiveItem ? data.receiveItem->name : "");
  _receiveItemCount->SetText(data.receiveItem ? data.receiveItem->donationNumber : 0);
  const int itemId = data.receiveItem ? data.receiveItem->id : 0;
  // The icon is set again only when the item differs from the one this cell last showed.
  // _nowItemId starts at -1, so even a first record without an item, whose id is 0, sets the icon
  // once.
  if (itemId != _nowItemId) {
    _nowItemId = itemId;
    GuildUtil::SetIconUnitItem(_receiveItemIcon, itemId, 0, false);
  }
}

Task<> GuildDonationCell::OnClickDonation() {
  if (!HasItem()) co_return;
  // A copy and not a reference, because the values are used after the co_await below, and the
  // grid's records may have been rebuilt by then.
  const Data data = item();
  if (!data.isCanDonation) {
    // A used-up limit is named before a lack of items. With 2 gifts left, 5 needed and 3 owned the
    // text is NotOwnedText; with 0 gifts left it is DonationLimit, whatever is owned.
    Tooltip(data.limitCount == 0 ? DonationLimit : NotOwnedText);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildDonationExecOfferComfirmPopup>(
      GuildDonationExecOfferComfirmPopup::kPrefab);
  if (!popup) co_return;
  const int index = data.index;
  const auto onSuccess = data.onSuccess;
  popup->Initialize(data.tradeId, data.receiveItem, data.haveCount, data.limitCount,
                    [index, onSuccess](Rows<GuildDonationOfferModel> offers, Rows<GuildModel>) {
                      if (onSuccess) onSuccess(index, std::move(offers));
                    });
}

Task<> GuildDonationPrefabsSceneController::OnCreate() {
  const auto store = ServerData::userGuildDonation.Get();
  _donations = store->Donations();
  _donationLimitReleaseAt = store->LimitReleaseAt();
  _donationLimitCount = store->LimitCount();
  _userItems = ServerData::userItem->All().ToVector();
  // Read once for the page; UpdateDonations renews the other figures but not this maximum.
  _maxDonationCount = ConstantMasterAccessor::GetIntValue(ConstantId::kGuildDonationLimit);
  _gridView->SetPrefabCellSize();
  SetSwitchButton();
  SetDonationList(true);
  co_return;
}

// Builds the grid from _donations, _userItems and _donationLimitCount without asking the server,
// so these must be current before the call.
void GuildDonationPrefabsSceneController::SetDonationList(bool isScrollTop) {
  _gridView->itemList.clear();
  const auto& user = ServerData::userInfo->user;
  const std::string selfPlayerId = user ? user->playerId : "";
  // AddTradeItem raises this by one for each row it adds. After the loop it is the number of
  // visible rows, and 0 turns on _discriptionText.
  int index = 0;
  for (const auto& donation : _donations) {
    const std::string limitTime = Format(
        kLimitTimeFormat, AppliDateTimeUtil::RemainingTimeStr(
                              AppliDateTimeUtil::StringToDateTime(donation->limitAt), "", 3650));
    AddTradeItem(index, selfPlayerId, donation, limitTime);
  }
  _gridView->RefreshView();
  _gridView->UpdateData();
  if (isScrollTop) _gridView->ScrollToTop();
  _discriptionText->SetActive(index == 0);
  // With a maximum of 10, 3 gifts left give 3/10; with 0 left the 0 is wrapped in the colour tag
  // and the /10 keeps its normal colour.
  const std::string count = _donationLimitCount <= 0
                                ? Format(kExhaustedFormat, kExhaustedColour, _donationLimitCount)
                                : std::to_string(_donationLimitCount);
  _limitCount->SetText(Format(DonationLimitFormat, count, _maxDonationCount));
}

void GuildDonationPrefabsSceneController::AddTradeItem(int& index, const std::string& selfPlayerId,
                                                       const Row<GuildDonationModel>& donation,
                                                       const std::string& limitTime) {
  const auto item = MasterDataAccessor::item.Find(donation->itemId);
  // A request for an item that the table lacks cannot be answered.
  if (!item) return;
  auto record = std::make_shared<GuildDonationCell::Data>();
  record->tradeId = donation->id;
  record->isSelf = donation->requestPlayerId == selfPlayerId;
  record->donationInfo = donation;
  record->receiveItem = item;
  // haveCount stays 0 when the player has no row for the item.
  for (const auto& owned : _userItems) {
    if (owned->itemId == donation->itemId) {
      record->haveCount = owned->number;
      break;
    }
  }
  record->limitCount = _donationLimitCount;
  record->limitTime = limitTime;
  // With 5 needed, owning 5 with 1 gift left gives true; owning 4, or having 0 gifts left, gives
  // false.
  record->isCanDonation = record->haveCount >= item->donationNumber && record->limitCount > 0;
  record->onSuccess = Bind(this, &GuildDonationPrefabsSceneController::OnSuccessDonation);
  // The filter comes before the index is taken, so indexes have no gaps and match the position in
  // itemList. If the first and third of three requests are the player's own, YOUR gives them 0 and
  // 1.
  if (_switchType == SwitchType::YOUR && !record->isSelf) return;
  record->index = index++;
  _gridView->itemList.push_back(std::move(record));
}

int GuildDonationPrefabsSceneController::RowCount() const {
  return static_cast<int>(_gridView->itemList.size());
}

void GuildDonationPrefabsSceneController::OnClickSwitching() {
  _switchType = _switchType == SwitchType::ALL ? SwitchType::YOUR : SwitchType::ALL;
  SetSwitchButton();
  SetDonationList(true);
}

void GuildDonationPrefabsSceneController::SetSwitchButton() {
  _switchingButton->SetCurrentValue(_switchType == SwitchType::YOUR ? "あなた" : "ALL");
}

Task<> GuildDonationPrefabsSceneController::OnClickRequest() {
  // Asks the store at the moment of the click and not the page's copy. An empty time means there
  // is no wait, and a time that has passed lets the choice of item open.
  const std::string releaseTime = ServerData::userGuildDonation->LimitReleaseAt();
  if (!releaseTime.empty() && !AppliDateTimeUtil::IsOver(releaseTime)) {
    const auto popup =
        co_await AppliUiPopupManager::Show<GuildCommonLimitPopup>(GuildCommonLimitPopup::kPrefab);
    if (popup) popup->Initialize(DonationLimitDescription, releaseTime);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildDonationSelectItemPopup>(
      GuildDonationSelectItemPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(ServerData::userItem->All().ToVector(), Bind(this, [this] {
                      _donationLimitReleaseAt = ServerData::userGuildDonation->LimitReleaseAt();
                      UpdateDonations();
                    }));
}

// The owned counts are read again, so that a gift just made greys what can no longer be given.
Task<> GuildDonationPrefabsSceneController::UpdateDonations() {
  // The request has to finish first, since the reads below take what the store then holds.
  // SetDonationList comes last because it works from the fields set here.
  co_await GuildUtil::DonationListRequest();
  const auto store = ServerData::userGuildDonation.Get();
  _donations = store->Donations();
  _donationLimitReleaseAt = store->LimitReleaseAt();
  _donationLimitCount = store->LimitCount();
  _userItems = ServerData::userItem->All().ToVector();
  SetDonationList(true);
}

// Both arguments are ignored: the whole list is loaded again instead of changing one row. The task
// is not awaited, so the caller does not wait for the new list.
void GuildDonationPrefabsSceneController::OnSuccessDonation(int, Rows<GuildDonationOfferModel>) {
  UpdateDonations();
}

}  // namespace ostrel
