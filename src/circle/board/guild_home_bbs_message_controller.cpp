#include "circle/board/guild_home_bbs_message_controller.h"

#include <algorithm>

#include "circle/facade/guild_util.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_stores.h"
#include "engine/core/wait.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsMessageCell, _userIcon, _emptyIcon, _userName, _leaveText, _message,
                _stampImage, _systemMessage, _deleteButton, _deleteSelected, _elapsedTime,
                OnClickDeleteCheck);
OSTREL_REGISTER(GuildHomeBbsMessageController, _messageOtherCellPrefab,
                _messageOtherNoIconCellPrefab, _messageSelfCellPrefab, _messageSelfNoIconCellPrefab,
                _stampOtherCellPrefab, _stampOtherNoIconCellPrefab, _stampSelfCellPrefab,
                _stampSelfNoIconCellPrefab, _systemRoleCellPrefab, _loadingCellPrefab,
                OnClickDeleteCancel, OnClickDeleteExec);

namespace {

using CellType = AppliEnum::GuildBbsMessageCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

bool IsMemberRow(const GuildHomeBbsCellViewData& row) {
  return row.cellType >= static_cast<int>(CellType::MESSAGE_OTHER) &&
         row.cellType <= static_cast<int>(CellType::STAMP_SELF);
}

std::string NickNameOf(const GuildBbsModel& post) {
  return post.userInfo ? post.userInfo->nickName : std::string();
}

}  // namespace

std::string BbsPostId(const GuildHomeBbsCellViewData& row) {
  return row.guildBbsMessage ? row.guildBbsMessage->id : std::string();
}

std::string BbsAuthorOf(const GuildHomeBbsCellViewData& row) {
  return IsMemberRow(row) ? row.guildBbsMessage->playerId : std::string();
}

// --- A row ---

std::string GuildHomeBbsMessageCell::StampName(const std::string& message) {
  const bool isId = !message.empty() && message.size() <= 9 &&
                    std::ranges::all_of(message, [](char c) { return c >= '0' && c <= '9'; });
  return isId ? message : std::string();
}

UserUtil::ProfileCard GuildHomeBbsMessageCell::FaceOf(const GuildBbsModel& post) {
  return UserUtil::GetUserProfileCards(post.userInfo ? post.userInfo->profileCards
                                                     : std::string())[0];
}

void GuildHomeBbsMessageCell::SetData(GuildHomeBbsCellViewDataPtr data) {
  _data = std::move(data);
  RefreshCellView();
}

void GuildHomeBbsMessageCell::RefreshCellView() {
  if (!_data) return;
  UpdateElapsedTime();
  UpdateMessageInfo();
}

void GuildHomeBbsMessageCell::UpdateElapsedTime() {
  UpdateRowAge(*_data, _data->guildBbsMessage ? &_data->guildBbsMessage->postedAt : nullptr);
}

void GuildHomeBbsMessageCell::UpdateMessageInfo() {
  switch (static_cast<CellType>(_data->cellType)) {
    case CellType::MESSAGE_OTHER:
    case CellType::MESSAGE_SELF:
      SetMessage();
      break;
    case CellType::STAMP_OTHER:
    case CellType::STAMP_SELF:
      SetStamp();
      break;
    case CellType::SYSTEM:
      SetSystemMessage();
      break;
    default:
      break;
  }
}

void GuildHomeBbsMessageCell::SetPoster() {
  if (_data->isNoIcon) return;
  const GuildBbsModel& post = *_data->guildBbsMessage;
  if (_userName) _userName->SetText(NickNameOf(post));
  if (_leaveText) _leaveText->SetActive(_data->isLeave);
  if (_userIcon) {
    const auto card = FaceOf(post);
    // A cell that comes back for another post of the same face keeps its picture.
    if (_shownCard == card) return;
    _shownCard = card;
    GuildUtil::SetUserIcon(_userIcon, _emptyIcon ? Ref<Node>(_emptyIcon) : Ref<Node>(), card.cardId,
                           card.exceed);
  }
}

