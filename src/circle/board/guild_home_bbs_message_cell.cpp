/*
 * Draws one row of the message tab in a cell that the list uses again for other rows. SetData
 * swaps the row, and RefreshCellView brings its age up to date and then fills in words, stamp or
 * system note by cellType. The templates differ in their parts, so a part is tested before it is
 * used. Marks and modes live in the shared row; the cell itself remembers only the last face and
 * the stamp load. A click on the delete check asks the controller through CheckDelete, and the
 * mark changes only when the callback comes.
 */
#include "circle/board/guild_home_bbs_message_cell.h"

#include <algorithm>

#include "circle/board/guild_home_bbs_delete_confirm_popup.h"
#include "circle/facade/guild_icons.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/guild_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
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

namespace {

using CellType = AppliEnum::GuildBbsMessageCellType;
using SelectType = AppliEnum::GuildBbsSelectType;

}  // namespace

// A range test: it holds only while the two message and two stamp kinds stay next to each other in
// the enum, with MESSAGE_OTHER first and STAMP_SELF last. Callers read guildBbsMessage without a
// test after it, so a member row must have a post.
bool IsMemberRow(const GuildHomeBbsCellViewData& row) {
  return row.cellType >= static_cast<int>(CellType::MESSAGE_OTHER) &&
         row.cellType <= static_cast<int>(CellType::STAMP_SELF);
}

std::string NickNameOf(const GuildBbsModel& post) {
  return post.userInfo ? post.userInfo->nickName : std::string();
}

std::string BbsPostId(const GuildHomeBbsCellViewData& row) {
  return row.guildBbsMessage ? row.guildBbsMessage->id : std::string();
}

std::string BbsAuthorOf(const GuildHomeBbsCellViewData& row) {
  // A system note gives no author, even when its post names a player.
  return IsMemberRow(row) ? row.guildBbsMessage->playerId : std::string();
}

std::string GuildHomeBbsMessageCell::StampName(const std::string& message) {
  // At most nine digits, so the number always fits 32 bits: "1024" is returned as it is, while
  // "12a", an empty text and the ten digits of "1234567890" give no name.
  const bool isId = !message.empty() && message.size() <= 9 &&
                    std::ranges::all_of(message, [](char c) { return c >= '0' && c <= '9'; });
  return isId ? message : std::string();
}

UserUtil::ProfileCard GuildHomeBbsMessageCell::FaceOf(const GuildBbsModel& post) {
  // The first card is the face, so GetUserProfileCards has to give at least one, also for a post
  // without userInfo.
  return UserUtil::GetUserProfileCards(post.userInfo ? post.userInfo->profileCards
                                                     : std::string())[0];
}

void GuildHomeBbsMessageCell::SetData(GuildHomeBbsCellViewDataPtr data) {
  _data = std::move(data);
  RefreshCellView();
}

void GuildHomeBbsMessageCell::RefreshCellView() {
  if (!_data) return;
  // The age comes before the drawing, because SetMessage and SetStamp copy elapsedTime from the
  // row.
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
    // The loading row ends here: its template has nothing to fill in.
    default:
      break;
  }
}

void GuildHomeBbsMessageCell::SetPoster() {
  // _shownCard stays as it was, since no face is drawn for such a row.
  if (_data->isNoIcon) return;
  const GuildBbsModel& post = *_data->guildBbsMessage;
  if (_userName) _userName->SetText(NickNameOf(post));
  if (_leaveText) _leaveText->SetActive(_data->isLeave);
  if (_userIcon) {
    const auto card = FaceOf(post);
    // A cell that comes back for another post of the same face keeps its picture.
    if (_shownCard == card) return;
    // Noted before the load starts, so a refresh in the meantime does not start the same load
    // again.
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
    // Switched both ways, since a reused cell may still show or hide the picture for its previous
    // row.
    _stampImage->SetActive(!name.empty());
    if (!name.empty()) {
      // The load has its own token, renewed each time and tied to the cell's life, because the
      // cell can move to another row while a picture is loading.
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
  // The callback keeps the row that was clicked. By the time it runs the cell may draw another
  // one, so the mark goes to the kept row and the check is redrawn only if the cell still shows
  // it.
  const auto data = _data;
  _data->CheckDelete(!data->isDelete, Bind(this, [this, data] {
    data->isDelete = !data->isDelete;
    if (_data == data) SetDeleteCheck();
  }));
}

}  // namespace ostrel
