// Chooses which of a card's levels a bromide shows. Each released level is drawn as its picture in
// the frame that it gets; levels above the player's own are locked.
#pragma once

#include <functional>
#include <vector>

#include "room/top/room_top_units.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class Template;

class RoomTopFrameSelectPopup : public BasePopup {
  OSTREL_COMPONENT(RoomTopFrameSelectPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/room/top/popup/roomtopframeselectpopup_prefab";

  struct Data {
    int cardId = 0;
    std::function<void(int)> onClickPositive;
  };

  // Before the popup opens.
  void SetData(Data data) { _data = std::move(data); }
  void OnClickUnit(int exceed);
  void SelectCurrentUnit();
  int CurrentExceed() const { return _currentExceed; }

 protected:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

 private:
  Ref<RoomTopFrameSelectUnit> _unitPrefab;
  Ref<Node> _unitRoot;
  std::vector<Ref<RoomTopFrameSelectUnit>> _unitList;
  Data _data;
  int _currentExceed = 0;
};

}  // namespace ostrel