void GuildHomeBbsMessageCell::SetMessage() {
  // Set as it was written: no tag in it styles anything.
  if (_message) _message->SetText(_data->guildBbsMessage->message);
  if (_elapsedTime) _elapsedTime->SetText(_data->elapsedTime);
  SetPoster();
  SetDeleteCheck();
}

void GuildHomeBbsMessageCell::SetStamp() {
  SetPoster();
  if (_elapsedTime) _elapsedTime->SetText(_data->elapsedTime);
  if (_stampImage) {
    const std::string name = StampName(_data->guildBbsMessage->message);
    _stampImage->SetActive(!name.empty());
    if (!name.empty()) {
      LoaderGuild::LoadImageStamp(name, _stampImage, true, _stampLoad.Renew({DestroyToken()}));
    }
  }
  SetDeleteCheck();
}

void GuildHomeBbsMessageCell::SetSystemMessage() {
  if (_systemMessage) _systemMessage->SetText(_data->systemMessage);
}

void GuildHomeBbsMessageCell::SetDeleteCheck() {
  if (_deleteButton) _deleteButton->SetActive(_data->isDeleteMode);
  if (_deleteSelected) _deleteSelected->SetActive(_data->isDelete);
}

void GuildHomeBbsMessageCell::OnClickDeleteCheck() {
  if (!_data || !_data->isDeleteMode || !_data->CheckDelete) return;
  const auto data = _data;
  _data->CheckDelete(!data->isDelete, Bind(this, [this, data] {
    data->isDelete = !data->isDelete;
    if (_data == data) SetDeleteCheck();
  }));
}

// --- The tab ---

void GuildHomeBbsMessageController::MeasureCells() {
  const auto measure = [this](const AssetPtr<Template>& prefab, float& height) {
    height = MeasureHeight(prefab);
  };
  measure(_messageOtherCellPrefab, _messageOtherCellHeight);
  measure(_messageOtherNoIconCellPrefab, _messageOtherNoIconCellHeight);
  measure(_messageSelfCellPrefab, _messageSelfCellHeight);
  measure(_messageSelfNoIconCellPrefab, _messageSelfNoIconCellHeight);
  measure(_stampOtherCellPrefab, _stampOtherCellHeight);
  measure(_stampOtherNoIconCellPrefab, _stampOtherNoIconCellHeight);
  measure(_stampSelfCellPrefab, _stampSelfCellHeight);
  measure(_stampSelfNoIconCellPrefab, _stampSelfNoIconCellHeight);
  measure(_systemRoleCellPrefab, _systemRoleCellHeight);
  measure(_loadingCellPrefab, _loadingCellHeight);
}

void GuildHomeBbsMessageController::SetFooters(bool isDeleteMode) {
  const auto membership = ServerData::userGuild->UserGuildInfo();
  const auto role = membership ? MasterDataAccessor::guildRole.Find(membership->roleId) : nullptr;
  _isDeletepost = role && role->isDeletePost == 1;
  // Set against the mode asked for, so that the footers are set whatever the mode was.
  _isDeleteMode = !isDeleteMode;
  SetDeleteMode(isDeleteMode);
}

void GuildHomeBbsMessageController::InsertLoadingRow() {
  ShowLoadingRow(_bbsCellViewData, static_cast<int>(CellType::LOADING));
}

void GuildHomeBbsMessageController::RemoveLoadingRow() {
  _guildBbsMessages = {};
  SetBbsData(SelectType::OLD_RANGE, false);
}

void GuildHomeBbsMessageController::OnClickDelete(SwitchingMessage) {
  SetDeleteMode(true);
}

void GuildHomeBbsMessageController::OnSuccessStamp(SwitchingMessage) {
  OnClickUpdate();
}

void GuildHomeBbsMessageController::OnSuccessEnter(SwitchingMessage) {
  UpdateBbsMessages(SelectType::LATEST_RANGE, true);
}

