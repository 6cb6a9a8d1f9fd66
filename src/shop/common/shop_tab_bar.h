// The drum of tabs down the side of both shops. The tabs scroll past a centre that selects; a dot
// beside them marks the selected one, and a label above the goods names it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseFocusOnScrollView;
class BaseRichText;
class Image;

namespace DataConvertUtil {
struct RewardData;
}

// The name of a tab, with the picture of what its counter takes when it takes something.
class ShopTabLabel : public Component {
  OSTREL_COMPONENT(ShopTabLabel, Component)

 public:
  void SetData(std::string_view name, const DataConvertUtil::RewardData* consumeItem, bool isBadge);

 private:
  Ref<BaseRichText> _nameText;
  Ref<Image> _iconImage;
  Ref<Node> _badgeObj;
  int nowMasterId = 0;
};

// A dot beside the tabs; the selected tab's is lit.
class ShopTabPosition : public Component {
  OSTREL_COMPONENT(ShopTabPosition, Component)

 public:
  void Initialize(int keyIndex, bool isSelect);
  void SetOnOff(bool isSelect);
  int keyIndex() const { return _keyIndex; }

 private:
  Ref<Node> _onObj;
  Ref<Node> _offObj;
  int _keyIndex = 0;
};

// A tab of the drum: it travels from offsetY above the centre to offsetY below it as its position
// runs from 0 to 1, and rests at the ends beyond them.
class ShopTabBaseCell : public FocusOnCell {
  OSTREL_COMPONENT(ShopTabBaseCell, FocusOnCell)

 public:
  static constexpr float OffsetY = 600;

  void UpdatePosition(float position) override;

 protected:
  float offsetY = OffsetY;
  Ref<ShopTabLabel> _label;
  // Lit on the selected tab.
  Ref<Node> _currentObj;
};

// What the tab controllers of both shops share: the drum, its dots, the label of the selected tab,
// and the mask that holds taps off while a tapped tab scrolls to the centre.
class ShopTabBar : public Component {
  OSTREL_COMPONENT(ShopTabBar, Component)

 protected:
  // A dot for the tab, switched off.
  void AddPosition(int keyIndex);
  // Lights the tab's dot alone.
  void SelectPosition(int keyIndex);
  // Without a loop the drum stops elastically at both ends.
  void SetLoop(bool isLoop);
  // Brings the tab to the centre in the drum's step time, with taps held off meanwhile. The
  // selection follows through the drum's own callback.
  Task<> ScrollToTab(int index);

  Ref<BaseFocusOnScrollView> _scrollView;
  Ref<Node> _positionParent;
  Ref<ShopTabPosition> _positionPrefab;
  Ref<ShopTabLabel> _nowTabLabel;
  Ref<Node> _touchMask;
  std::vector<Ref<ShopTabPosition>> _positions;
};

}  // namespace ostrel
