/*
 * Keeps the rows of the message tab, serves them to the recycling list and runs the delete mode. A
 * page goes from UpdateBbsMessages through SetBbsData to SetBbsMessages, where MergePage calls a
 * builder for new rows. In delete mode a cell reports each click to CheckDelete, which keeps
 * _deleteCount in step with the isDelete marks; OnClickDeleteExec gathers the marked ids for the
 * popup, and OnSuccessDelete takes those rows out. Cells read the shared rows, so a change of
 * state is made in the rows first and then shown by a refresh or a reload of the list.
 */
#include "circle/board/guild_home_bbs_message_controller.h"

#include <algorithm>

#include "circle/board/guild_home_bbs_delete_confirm_popup.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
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

OSTREL_REGISTER(GuildHomeBbsMessageController, _messageOtherCellPrefab,
                _messageOtherNoIconCellPrefab, _messageSelfCellPrefab, _messageSelfNoIconCellPrefab,
                _stampOtherCellPrefab, _stampOtherNoIconCellPrefab, _stampSelfCellPrefab,
                _stampSelfNoIconCellPrefab, _systemRoleCellPrefab, _loadingCellPrefab,
                OnClickDeleteCancel, OnClickDeleteExec);

namespace {

using CellType = AppliEnum::GuildBbsMessageCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

}  // namespace

void GuildHomeBbsMessageController::SetFooters(bool isDeleteMode) {
  const auto membership = ServerData::userGuild->UserGuildInfo();
  const auto role = membership ? MasterDataAccessor::guildRole.Find(membership->roleId) : nullptr;
  // Settled before SetDeleteMode, which reads it to choose the rows that get a check. Without a
  // membership or a known role the player can mark only their own posts.
  _isDeletepost = role && role->isDeletePost == 1;
  // Set against the mode asked for, so that the footers are set whatever the mode was.
  _isDeleteMode = !isDeleteMode;
  SetDeleteMode(isDeleteMode);
}

void GuildHomeBbsMessageController::InsertLoadingRow() {
  ShowLoadingRow(_bbsCellViewData, static_cast<int>(CellType::LOADING));
}

void GuildHomeBbsMessageController::RemoveLoadingRow() {
  // Emptied so that this pass through SetBbsData has no posts of an earlier request to merge
  // again.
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

// The answer stays in a local until the waits are over. From storing it in _guildBbsMessages to
// merging it there is no further wait, so overlapping requests cannot mix their pages.
Task<> GuildHomeBbsMessageController::UpdateBbsMessages(SelectType selectType, bool isScrollTop) {
  const auto request = PageRequest<GuildBbsMessagesRequest>(selectType);
  const auto answer = co_await request->Post();
  // An older page is read in the frame that it comes in and merged in the next, so that paging
  // back through a long board never pays for both in one frame.
  if (selectType == SelectType::OLD_RANGE) co_await NextFrame(DestroyToken());
  // Only the page that this request brought counts: another one may have come meanwhile.
  _guildBbsMessages = request->ok && answer ? answer->guild_bbs : Rows<GuildBbsModel>{};
  // TakePage settles the select type for the merge, which need not be the one asked for. A failed
  // request comes this way too, with an empty page.
  SetBbsData(TakePage(request->ok, request->GetResultCommon(), selectType), isScrollTop);
}

void GuildHomeBbsMessageController::SetBbsData(SelectType selectType, bool isScrollTop) {
  SetPageRows(_bbsCellViewData, _guildBbsMessages, selectType, isScrollTop,
              static_cast<int>(CellType::LOADING), CellHeight(&_loadingCellPrefab),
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
        // The message id alone makes a system note, before bbsType is looked at.
        if (post->descMessageId != 0) {
          row->cellType = static_cast<int>(CellType::SYSTEM);
          const auto note = MasterDataAccessor::guildBbsMessage.Find(post->descMessageId);
          // The writer's name goes in for the mark: "{%s} joined" by Ann reads "Ann joined". A
          // note missing from the master data gives an empty text, not a missing row.
          row->systemMessage = note ? Replace(note->message, "{%s}", NickNameOf(*post)) : "";
        } else {
          const bool isOwn = post->playerId == me;
          const bool isStamp = post->bbsType == static_cast<int>(AppliEnum::GuildBbsType::STAMP);
          row->cellType = static_cast<int>(
              isStamp ? (isOwn ? CellType::STAMP_SELF : CellType::STAMP_OTHER)
                      : (isOwn ? CellType::MESSAGE_SELF : CellType::MESSAGE_OTHER));
          // Posts that arrive during delete mode get their check at once. Without the role's
          // right, another member's post stays without one. The mark itself starts off, so
          // _deleteCount needs no change.
          row->isDeleteMode = (_isDeletepost || isOwn) && _isDeleteMode;
        }
        return row;
      });
}

void GuildHomeBbsMessageController::SetDeleteMode(bool isDeleteMode) {
  // Asking for the current mode again must not wipe the marks, which the loop below does on every
  // real change.
  if (_isDeleteMode == isDeleteMode) return;
  _isDeleteMode = isDeleteMode;
  _footerMessageMode->SetActive(!isDeleteMode);
  _footerDeleteMode->SetActive(isDeleteMode);
  if (_bbsCellViewData.empty()) return;
  const std::string me = MyPlayerId();
  for (const auto& row : _bbsCellViewData) {
    // IsMemberRow comes first, as it rules out the loading row, which has no post to read. Other
    // members' rows are skipped without the right and keep the false they were built with.
    if (IsMemberRow(*row) && (_isDeletepost || row->guildBbsMessage->playerId == me)) {
      row->isDeleteMode = isDeleteMode;
    }
    // Marks go on entering and on leaving the mode alike, to match the count of zero set below.
    row->isDelete = false;
  }
  _deleteCount = 0;
  SetDeleteEnable(false);
  _scroller->RefreshActiveCellViews();
}

