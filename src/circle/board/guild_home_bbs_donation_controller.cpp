/*
 * Turns pages of donation posts into rows and serves those rows to a recycling list. A page goes
 * from UpdateBbsMessages through SetBbsData to SetBbsDonations, which gives MergePage a builder
 * for a single row. RemoveLoadingRow takes the same path with an empty page. The list asks for the
 * count, the height and the cell by index, and the three answers come from _bbsCellViewData, so
 * they agree only while the list is told of changes to it. Each row built here carries callbacks
 * to this controller for a finished gift and for the detail button.
 */
#include "circle/board/guild_home_bbs_donation_controller.h"

#include <algorithm>

#include "circle/donation/guild_donation_popups.h"
#include "circle/facade/guild_scenes.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "data/stores/item_stores.h"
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

OSTREL_REGISTER(GuildHomeBbsDonationController, _donationLoadingCellPrefab,
                _donationOtherCellPrefab, _donationOtherNoIconCellPrefab, _donationSelfCellPrefab,
                _donationSelfNoIconCellPrefab, _donationSystemCellPrefab);

namespace {

using CellType = AppliEnum::GuildBbsDonationCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

constexpr int kLoading = static_cast<int>(CellType::LOADING);

}  // namespace

void GuildHomeBbsDonationController::InsertLoadingRow() {
  ShowLoadingRow(_bbsCellViewData, kLoading);
}

void GuildHomeBbsDonationController::RemoveLoadingRow() {
  // The held page is emptied first; otherwise the pass through SetBbsData would offer the posts of
  // the last request for merging again.
  _guildBbsDonations = {};
  SetBbsData(SelectType::OLD_RANGE, false);
}

// A failed request or a missing answer becomes an empty page and still goes through TakePage and
// SetBbsData. No wait lies between storing the page and merging it, so a second request cannot
// swap the page in that gap. The merge uses the select type that TakePage returns, not the one
// that was asked for.
Task<> GuildHomeBbsDonationController::UpdateBbsMessages(SelectType selectType, bool isScrollTop) {
  const auto request = PageRequest<GuildBbsDonationsRequest>(selectType);
  const auto answer = co_await request->Post();
  // Only the page that this request brought counts: another one may have come meanwhile.
  _guildBbsDonations =
      request->ok && answer ? answer->guild_bbs_donation : decltype(_guildBbsDonations){};
  SetBbsData(TakePage(request->ok, request->GetResultCommon(), selectType), isScrollTop);
}

void GuildHomeBbsDonationController::SetBbsData(SelectType selectType, bool isScrollTop) {
  // The merge is passed as a function, so SetPageRows decides when the rows change in relation to
  // its work on the loading row and the scroll position.
  SetPageRows(_bbsCellViewData, _guildBbsDonations, selectType, isScrollTop, kLoading,
              CellHeight(&_donationLoadingCellPrefab),
              [this, selectType] { return SetBbsDonations(selectType); });
}

