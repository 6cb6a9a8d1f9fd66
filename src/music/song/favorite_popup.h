// Puts a song into any of the lists of favourites.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;

struct FavoriteCellData {
  int id = 0;
  std::string name;
  bool isSelected = false;
};

class FavoriteCell : public ListCell<FavoriteCellData> {
  OSTREL_COMPONENT(FavoriteCell, ScrollRectViewCell)

 public:
  using Data = FavoriteCellData;

  void OnClick();

 private:
  void Show(const Data& data) override;
  void UpdateSelected();

  Ref<BaseRichText> _textRewardTimes;
  Ref<Node> _selectedObj;
  Ref<Node> _unselectedObj;
};

class FavoritePopup : public BasePopup {
  OSTREL_COMPONENT(FavoritePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/quest/common/favorite/favoritepopup_prefab";

  // One list on offer.
  struct FavoriteData {
    std::string name;
    int id = 0;
  };

  // `onChanged` hears of every confirmation, even one that changes nothing.
  void Initialize(const std::vector<int>& selectedFavoriteIdList,
                  std::function<void(std::vector<int>)> onChanged);

 private:
  Task<> OnClickPositive() override;

  Ref<ScrollRectView> _scrollRectView;
  std::vector<FavoriteData> _favoriteData;
  std::function<void(std::vector<int>)> _onChanged;
};

}  // namespace ostrel
