#include "room/top/room_top_save_confirm_popup.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(RoomTopSaveConfirmPopup, OnClickSave, OnClickNotSave, OnClickCancel);

// The chosen road goes on after the popup has gone.
void RoomTopSaveConfirmPopup::OnClickSave() {
  CallIfSet(_data.onClickSave);
  Close(true);
}

void RoomTopSaveConfirmPopup::OnClickNotSave() {
  CallIfSet(_data.onClickNotSave);
  Close(true);
}

void RoomTopSaveConfirmPopup::OnClickCancel() {
  Close(false);
}

}  // namespace ostrel
