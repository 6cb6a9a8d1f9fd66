// Asks whether to keep the changes of the edit mode before leaving it.
#pragma once

#include <functional>

#include "shell/popup/base_popup.h"

namespace ostrel {

class RoomTopSaveConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(RoomTopSaveConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/room/top/popup/roomtopsaveconfirmpopup_prefab";

  // Either may be empty.
  struct Data {
    std::function<void()> onClickSave;
    std::function<void()> onClickNotSave;
  };

  void SetData(Data data) { _data = std::move(data); }

 private:
  void OnClickSave();
  void OnClickNotSave();
  void OnClickCancel();

  Data _data;
};

}  // namespace ostrel