// The callback is the consent: the cell turns its mark only when it is called. With 999 marks one
// more is accepted and makes 1000; the next try shows the tooltip and returns without the
// callback, so neither mark nor count moves.
void GuildHomeBbsMessageController::CheckDelete(bool isDelete, std::function<void()> callback) {
  if (isDelete) {
    if (_deleteCount >= MaxDeleteCount) {
      AppliTooltipManager::instance->ShowPopTooltip(MaxDeleteMessage, true,
                                                    AppliEnum::FontColorType::black);
      return;
    }
    ++_deleteCount;
  } else {
    // Held at zero, so that a surplus removal cannot make the next mark count as none.
    _deleteCount = std::max(0, _deleteCount - 1);
  }
  SetDeleteEnable(_deleteCount > 0);
  if (callback) callback();
}

void GuildHomeBbsMessageController::OnClickDeleteCancel() {
  SetDeleteMode(false);
}

Task<> GuildHomeBbsMessageController::OnClickDeleteExec() {
  // The button may be pressed with nothing marked; no popup opens then.
  if (!IsDeleteEnable()) co_return;
  std::vector<std::string> ids;
  // Read from the marks themselves, not from the count, and in the order of the list.
  for (const auto& row : _bbsCellViewData) {
    if (row->isDelete && row->guildBbsMessage) ids.push_back(row->guildBbsMessage->id);
  }
  co_await AppliUiPopupManager::Show<GuildHomeBbsDeleteConfirmPopup>(
      GuildHomeBbsDeleteConfirmPopup::kPrefab, [this, ids](GuildHomeBbsDeleteConfirmPopup& popup) {
        // The same list goes to the popup and to OnSuccessDelete, so the rows removed are those
        // that were put to the player, whatever is marked later.
        popup.Initialize(ids, Bind(this, [this, ids] { OnSuccessDelete(ids); }));
      });
}

void GuildHomeBbsMessageController::OnSuccessDelete(std::vector<std::string> deleteIds) {
  // Matched by id, not by position, since pages may have come in while the popup was open. The
  // loading row has no post and stays.
  std::erase_if(_bbsCellViewData, [&](const auto& row) {
    return row->guildBbsMessage &&
           std::ranges::find(deleteIds, row->guildBbsMessage->id) != deleteIds.end();
  });
  // The ids leave together with their rows, to keep _heldIds in step with the list.
  for (const auto& id : deleteIds) _heldIds.erase(id);
  _deleteCount = 0;
  SetDeleteEnable(false);
  // Taking out the first post of a run leaves the next one without name and icon: of two posts by
  // one member, deleting the upper makes the lower the head. This has to come before the reload,
  // because isNoIcon decides the template and the height.
  RegroupRuns(_bbsCellViewData);
  // Read before the reload, which starts from 0. The list may now be shorter, so the old place is
  // cut to the new end: an offset of 900 with a maximum of 700 becomes 700.
  const float offset = _scroller->Offset();
  _scroller->ReloadData(0);
  _scroller->SetOffset(std::min(offset, _scroller->MaxOffset()));
  AppliTooltipManager::instance->ShowPopTooltip(BbsDeleteMessage, true,
                                                AppliEnum::FontColorType::black);
}

// --- The list's source ---

const AssetPtr<Template>* GuildHomeBbsMessageController::TemplateOf(
    const GuildHomeBbsCellViewData& row) const {
  // Matters only for the four member kinds; notes and the loading row have a single template.
  const bool full = !row.isNoIcon;
  switch (static_cast<CellType>(row.cellType)) {
    case CellType::MESSAGE_OTHER:
      return full ? &_messageOtherCellPrefab : &_messageOtherNoIconCellPrefab;
    case CellType::MESSAGE_SELF:
      return full ? &_messageSelfCellPrefab : &_messageSelfNoIconCellPrefab;
    case CellType::STAMP_OTHER:
      return full ? &_stampOtherCellPrefab : &_stampOtherNoIconCellPrefab;
    case CellType::STAMP_SELF:
      return full ? &_stampSelfCellPrefab : &_stampSelfNoIconCellPrefab;
    case CellType::SYSTEM:
      return &_systemRoleCellPrefab;
    case CellType::LOADING:
      return &_loadingCellPrefab;
  }
  // A kind that the board does not know takes no room.
  return nullptr;
}

int GuildHomeBbsMessageController::GetNumberOfCells(RecyclingList&) {
  return static_cast<int>(_bbsCellViewData.size());
}

float GuildHomeBbsMessageController::GetCellViewSize(RecyclingList&, int dataIndex) {
  // The same choice of template as in GetCellView, so a known row gets the height of the cell that
  // will draw it.
  return CellHeight(TemplateOf(*_bbsCellViewData[dataIndex]));
}

Ref<ScrollCell> GuildHomeBbsMessageController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                           int) {
  const auto& row = _bbsCellViewData[dataIndex];
  const auto* known = TemplateOf(*row);
  // A cell has to be returned for every index, so a row of unknown kind borrows the loading
  // template.
  const auto& prefab = known ? *known : _loadingCellPrefab;
  // Of the free cells, one that shows the poster's face already is taken first.
  const bool hasFace = IsMemberRow(*row) && !row->isNoIcon;
  // SetPoster skips loading the icon when the cell's face equals the row's, which is what this
  // choice saves. FaceOf reads the post, so it is called only for member rows.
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
