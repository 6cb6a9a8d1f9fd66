/*
 * Fills two popups from the data their opener hands over and passes the player's choice on. The
 * page grid is rebuilt from the room page store, and a tapped cell travels back through the
 * opener's callback before the popup closes. The rename popup filters the text while it is typed
 * and checks it again on confirmation, then posts the new name itself. In both, SetData has to
 * come first, because the later steps read what it stored.
 */
#include "room/top/room_top_page_popups.h"

#include "data/api/appli_request.h"
#include "data/api/requests/room_requests.h"
#include "data/common/appli_enum/rooms.h"
#include "data/common/appli_string_util.h"
#include "data/master/message_tables.h"
#include "data/stores/room_stores.h"
#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "engine/ui/input_field.h"
#include "room/display/room_display_controller.h"
#include "room/top/room_top_units.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

OSTREL_REGISTER(RoomTopPageChangePopup, _gridView);
OSTREL_REGISTER(RoomTopPageNameEditPopup, _inputField);

// The display is optional: without one no screenshots are requested, and the cells carry a null
// reference. When it is there, the pictures of all stored pages are requested before the grid is
// built.
void RoomTopPageChangePopup::SetData(Data data) {
  _data = std::move(data);
  if (_data.roomDisplayControllerForScreenshot) {
    const auto pages = ServerData::userRoomPage->All();
    _data.roomDisplayControllerForScreenshot->LoadScreenShots({pages.begin(), pages.end()});
  }
  UpdateGridView();
}

// Builds the whole cell list anew from the store on each call, then replaces the old one and
// scrolls to the top. Cells are matched by pageIndex and not by their place in the list, so the
// selected mark does not depend on the store's order.
void RoomTopPageChangePopup::UpdateGridView() {
  std::vector<RoomTopPageChangeUnit::Data> cells;
  for (const auto& page : ServerData::userRoomPage->All()) {
    RoomTopPageChangeUnit::Data cell;
    cell.serverId = page->serverId;
    cell.pageIndex = page->pageIndex;
    cell.name = page->name;
    cell.isPublic = page->status == AppliEnum::RoomPageStatus::PUBLIC;
    cell.isSelected = page->pageIndex == _data.currentPageIndex;
    cell.roomDisplayControllerForScreenshot = _data.roomDisplayControllerForScreenshot;
    cell.onClick = Bind(this, &RoomTopPageChangePopup::OnClickPage);
    cells.push_back(std::move(cell));
  }
  _gridView->SetItems(std::move(cells));
  _gridView->ScrollToTop();
}

// The opener's callback runs before the popup closes, and an empty callback still lets it close.
void RoomTopPageChangePopup::OnClickPage(int pageIndex) {
  if (_data.onClickUnit) _data.onClickUnit(pageIndex);
  Close(true);
}

void RoomTopPageNameEditPopup::SetData(Data data) {
  _data = std::move(data);
  // Kept before the field gets its text, because OnChangeInputValue compares the field against it
  // to tell whether the name has changed.
  _originalName = _data.name;
  // Visitors read the name: it takes no control, format or direction character.
  _inputField->SetValidator(StringUtil::ValidateNameInput);
  _inputField->change.Subscribe(this, [this] { OnChangeInputValue(); });
  _inputField->SetText(_originalName);
}

void RoomTopPageNameEditPopup::OnChangeInputValue() {
  const std::string& text = _inputField->GetText();
  // A name that shows nothing counts as an empty one.
  SetPositiveButtonEnable(StringUtil::IsFitName(text) && text != _originalName);
  // Length is counted in UTF-16 units: with the limit of 15, a text of 16 units is cut to its
  // first 15, and a character outside the basic plane uses up two.
  if (Utf16Length(text) > MAX_LENGTH) _inputField->SetText(Utf16Left(text, MAX_LENGTH));
}

// Repeats the fitness check of the button before anything is sent. An unfit name ends here in
// silence, a forbidden word ends with a tooltip, and neither reaches the server.
Task<> RoomTopPageNameEditPopup::OnClickPositive() {
  const std::string text = _inputField->GetText();
  if (!StringUtil::IsFitName(text)) co_return;
  if (StringUtil::IsNgWord(text)) {
    co_await AppliTooltipManager::instance->ShowPopTooltip(
        MessageClientMasterAccessor::GetMessage(3120));
    co_return;
  }
  co_await PostRequest<RoomHomeSaveNameRequest>({.pageIndex = _data.pageIndex, .name = text});
}

}  // namespace ostrel
