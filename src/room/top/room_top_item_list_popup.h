// The catalogue of what can go on a room page: walls, shelves, framed cards and the goods of each
// type, each with how many are placed of how many owned. A good is chosen here and handed back to
// the room, which places it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "room/top/room_top_units.h"
#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {

class BaseRichText;
class GridView;
class ScrollRectView;

class RoomTopItemListPopup : public BasePopup {
  OSTREL_COMPONENT(RoomTopItemListPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/room/top/popup/roomtopitemlistpopup_prefab";
  using Category = RoomItemCategory;

  struct Data {
    Category initCategory = Category::BG;
    int initItemTypeId = 0;
    std::optional<FilterInfo> filterInfo;
    // How often each good, and each card's bromide, is placed over all the room's pages.
    std::map<int, int> currentRoomItemMap;
    std::map<int, int> currentBromideMap;
    std::function<void(int)> selectBgAction;
    std::function<void(int)> selectDisplayAction;
    std::function<void(int, int)> selectBromideAction;
    std::function<void(int, Ref<RoomTopItemListPopup>)> selectRoomItemAction;
    std::function<void(Category, int, std::optional<FilterInfo>)> closeAction;
  };

  void SetData(Data data);
  // In the order of the list: goods with copies free, then those all placed, then those not owned.
  std::vector<RoomTopItemListInteriorUnit::Data> GetInteriorListItemList(Category category,
                                                                         int roomItemTypeId);
  bool IsOnlyOwned() const;
  void OnClickCategory(Category category, int roomItemTypeId);
  void OnClickPlace(Category category, int masterId);
  Task<> OnClickInfo(Category category, int masterId);

 protected:
  Task<> OnClose(CloseType closeType) override;

 private:
  void UpdateCategoryList();
  void UpdateInteriorList();
  void UpdateFilterLabelText();
  Task<> OnClickFilterButton();
  void OnFilterChosen(FilterInfo filterInfo);
  Task<> PlaceBromide(int cardId);

  Ref<ScrollRectView> _categoryListScroll;
  Ref<GridView> _interiorListGridView;
  Ref<BaseRichText> _filterLabelText;
  Data _data;
  Category _currentCategory = Category::BG;
  int _currentItemTypeId = 0;
};

}  // namespace ostrel
