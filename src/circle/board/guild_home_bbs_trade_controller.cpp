#include "circle/board/guild_home_bbs_trade_controller.h"

#include <algorithm>

#include "circle/facade/guild_util.h"
#include "circle/trade/guild_trade_confirm_popups.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/user_stores.h"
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
OSTREL_REGISTER(GuildHomeBbsTradeController, _tradeOtherCellPrefab, _tradeOtherNoIconCellPrefab,
                _tradeSelfCellPrefab, _tradeSelfNoIconCellPrefab, _tradeSystemCellPrefab,
                _tradeSystemDetailCellPrefab, _tradeLoadingCellPrefab);

namespace {

using CellType = AppliEnum::GuildBbsTradeCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

constexpr int kLoading = static_cast<int>(CellType::LOADING);

bool IsMemberRow(const GuildHomeBbsTradeCellViewData& row) {
  return row.cellType == static_cast<int>(CellType::OTHER) ||
         row.cellType == static_cast<int>(CellType::SELF);
}

}  // namespace

std::string BbsPostId(const GuildHomeBbsTradeCellViewData& row) {
  return row.bbsTrade ? row.bbsTrade->id : std::string();
}

std::string BbsAuthorOf(const GuildHomeBbsTradeCellViewData& row) {
  return IsMemberRow(row) ? row.bbsTrade->playerId : std::string();
}

// --- A row ---

void GuildHomeBbsTradeCell::SetData(GuildHomeBbsTradeCellViewDataPtr data) {
  _data = std::move(data);
  RefreshCellView();
}

void GuildHomeBbsTradeCell::RefreshCellView() {
  if (!_data) return;
  UpdateElapsedTime();
  UpdateTradeInfo();
}

void GuildHomeBbsTradeCell::UpdateElapsedTime() {
  UpdateRowAge(*_data, _data->bbsTrade ? &_data->bbsTrade->postedAt : nullptr);
}

void GuildHomeBbsTradeCell::UpdateTradeInfo() {
  const GuildHomeBbsTradeCellViewData& data = *_data;
  switch (static_cast<CellType>(data.cellType)) {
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
  const bool isClosed = data.isClose || data.isLimitEnd;
  if (_limitTime) _limitTime->SetActive(!isClosed);
  if (_tradeEnable) _tradeEnable->SetActive(!isClosed);
  if (_tradeDisable) _tradeDisable->SetActive(isClosed);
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
    const auto card = UserUtil::GetUserProfileCards(post.userInfo ? post.userInfo->profileCards
                                                                  : std::string())[0];
    GuildUtil::SetUserIcon(_userIcon, _emptyIcon ? Ref<Node>(_emptyIcon) : Ref<Node>(), card.cardId,
                           card.exceed);
  }
}

Task<> GuildHomeBbsTradeCell::OnClickTrade() {
  if (!_data || !_data->bbsTrade || !_data->bbsTrade->tradeInfo) co_return;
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
  const auto offer = data->bbsTrade->tradeOfferApplying;
  if (!offer) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeApplyCancelConfirmPopup>(
      GuildTradeApplyCancelConfirmPopup::kPrefab);
  if (!popup) co_return;
  const GuildTradeModel& trade = *data->bbsTrade->tradeInfo;
  popup->Initialize(offer->id, trade.receiveItemId, trade.giveItemId, data->onSuccessCancel);
}

void GuildHomeBbsTradeCell::OnClickDetail() {
  if (_data && _data->onClickDetail) _data->onClickDetail();
}

void GuildHomeBbsTradeCell::OnClickApplyDetail() {
  if (_data && _data->onClickApplyDetail) _data->onClickApplyDetail();
}

// --- The tab ---

void GuildHomeBbsTradeController::MeasureCells() {
  _tradeOtherCellHeight = MeasureHeight(_tradeOtherCellPrefab);
  _tradeOtherNoIconCellHeight = MeasureHeight(_tradeOtherNoIconCellPrefab);
  _tradeSelfCellHeight = MeasureHeight(_tradeSelfCellPrefab);
  _tradeSelfNoIconCellHeight = MeasureHeight(_tradeSelfNoIconCellPrefab);
  _tradeSystemHeight = MeasureHeight(_tradeSystemCellPrefab);
  _tradeSystemDetailHeight = MeasureHeight(_tradeSystemDetailCellPrefab);
  _tradeLoadingCellHeight = MeasureHeight(_tradeLoadingCellPrefab);
}

void GuildHomeBbsTradeController::InsertLoadingRow() {
  ShowLoadingRow(_bbsCellViewData, kLoading);
}

void GuildHomeBbsTradeController::RemoveLoadingRow() {
  _guildBbsTrades = {};
  SetBbsData(SelectType::OLD_RANGE, false);
}

Task<> GuildHomeBbsTradeController::UpdateBbsMessages(SelectType selectType, bool isScrollTop) {
  const auto request = PageRequest<GuildBbsTradesRequest>(selectType);
  const auto answer = co_await request->Post();
  // Only the page that this request brought counts: another one may have come meanwhile.
  _guildBbsTrades = request->ok && answer ? answer->guild_bbs_trade : decltype(_guildBbsTrades){};
  SetBbsData(TakePage(request->ok, request->GetResultCommon(), selectType), isScrollTop);
}

void GuildHomeBbsTradeController::SetBbsData(SelectType selectType, bool isScrollTop) {
  SetPageRows(_bbsCellViewData, _guildBbsTrades, selectType, isScrollTop, kLoading,
              _tradeLoadingCellHeight, [this, selectType] { return SetBbsTrades(selectType); });
}

