/*
 * Fills a donation row's cell and opens the gift popup from it. Setting the data first renews the
 * row's age and then writes the texts, the open or ended state and the icons, according to the
 * kind of row. A tap on the donation button counts the player's stock, asks the server for the
 * gift limit and hands both to the popup, whose success goes back through the callback held in the
 * row. The two free functions give the board's paging a row's post and author.
 */
#include "circle/board/guild_home_bbs_donation_cell.h"

#include <algorithm>

#include "circle/donation/guild_donation_popups.h"
#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/user_info.h"
#include "engine/core/scoped.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/format.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsDonationCell, _userIcon, _emptyIcon, _userName, _leaveText,
                _systemMessage, _limitTime, _elapsedTime, _donationEnable, _donationDisable,
                _recieveItemIcon, _recieveItemName, _recieveItemCount, OnClickDonation,
                OnClickDetail);

namespace {

using CellType = AppliEnum::GuildBbsDonationCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

// The two kinds that must hold a post: BbsAuthorOf and UpdateDonationInfo read it without a null
// check once a row is one of these.
bool IsMemberRow(const GuildHomeBbsDonationCellViewData& row) {
  return row.cellType == static_cast<int>(CellType::OTHER) ||
         row.cellType == static_cast<int>(CellType::SELF);
}

}  // namespace

// Tests the post and not the kind of row, so a system row that holds a post has an id here though
// BbsAuthorOf gives it no author.
std::string BbsPostId(const GuildHomeBbsDonationCellViewData& row) {
  return row.guildBbsDonation ? row.guildBbsDonation->id : std::string();
}

std::string BbsAuthorOf(const GuildHomeBbsDonationCellViewData& row) {
  return IsMemberRow(row) ? row.guildBbsDonation->playerId : std::string();
}

void GuildHomeBbsDonationCell::SetData(GuildHomeBbsDonationCellViewDataPtr data) {
  _data = std::move(data);
  RefreshCellView();
}

void GuildHomeBbsDonationCell::RefreshCellView() {
  if (!_data) return;
  // Goes first because it rewrites `elapsedTime` in the row, which UpdateDonationInfo then copies
  // to the label.
  UpdateElapsedTime();
  UpdateDonationInfo();
}

void GuildHomeBbsDonationCell::UpdateElapsedTime() {
  // A row without a post passes null and gets no age text.
  UpdateRowAge(*_data, _data->guildBbsDonation ? &_data->guildBbsDonation->postedAt : nullptr);
}

Task<> GuildHomeBbsDonationCell::UpdateDonationInfo() {
  const auto data = _data;
  switch (static_cast<CellType>(data->cellType)) {
    case CellType::SYSTEM:
      if (_systemMessage) _systemMessage->SetText(data->systemMessage);
      co_return;
    case CellType::OTHER:
    case CellType::SELF:
      break;
    default:
      co_return;
  }
  // Only OTHER and SELF rows get past the switch, so the post is there to read.
  const GuildBbsDonationModel& post = *data->guildBbsDonation;
  // A contiguous row skips the name and the leave text here, and the user icon at the end.
  if (!data->isContiguous) {
    // Set as it was written: a name styles nothing.
    if (_userName) _userName->SetText(post.userInfo ? post.userInfo->nickName : std::string());
    if (_leaveText) _leaveText->SetActive(data->isLeave);
  }
  if (_limitTime) _limitTime->SetText(data->limitTime);
  if (_elapsedTime) _elapsedTime->SetText(data->elapsedTime);
  if (_systemMessage) _systemMessage->SetText(data->systemMessage);
  // Either flag is enough: an offer not closed but past its limit hides the time left and shows
  // the disabled part.
  const bool isEnded = data->isClose || data->isLimitEnd;
  if (_limitTime) _limitTime->SetActive(!isEnded);
  if (_donationEnable) _donationEnable->SetActive(!isEnded);
  if (_donationDisable) _donationDisable->SetActive(isEnded);
  if (data->recieveItem) {
    if (_recieveItemName) _recieveItemName->SetText(data->recieveItem->name);
    if (_recieveItemCount) _recieveItemCount->SetText(data->recieveItem->donationNumber);
  }
  if (_recieveItemIcon) {
    // Called without an item too, with id 0, so the icon is set for this row in either case.
    GuildUtil::SetIconUnitItem(_recieveItemIcon, data->recieveItem ? data->recieveItem->id : 0, 0,
                               false);
  }
  if (!data->isContiguous && _userIcon) {
    const auto card = UserUtil::GetUserProfileCards(post.userInfo ? post.userInfo->profileCards
                                                                  : std::string())[0];
    // The one wait of the method comes last, so the texts and the item are in place before the
    // user icon is loaded.
    co_await GuildUtil::SetUserIcon(_userIcon, _emptyIcon ? Ref<Node>(_emptyIcon) : Ref<Node>(),
                                    card.cardId, card.exceed);
  }
}

Task<> GuildHomeBbsDonationCell::OnClickDonation() {
  if (!_data || !_data->guildBbsDonation || _isOpening) co_return;
  // Holds the tapped row through the waits below, so the popup gets its donation and item even if
  // the cell is given another row meanwhile.
  const auto data = _data;
  const int itemId = data->recieveItem ? data->recieveItem->id : 0;
  int haveCount = 0;
  // The first entry with the item's id gives the count; it stays 0 when the player has none.
  for (const auto& owned : ServerData::userItem->All()) {
    if (owned->itemId == itemId) {
      haveCount = owned->number;
      break;
    }
  }
  // Only the donation page and a gift fill the count of gifts left today, so it is asked for here.
  {
    // Held for the length of the request, so further taps meanwhile return at the check above.
    const ScopedFlag opening(_isOpening);
    co_await GuildUtil::DonationCheckLimitRequest();
  }
  // Read after the request has come back, since a count taken before the wait could be out of
  // date.
  const int limitCount = ServerData::userGuildDonation->LimitCount();
  const auto popup = co_await AppliUiPopupManager::Show<GuildDonationExecOfferComfirmPopup>(
      GuildDonationExecOfferComfirmPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(
      data->guildBbsDonation->guildDonationId, data->recieveItem, haveCount, limitCount,
      Bind(this, [this](Rows<GuildDonationOfferModel> offers, Rows<GuildModel> guilds) {
        if (_data && _data->onSuccessDonation) {
          _data->onSuccessDonation(std::move(offers), std::move(guilds));
        }
      }));
}

void GuildHomeBbsDonationCell::OnClickDetail() {
  if (_data && _data->onSuccessDetail) _data->onSuccessDetail();
}

}  // namespace ostrel
