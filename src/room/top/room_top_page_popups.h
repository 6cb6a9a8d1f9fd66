// The own room's pages: a grid of them with their pictures to switch to another, and the renaming
// of the page shown.
#pragma once

#include <functional>
#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class GridView;
class InputField;
class RoomDisplayController;

class RoomTopPageChangePopup : public BasePopup {
  OSTREL_COMPONENT(RoomTopPageChangePopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/room/top/popup/roomtoppagechangepopup_prefab";

  // currentPageIndex is compared with the pageIndex of the stored pages, so it is no position in
  // the grid. The display may be null and the callback may be empty.
  struct Data {
    int currentPageIndex = 0;
    Ref<RoomDisplayController> roomDisplayControllerForScreenshot;
    std::function<void(int)> onClickUnit;
  };

  void SetData(Data data);
  void UpdateGridView();

 private:
  void OnClickPage(int pageIndex);

  Ref<GridView> _gridView;
  Data _data;
};

class RoomTopPageNameEditPopup : public BasePopup {
  OSTREL_COMPONENT(RoomTopPageNameEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/room/top/popup/roomtoppagenameeditpopup_prefab";

  // The page to rename and the name it has now; pageIndex goes unchanged into the save request.
  struct Data {
    int pageIndex = 0;
    std::string name;
  };

  RoomTopPageNameEditPopup() : MAX_LENGTH(15) {}

  void SetData(Data data);
  void OnChangeInputValue();

 protected:
  Task<> OnClickPositive() override;

 private:
  Ref<InputField> _inputField;
  Data _data;
  // The name as the popup received it. The positive button stays off while the field still holds
  // the same text.
  std::string _originalName;
  // Counted in UTF-16 units, not in bytes of the std::string. Being const, it also keeps the popup
  // from being assigned.
  const int MAX_LENGTH;
};

}  // namespace ostrel
