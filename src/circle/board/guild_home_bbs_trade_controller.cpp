/*
 * Turns pages of trade posts into rows and serves them to the recycling list. UpdateBbsMessages
 * stores a page in _guildBbsTrades, and SetBbsData has it merged into _bbsCellViewData through
 * SetBbsTrades, which makes one row per post. The list then asks for the number of rows, their
 * heights and their cells. After an offer or a withdrawal the success callbacks edit the held rows
 * in place and refresh the visible cells, without another request.
 */
#include "circle/board/guild_home_bbs_trade_controller.h"

#include <algorithm>

#include "circle/facade/guild_scenes.h"
#include "circle/trade/guild_trade_confirm_popups.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/guild_lists.h"
#include "data/rules/user_util.h"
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

OSTREL_REGISTER(GuildHomeBbsTradeController, _tradeOtherCellPrefab, _tradeOtherNoIconCellPrefab,
                _tradeSelfCellPrefab, _tradeSelfNoIconCellPrefab, _tradeSystemCellPrefab,
                _tradeSystemDetailCellPrefab, _tradeLoadingCellPrefab);

namespace {

using CellType = AppliEnum::GuildBbsTradeCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

constexpr int kLoading = static_cast<int>(CellType::LOADING);

}  // namespace

void GuildHomeBbsTradeController::InsertLoadingRow() {
  ShowLoadingRow(_bbsCellViewData, kLoading);
}

void GuildHomeBbsTradeController::RemoveLoadingRow() {
  // The page is emptied first so that the shared path below finds no posts to merge. With the last
  // page still in place it would be handed over a second time.
  _guildBbsTrades = {};
  SetBbsData(SelectType::OLD_RANGE, false);
}

Task<> GuildHomeBbsTradeController::UpdateBbsMessages(SelectType selectType, bool isScrollTop) {
  const auto request = PageRequest<GuildBbsTradesRequest>(selectType);
  const auto answer = co_await request->Post();
  // Only the page that this request brought counts: another one may have come meanwhile.
  _guildBbsTrades = request->ok && answer ? answer->guild_bbs_trade : decltype(_guildBbsTrades){};
  // The page must be stored before this call, because SetBbsData reads the field. A failed request
  // stores an empty page, so the posts of an earlier one are not merged again. The rows are placed
  // by the type that TakePage returns, which need not be the one requested.
  SetBbsData(TakePage(request->ok, request->GetResultCommon(), selectType), isScrollTop);
}

void GuildHomeBbsTradeController::SetBbsData(SelectType selectType, bool isScrollTop) {
  // The merge is passed as a callback, so SetPageRows decides when it runs in relation to its own
  // handling of the loading row and the scroll position.
  SetPageRows(_bbsCellViewData, _guildBbsTrades, selectType, isScrollTop, kLoading,
              CellHeight(&_tradeLoadingCellPrefab),
              [this, selectType] { return SetBbsTrades(selectType); });
}

bool GuildHomeBbsTradeController::SetBbsTrades(SelectType selectType) {
  // Read once for the whole page; the lambda compares each post's author with it.
  const std::string me = MyPlayerId();
  return MergePage(
      _bbsCellViewData, _guildBbsTrades, selectType, [&](const Row<GuildBbsTradeModel>& post) {
        auto row = std::make_shared<GuildHomeBbsTradeCellViewData>();
        row->age = AgeOfNewRow();
        row->bbsTrade = post;
        row->isSelf = post->playerId == me;
        // A TRADE post is SELF or OTHER by its author. Anything else is a note: one with
        // descMessageId 601 becomes SYSTEM_DETAIL, any other id SYSTEM.
        if (post->bbsType == static_cast<int>(AppliEnum::GuildBbsType::TRADE)) {
          row->cellType = static_cast<int>(row->isSelf ? CellType::SELF : CellType::OTHER);
        } else {
          row->cellType =
              static_cast<int>(post->descMessageId == TradeOfferMessageId ? CellType::SYSTEM_DETAIL
                                                                          : CellType::SYSTEM);
        }
        // An id that the master table does not have leaves the message empty instead of dropping
        // the row.
        const auto note = MasterDataAccessor::guildBbsMessage.Find(post->descMessageId);
        row->systemMessage = note ? note->message : std::string();
        if (const auto& trade = post->tradeInfo) {
          // Status 1 alone counts as open, so a status of 2, for example, marks the row closed. A
          // post without tradeInfo skips this block and keeps the defaults: not closed, not
          // expired and not tradable.
          row->isClose = trade->status != 1;
          row->isTradeEnable = GuildUtil::IsTradeExec(trade->receiveItemId);
          row->isLimitEnd = AppliDateTimeUtil::IsOver(trade->limitAt);
          row->limitTime = Format(
              LimitTimeFormat, AppliDateTimeUtil::RemainingTimeStr(
                                   AppliDateTimeUtil::StringToDateTime(trade->limitAt), "", 3650));
        }
        row->isLeave = false;
        // The row carries the callbacks, so the cell can report a result without knowing this
        // controller.
        row->onSuccessTrade = Bind(this, &GuildHomeBbsTradeController::OnSuccessTrade);
        row->onSuccessCancel = Bind(this, &GuildHomeBbsTradeController::OnSuccessCancel);
        row->onClickDetail = Bind(this, &GuildHomeBbsTradeController::OnSuccessDetail);
        row->onClickApplyDetail = Bind(this, &GuildHomeBbsTradeController::OnSuccessApplyDetail);
        return row;
      });
}