Task<> GuildHomeBbsMessageController::UpdateBbsMessages(SelectType selectType, bool isScrollTop) {
  const auto request = PageRequest<GuildBbsMessagesRequest>(selectType);
  const auto answer = co_await request->Post();
  // An older page is read in the frame that it comes in and merged in the next, so that paging
  // back through a long board never pays for both in one frame.
  if (selectType == SelectType::OLD_RANGE) co_await NextFrame(DestroyToken());
  // Only the page that this request brought counts: another one may have come meanwhile.
  _guildBbsMessages = request->ok && answer ? answer->guild_bbs : Rows<GuildBbsModel>{};
  SetBbsData(TakePage(request->ok, request->GetResultCommon(), selectType), isScrollTop);
}

void GuildHomeBbsMessageController::SetBbsData(SelectType selectType, bool isScrollTop) {
  SetPageRows(_bbsCellViewData, _guildBbsMessages, selectType, isScrollTop,
              static_cast<int>(CellType::LOADING), _loadingCellHeight,
              [this, selectType] { return SetBbsMessages(selectType); });
}

bool GuildHomeBbsMessageController::SetBbsMessages(SelectType selectType) {
  const std::string me = MyPlayerId();
  return MergePage(
      _bbsCellViewData, _guildBbsMessages, selectType, [&](const Row<GuildBbsModel>& post) {
        auto row = std::make_shared<GuildHomeBbsCellViewData>();
        row->age = AgeOfNewRow();
        row->guildBbsMessage = post;
        row->CheckDelete = Bind(this, &GuildHomeBbsMessageController::CheckDelete);
        if (post->descMessageId != 0) {
          row->cellType = static_cast<int>(CellType::SYSTEM);
          const auto note = MasterDataAccessor::guildBbsMessage.Find(post->descMessageId);
          row->systemMessage = note ? Replace(note->message, "{%s}", NickNameOf(*post)) : "";
        } else {
          const bool isOwn = post->playerId == me;
          const bool isStamp = post->bbsType == static_cast<int>(AppliEnum::GuildBbsType::STAMP);
          row->cellType = static_cast<int>(
              isStamp ? (isOwn ? CellType::STAMP_SELF : CellType::STAMP_OTHER)
                      : (isOwn ? CellType::MESSAGE_SELF : CellType::MESSAGE_OTHER));
          row->isDeleteMode = (_isDeletepost || isOwn) && _isDeleteMode;
        }
        return row;
      });
}

void GuildHomeBbsMessageController::SetDeleteMode(bool isDeleteMode) {
  if (_isDeleteMode == isDeleteMode) return;
  _isDeleteMode = isDeleteMode;
  _footerMessageMode->SetActive(!isDeleteMode);
  _footerDeleteMode->SetActive(isDeleteMode);
  if (_bbsCellViewData.empty()) return;
  const std::string me = MyPlayerId();
  for (const auto& row : _bbsCellViewData) {
    if (IsMemberRow(*row) && (_isDeletepost || row->guildBbsMessage->playerId == me)) {
      row->isDeleteMode = isDeleteMode;
    }
    row->isDelete = false;
  }
  _deleteCount = 0;
  SetDeleteEnable(false);
  _scroller->RefreshActiveCellViews();
}

void GuildHomeBbsMessageController::CheckDelete(bool isDelete, std::function<void()> callback) {
  if (isDelete) {
    if (_deleteCount >= MaxDeleteCount) {
      AppliTooltipManager::instance->ShowPopTooltip(MaxDeleteMessage, true,
                                                    AppliEnum::FontColorType::black);
      return;
    }
    ++_deleteCount;
  } else {
    _deleteCount = std::max(0, _deleteCount - 1);
  }
  SetDeleteEnable(_deleteCount > 0);
  if (callback) callback();
}

void GuildHomeBbsMessageController::OnClickDeleteCancel() {
  SetDeleteMode(false);
}

