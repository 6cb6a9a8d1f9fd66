// Chooses how many times its stamina a main live costs, for as many times the rewards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/quest_tables.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;

struct BoostCellData : ScrollRectViewItemData {
  // Must not be null: Show and the popup's click handler both read through it.
  DtoPtr<DTOQuestMainBoost> master;
  bool isSelected = false;
  // Called without a check on a click, so each row needs one.
  std::function<void(const BoostCellData&)> onClickCallback;
};

class BoostCell : public ListCell<BoostCellData> {
  OSTREL_COMPONENT(BoostCell, ScrollRectViewCell)

 public:
  using Data = BoostCellData;

 private:
  void Show(const Data& data) override;
  void OnClick() { item().onClickCallback(item()); }

  Ref<BaseRichText> _textBoostTimes;
  Ref<BaseRichText> _textRewardTimes;
  // Format strings whose one argument is staminaTimes.
  std::string _formatBoostTimes;
  std::string _formatRewardTimes;
  // Switched on and off together, so a cell can mark its selection in several places.
  std::vector<Ref<Node>> _selectedObjList;
};

class BoostPopup : public BasePopup {
  OSTREL_COMPONENT(BoostPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/quest/common/boost_popup/boostpopup_prefab";

  // Replaces the rows and the callback. An empty onChanged is allowed.
  void Initialize(int selectedBoostId, std::function<void(int)> onChanged);

 private:
  void OnClickListItem(const BoostCell::Data& data);
  Task<> OnClickPositive() override;

  Ref<ScrollRectView> _scrollRectView;

  // The choice so far. It is kept apart from the rows' isSelected marks, which are worked out from
  // it after each click.
  int _selectedBoostId = 0;
  std::function<void(int)> _onChanged;
};

}  // namespace ostrel
