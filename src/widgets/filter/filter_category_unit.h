// One block of the filter popup, and one of its check boxes or radio buttons.
#pragma once

#include <functional>

#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {

class AttributeUnit;
class BaseButton;
class BaseRichText;
class GridLayout;
class Image;
class Sprite;

// Keeps no on state of its own but asks the button, so IsOn and the sprite both follow from that
// one value.
class FilterItemUnit : public Component {
  OSTREL_COMPONENT(FilterItemUnit, Component)

 public:
  void Initialize(std::string name, int id, bool isOn, AssetPtr<Sprite> onSprite,
                  AssetPtr<Sprite> offSprite, std::function<void(int)> onClick,
                  FilterItemViewType viewType);
  int Id() const { return _id; }
  bool IsOn() const;
  // Does not itself call _onClick, so the block can set its items while it handles a click.
  void SetOnOff(bool isOn);
  // After the button has flipped its state.
  void OnClick();

 private:
  void UpdateIconImage();

  Ref<BaseButton> _button;
  Ref<Image> _iconImage;
  Ref<BaseRichText> _nameText;
  Ref<AttributeUnit> _attributeUnit;

  int _id = 0;
  AssetPtr<Sprite> _onSprite;
  AssetPtr<Sprite> _offSprite;
  std::function<void(int)> _onClick;
};

// Serves both kinds of block: radio buttons keep one item on and ignore the buttons for all, while
// check boxes change independently.
class FilterCategoryUnit : public Component {
  OSTREL_COMPONENT(FilterCategoryUnit, Component)

 public:
  // Radio buttons take the first of the ids, or else their own first.
  void Initialize(FilterCategoryInfo info, std::vector<int> initSelectedIds);
  // In the order of display, whatever the order of the clicks; empty when no check box is on.
  std::vector<int> GetSelectedIds() const;

  FilterCategory Category() const { return _info.category; }
  // Counts the names, but Initialize reads the ids by the same index, so there must be an id for
  // each name.
  int ItemCount() const { return static_cast<int>(_info.itemNameList.size()); }
  bool IsRadio() const { return _info.type == FilterType::RADIO_BUTTON; }

  void OnClickSelectAllButton() { SetAll(true); }
  void OnClickResetAllButton() { SetAll(false); }

 private:
  static constexpr float ITEM_UNIT_INTERVAL_X = 4;
  static constexpr float ITEM_UNIT_INTERVAL_Y = 7;

  void OnClickItem(int id);
  void SetAll(bool isOn);

  Ref<BaseRichText> _nameText;
  Ref<Node> _selectAllButtonRoot;
  Ref<GridLayout> _itemUnitRoot;
  Ref<FilterItemUnit> _filterItemUnitPrefab;
  // IsRadio decides which pair the items get when they are made.
  AssetPtr<Sprite> _checkboxOnSprite;
  AssetPtr<Sprite> _checkboxOffSprite;
  AssetPtr<Sprite> _radioButtonOnSprite;
  AssetPtr<Sprite> _radioButtonOffSprite;

  // Initialize appends to this without clearing it, so it should run once for each unit.
  std::vector<Ref<FilterItemUnit>> _unitList;
  FilterCategoryInfo _info;
};

}  // namespace ostrel