void GuildHomeBbsTradeController::RetestTradeEnable(const std::vector<int>& itemIds) {
  for (const auto& row : _bbsCellViewData) {
    // The kind is tested first because the loading row has no post to dereference. Own trades and
    // notes are skipped, as the player makes no offer on them.
    if (row->cellType != static_cast<int>(CellType::OTHER) || !row->bbsTrade->tradeInfo) continue;
    const int wanted = row->bbsTrade->tradeInfo->receiveItemId;
    // With itemIds {5}, each row that wants item 5 is tested again, and a row that wants item 7
    // keeps its flag.
    if (std::ranges::find(itemIds, wanted) != itemIds.end()) {
      row->isTradeEnable = GuildUtil::IsTradeExec(wanted);
    }
  }
}

void GuildHomeBbsTradeController::OnSuccessTrade(Rows<GuildBbsTradeModel> bbsTrades) {
  std::vector<int> wanted;
  for (const auto& returned : bbsTrades) {
    // Rows are matched by trade id, not post id. The loading row has no post and is passed over.
    const auto row = std::ranges::find_if(_bbsCellViewData, [&](const auto& held) {
      return held->bbsTrade && held->bbsTrade->guildTradeId == returned->guildTradeId;
    });
    if (row != _bbsCellViewData.end()) {
      (*row)->bbsTrade->tradeOfferApplying = returned->tradeOfferApplying;
    }
    // Collected even if no held row matched, because the player's stock of that item can matter to
    // other rows that want it.
    if (returned->tradeInfo) wanted.push_back(returned->tradeInfo->receiveItemId);
  }
  RetestTradeEnable(wanted);
  // Changing the shared rows draws nothing by itself; this makes the visible cells read them
  // again. It comes last so that they show both the offer and the new flags.
  _scroller->RefreshActiveCellViews();
}

// The answer holds trades rather than posts, so the trade's own id is compared with the post's
// guildTradeId. Clearing the offer brings the trade button back in place of the cancel button.
void GuildHomeBbsTradeController::OnSuccessCancel(Rows<GuildTradeModel> bbsTrades) {
  std::vector<int> wanted;
  for (const auto& trade : bbsTrades) {
    const auto row = std::ranges::find_if(_bbsCellViewData, [&](const auto& held) {
      return held->bbsTrade && held->bbsTrade->guildTradeId == trade->id;
    });
    if (row != _bbsCellViewData.end()) (*row)->bbsTrade->tradeOfferApplying = nullptr;
    wanted.push_back(trade->receiveItemId);
  }
  RetestTradeEnable(wanted);
  _scroller->RefreshActiveCellViews();
}

// The two detail clicks differ in the tab they open: this one goes to the requests,
// OnSuccessApplyDetail to those waiting for approval.
void GuildHomeBbsTradeController::OnSuccessDetail() {
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
}

void GuildHomeBbsTradeController::OnSuccessApplyDetail() {
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::APPROVAL_PENDING, false);
}

// --- The list's source ---

const AssetPtr<Template>* GuildHomeBbsTradeController::TemplateOf(
    const GuildHomeBbsTradeCellViewData& row) const {
  // Only member rows have a short form: an OTHER row that continues a run uses the template
  // without an icon, while a note looks the same either way.
  const bool full = !row.isContiguous;
  switch (static_cast<CellType>(row.cellType)) {
    case CellType::OTHER:
      return full ? &_tradeOtherCellPrefab : &_tradeOtherNoIconCellPrefab;
    case CellType::SELF:
      return full ? &_tradeSelfCellPrefab : &_tradeSelfNoIconCellPrefab;
    case CellType::SYSTEM:
      return &_tradeSystemCellPrefab;
    case CellType::SYSTEM_DETAIL:
      return &_tradeSystemDetailCellPrefab;
    case CellType::LOADING:
      return &_tradeLoadingCellPrefab;
  }
  // A kind that the board does not know takes no room.
  return nullptr;
}

int GuildHomeBbsTradeController::GetNumberOfCells(RecyclingList&) {
  return static_cast<int>(_bbsCellViewData.size());
}

float GuildHomeBbsTradeController::GetCellViewSize(RecyclingList&, int dataIndex) {
  // The height comes from the same TemplateOf choice as the cell, so the room kept for a row fits
  // what is drawn in it.
  return CellHeight(TemplateOf(*_bbsCellViewData[dataIndex]));
}

Ref<ScrollCell> GuildHomeBbsTradeController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                         int) {
  const auto& row = _bbsCellViewData[dataIndex];
  const auto* prefab = TemplateOf(*row);
  // The list needs a cell for every index, so an unknown kind borrows the loading template; the
  // cell's own switch then draws nothing into it.
  const auto cell =
      scroller.GetCellView<GuildHomeBbsTradeCell>(prefab ? *prefab : _tradeLoadingCellPrefab);
  cell->SetData(row);
  return cell;
}

}  // namespace ostrel