bool GuildHomeBbsTradeController::SetBbsTrades(SelectType selectType) {
  const std::string me = MyPlayerId();
  return MergePage(
      _bbsCellViewData, _guildBbsTrades, selectType, [&](const Row<GuildBbsTradeModel>& post) {
        auto row = std::make_shared<GuildHomeBbsTradeCellViewData>();
        row->age = AgeOfNewRow();
        row->bbsTrade = post;
        row->isSelf = post->playerId == me;
        if (post->bbsType == static_cast<int>(AppliEnum::GuildBbsType::TRADE)) {
          row->cellType = static_cast<int>(row->isSelf ? CellType::SELF : CellType::OTHER);
        } else {
          row->cellType =
              static_cast<int>(post->descMessageId == TradeOfferMessageId ? CellType::SYSTEM_DETAIL
                                                                          : CellType::SYSTEM);
        }
        const auto note = MasterDataAccessor::guildBbsMessage.Find(post->descMessageId);
        row->systemMessage = note ? note->message : std::string();
        if (const auto& trade = post->tradeInfo) {
          row->isClose = trade->status != 1;
          row->isTradeEnable = GuildUtil::IsTradeExec(trade->receiveItemId);
          row->isLimitEnd = AppliDateTimeUtil::IsOver(trade->limitAt);
          row->limitTime = Format(
              LimitTimeFormat, AppliDateTimeUtil::RemainingTimeStr(
                                   AppliDateTimeUtil::StringToDateTime(trade->limitAt), "", 3650));
        }
        row->isLeave = false;
        row->onSuccessTrade = Bind(this, &GuildHomeBbsTradeController::OnSuccessTrade);
        row->onSuccessCancel = Bind(this, &GuildHomeBbsTradeController::OnSuccessCancel);
        row->onClickDetail = Bind(this, &GuildHomeBbsTradeController::OnSuccessDetail);
        row->onClickApplyDetail = Bind(this, &GuildHomeBbsTradeController::OnSuccessApplyDetail);
        return row;
      });
}

void GuildHomeBbsTradeController::RetestTradeEnable(const std::vector<int>& itemIds) {
  for (const auto& row : _bbsCellViewData) {
    if (row->cellType != static_cast<int>(CellType::OTHER) || !row->bbsTrade->tradeInfo) continue;
    const int wanted = row->bbsTrade->tradeInfo->receiveItemId;
    if (std::ranges::find(itemIds, wanted) != itemIds.end()) {
      row->isTradeEnable = GuildUtil::IsTradeExec(wanted);
    }
  }
}

void GuildHomeBbsTradeController::OnSuccessTrade(Rows<GuildBbsTradeModel> bbsTrades) {
  std::vector<int> wanted;
  for (const auto& returned : bbsTrades) {
    const auto row = std::ranges::find_if(_bbsCellViewData, [&](const auto& held) {
      return held->bbsTrade && held->bbsTrade->guildTradeId == returned->guildTradeId;
    });
    if (row != _bbsCellViewData.end()) {
      (*row)->bbsTrade->tradeOfferApplying = returned->tradeOfferApplying;
    }
    if (returned->tradeInfo) wanted.push_back(returned->tradeInfo->receiveItemId);
  }
  RetestTradeEnable(wanted);
  _scroller->RefreshActiveCellViews();
}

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

void GuildHomeBbsTradeController::OnSuccessDetail() {
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
}

void GuildHomeBbsTradeController::OnSuccessApplyDetail() {
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::APPROVAL_PENDING, false);
}

// --- The list's source ---

GuildHomeBbsTradeController::CellTemplate GuildHomeBbsTradeController::TemplateOf(
    const GuildHomeBbsTradeCellViewData& row) const {
  const bool full = !row.isContiguous;
  switch (static_cast<CellType>(row.cellType)) {
    case CellType::OTHER:
      return full ? CellTemplate{&_tradeOtherCellPrefab, _tradeOtherCellHeight}
                  : CellTemplate{&_tradeOtherNoIconCellPrefab, _tradeOtherNoIconCellHeight};
    case CellType::SELF:
      return full ? CellTemplate{&_tradeSelfCellPrefab, _tradeSelfCellHeight}
                  : CellTemplate{&_tradeSelfNoIconCellPrefab, _tradeSelfNoIconCellHeight};
    case CellType::SYSTEM:
      return {&_tradeSystemCellPrefab, _tradeSystemHeight};
    case CellType::SYSTEM_DETAIL:
      return {&_tradeSystemDetailCellPrefab, _tradeSystemDetailHeight};
    case CellType::LOADING:
      return {&_tradeLoadingCellPrefab, _tradeLoadingCellHeight};
  }
  // A kind that the board does not know takes no room.
  return {&_tradeLoadingCellPrefab, 0};
}

int GuildHomeBbsTradeController::GetNumberOfCells(RecyclingList&) {
  return static_cast<int>(_bbsCellViewData.size());
}

float GuildHomeBbsTradeController::GetCellViewSize(RecyclingList&, int dataIndex) {
  return TemplateOf(*_bbsCellViewData[dataIndex]).height;
}

Ref<ScrollCell> GuildHomeBbsTradeController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                         int) {
  const auto& row = _bbsCellViewData[dataIndex];
  const auto cell = scroller.GetCellView<GuildHomeBbsTradeCell>(*TemplateOf(*row).prefab);
  cell->SetData(row);
  return cell;
}

}  // namespace ostrel
