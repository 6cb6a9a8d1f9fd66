// Lists the decks, so that the player can jump to one.
#pragma once

#include <functional>
#include <vector>

#include "music/deck/change_card_unit.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;

// One deck as the list shows it. The popup fills all fields, and rewrites isSelected when another
// deck is clicked.
struct UnitSelectCellData : ScrollRectViewItemData {
  int id = 0;  // The deck's number.
  // Show dereferences it without a check, so it must not be null when the row is drawn.
  Row<UserDeckModel> userDeckModel;
  bool isSelected = false;
  std::function<void(const UnitSelectCellData&)> onClickCallback;
};

class UnitSelectCell : public ListCell<UnitSelectCellData> {
  OSTREL_COMPONENT(UnitSelectCell, ScrollRectViewCell)

 public:
  using Data = UnitSelectCellData;

 private:
  void Show(const Data& data) override;
  // Passes the row's data, from which the popup takes the id.
  void OnClick() { item().onClickCallback(item()); }

  Ref<BaseRichText> _textUnitNo;
  Ref<BaseRichText> _textUnitName;
  Ref<Node> _selectedObj;
  Ref<Node> _unselectedObj;
  std::vector<Ref<UnitSelectCardUnit>> _cardList;
};

class UnitSelectPopup : public BasePopup {
  OSTREL_COMPONENT(UnitSelectPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/common/unit_select/unitselectpopup_prefab";

  // selectedUnitId is a deck number from 1. An empty onChanged is allowed and is then skipped.
  void Initialize(int selectedUnitId, std::function<void(int)> onChanged);

 private:
  Task<> OnPreOpen() override;
  void OnClickListItem(const UnitSelectCell::Data& data);
  Task<> OnClickPositive() override;

  Ref<ScrollRectView> _scrollRectView;

  // Begins as the caller's deck, so confirming without a click reports that same deck.
  int _selectedUnitId = 0;
  std::function<void(int)> _onChanged;
};

}  // namespace ostrel