Task<> GuildHomeBbsMessageController::OnClickDeleteExec() {
  if (!IsDeleteEnable()) co_return;
  std::vector<std::string> ids;
  for (const auto& row : _bbsCellViewData) {
    if (row->isDelete && row->guildBbsMessage) ids.push_back(row->guildBbsMessage->id);
  }
  co_await AppliUiPopupManager::Show<GuildHomeBbsDeleteConfirmPopup>(
      GuildHomeBbsDeleteConfirmPopup::kPrefab, [this, ids](GuildHomeBbsDeleteConfirmPopup& popup) {
        popup.Initialize(ids, Bind(this, [this, ids] { OnSuccessDelete(ids); }));
      });
}

void GuildHomeBbsMessageController::OnSuccessDelete(std::vector<std::string> deleteIds) {
  std::erase_if(_bbsCellViewData, [&](const auto& row) {
    return row->guildBbsMessage &&
           std::ranges::find(deleteIds, row->guildBbsMessage->id) != deleteIds.end();
  });
  for (const auto& id : deleteIds) _heldIds.erase(id);
  _deleteCount = 0;
  SetDeleteEnable(false);
  RegroupRuns(_bbsCellViewData);
  const float offset = _scroller->Offset();
  _scroller->ReloadData(0);
  _scroller->SetOffset(std::min(offset, _scroller->MaxOffset()));
  AppliTooltipManager::instance->ShowPopTooltip(BbsDeleteMessage, true,
                                                AppliEnum::FontColorType::black);
}

// --- The list's source ---

GuildHomeBbsMessageController::CellTemplate GuildHomeBbsMessageController::TemplateOf(
    const GuildHomeBbsCellViewData& row) const {
  const bool full = !row.isNoIcon;
  switch (static_cast<CellType>(row.cellType)) {
    case CellType::MESSAGE_OTHER:
      return full ? CellTemplate{&_messageOtherCellPrefab, _messageOtherCellHeight}
                  : CellTemplate{&_messageOtherNoIconCellPrefab, _messageOtherNoIconCellHeight};
    case CellType::MESSAGE_SELF:
      return full ? CellTemplate{&_messageSelfCellPrefab, _messageSelfCellHeight}
                  : CellTemplate{&_messageSelfNoIconCellPrefab, _messageSelfNoIconCellHeight};
    case CellType::STAMP_OTHER:
      return full ? CellTemplate{&_stampOtherCellPrefab, _stampOtherCellHeight}
                  : CellTemplate{&_stampOtherNoIconCellPrefab, _stampOtherNoIconCellHeight};
    case CellType::STAMP_SELF:
      return full ? CellTemplate{&_stampSelfCellPrefab, _stampSelfCellHeight}
                  : CellTemplate{&_stampSelfNoIconCellPrefab, _stampSelfNoIconCellHeight};
    case CellType::SYSTEM:
      return {&_systemRoleCellPrefab, _systemRoleCellHeight};
    case CellType::LOADING:
      return {&_loadingCellPrefab, _loadingCellHeight};
  }
  // A kind that the board does not know takes no room.
  return {&_loadingCellPrefab, 0};
}

int GuildHomeBbsMessageController::GetNumberOfCells(RecyclingList&) {
  return static_cast<int>(_bbsCellViewData.size());
}

float GuildHomeBbsMessageController::GetCellViewSize(RecyclingList&, int dataIndex) {
  return TemplateOf(*_bbsCellViewData[dataIndex]).height;
}

Ref<ScrollCell> GuildHomeBbsMessageController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                           int) {
  const auto& row = _bbsCellViewData[dataIndex];
  const auto& prefab = *TemplateOf(*row).prefab;
  // Of the free cells, one that shows the poster's face already is taken first.
  const bool hasFace = IsMemberRow(*row) && !row->isNoIcon;
  const auto cell =
      hasFace
          ? scroller.GetCellView<GuildHomeBbsMessageCell>(
                prefab, [face = GuildHomeBbsMessageCell::FaceOf(*row->guildBbsMessage)](
                            const GuildHomeBbsMessageCell& free) { return free.ShowsFace(face); })
          : scroller.GetCellView<GuildHomeBbsMessageCell>(prefab);
  cell->SetData(row);
  return cell;
}

}  // namespace ostrel