bool GuildHomeBbsDonationController::SetBbsDonations(SelectType selectType) {
  const std::string me = MyPlayerId();
  // The builder captures locals by reference, so it is good only for the length of this call.
  return MergePage(
      _bbsCellViewData, _guildBbsDonations, selectType,
      [&](const Row<GuildBbsDonationModel>& post) {
        auto row = std::make_shared<GuildHomeBbsDonationCellViewData>();
        row->age = AgeOfNewRow();
        const bool isRequest = post->bbsType == static_cast<int>(AppliEnum::GuildBbsType::DONATION);
        // The kind of post is tested before its writer: a post that is no donation request is a
        // SYSTEM row even when its playerId is the player's own.
        row->cellType = static_cast<int>(!isRequest             ? CellType::SYSTEM
                                         : post->playerId == me ? CellType::SELF
                                                                : CellType::OTHER);
        row->guildBbsDonation = post;
        const auto note = MasterDataAccessor::guildBbsMessage.Find(post->descMessageId);
        // A message id without a master entry leaves the text empty, but the row is still made.
        row->systemMessage = note ? note->message : std::string();
        // A post can come without a donation; its row then has no item and no limit text, and
        // counts as neither closed nor over.
        if (const auto& donation = post->guildDonation) {
          row->recieveItem = MasterDataAccessor::item.Find(donation->itemId);
          row->isClose = donation->status != 1;
          row->isLimitEnd = AppliDateTimeUtil::IsOver(donation->limitAt);
          // The remaining time takes the place of {0}: a text of 3時間 gives あと3時間. It is fixed
          // here, when the row is built.
          row->limitTime =
              Format(LimitTimeFormat,
                     AppliDateTimeUtil::RemainingTimeStr(
                         AppliDateTimeUtil::StringToDateTime(donation->limitAt), "", 3650));
        }
        row->isLeave = false;
        row->onSuccessDonation = Bind(this, &GuildHomeBbsDonationController::OnSuccessDonation);
        row->onSuccessDetail = Bind(this, &GuildHomeBbsDonationController::OnSuccessDetail);
        return row;
      });
}

void GuildHomeBbsDonationController::OnSuccessDonation(Rows<GuildDonationOfferModel> donationOffers,
                                                       Rows<GuildModel> guildInfo) {
  // Several posts can speak of one request, and a gift may also reach requests that the board
  // does not show: every row of each offer's request is renewed, and the others are passed over.
  for (const auto& offer : donationOffers) {
    for (const auto& held : _bbsCellViewData) {
      if (held->guildBbsDonation &&
          held->guildBbsDonation->guildDonationId == offer->guildDonationId)
        held->guildBbsDonation->guildDonation = nullptr;
    }
  }
  _scroller->RefreshActiveCellViews();
  // The gift may have raised the circle's level, which the home page shows whatever the board
  // holds.
  if (!guildInfo.empty() && _onGuildInfoUpdate) _onGuildInfoUpdate(guildInfo.front());
}

void GuildHomeBbsDonationController::OnSuccessDetail() {
  GuildUtil::ChangeSceneToDonation(false);
}

// --- The list's source ---

const AssetPtr<Template>* GuildHomeBbsDonationController::TemplateOf(
    const GuildHomeBbsDonationCellViewData& row) const {
  // Only the OTHER and SELF rows come in two forms; SYSTEM and LOADING have one template whatever
  // this flag says.
  const bool full = !row.isContiguous;
  switch (static_cast<CellType>(row.cellType)) {
    case CellType::OTHER:
      return full ? &_donationOtherCellPrefab : &_donationOtherNoIconCellPrefab;
    case CellType::SELF:
      return full ? &_donationSelfCellPrefab : &_donationSelfNoIconCellPrefab;
    case CellType::SYSTEM:
      return &_donationSystemCellPrefab;
    case CellType::LOADING:
      return &_donationLoadingCellPrefab;
  }
  // A kind that the board does not know takes no room.
  return nullptr;
}

int GuildHomeBbsDonationController::GetNumberOfCells(RecyclingList&) {
  return static_cast<int>(_bbsCellViewData.size());
}

float GuildHomeBbsDonationController::GetCellViewSize(RecyclingList&, int dataIndex) {
  // Measured by template, not by cell, so the list can place rows that no cell draws yet. The
  // index is not checked and has to lie below GetNumberOfCells.
  return CellHeight(TemplateOf(*_bbsCellViewData[dataIndex]));
}

Ref<ScrollCell> GuildHomeBbsDonationController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                            int) {
  const auto& row = _bbsCellViewData[dataIndex];
  // The list needs a cell even for a row of unknown kind, so the loading template stands in, while
  // GetCellViewSize goes on measuring that row without a template.
  const auto* prefab = TemplateOf(*row);
  const auto cell =
      scroller.GetCellView<GuildHomeBbsDonationCell>(prefab ? *prefab : _donationLoadingCellPrefab);
  cell->SetData(row);
  return cell;
}

}  // namespace ostrel
