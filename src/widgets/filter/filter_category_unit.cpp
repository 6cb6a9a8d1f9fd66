/*
 * Builds a block of check boxes or radio buttons from a FilterCategoryInfo and tells which ids are
 * on. The on state lives in each item's button: the item picks its sprite by it, and the block
 * reads it back when asked. A click reaches the item first, which redraws itself and then calls
 * the block, where radio buttons are made exclusive.
 */
#include "widgets/filter/filter_category_unit.h"

#include "engine/scene/register.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "widgets/button/base_button.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(FilterItemUnit, _button, _iconImage, _nameText, _attributeUnit, OnClick);
OSTREL_REGISTER(FilterCategoryUnit, _nameText, _selectAllButtonRoot, _itemUnitRoot,
                _filterItemUnitPrefab, _checkboxOnSprite, _checkboxOffSprite, _radioButtonOnSprite,
                _radioButtonOffSprite, OnClickSelectAllButton, OnClickResetAllButton);

void FilterItemUnit::Initialize(std::string name, int id, bool isOn, AssetPtr<Sprite> onSprite,
                                AssetPtr<Sprite> offSprite, std::function<void(int)> onClick,
                                FilterItemViewType viewType) {
  _nameText->SetText(std::move(name));
  _id = id;
  _onSprite = std::move(onSprite);
  _offSprite = std::move(offSprite);
  _onClick = std::move(onClick);
  // Needs both sprites in place, because it shows one of them at once.
  SetOnOff(isOn);
  // Id 0 gets no mark; the radio block for attributes gives it to the item that means all of them.
  _attributeUnit->SetActive(viewType == FilterItemViewType::ATTRIBUTE_ICON && id != 0);
  _attributeUnit->Change(id);
}

bool FilterItemUnit::IsOn() const {
  return _button->isOn;
}

void FilterItemUnit::SetOnOff(bool isOn) {
  _button->SetOnOff(isOn);
  UpdateIconImage();
}

void FilterItemUnit::UpdateIconImage() {
  _iconImage->SetSprite(IsOn() ? _onSprite : _offSprite);
}

void FilterItemUnit::OnClick() {
  UpdateIconImage();
  if (_onClick) _onClick(_id);
}

void FilterCategoryUnit::Initialize(FilterCategoryInfo info, std::vector<int> initSelectedIds) {
  _info = std::move(info);
  _nameText->SetText(_info.name);
  _selectAllButtonRoot->SetActive(_info.showSelectAll);
  _itemUnitRoot->SetColumns(_info.columnCount);
  _itemUnitRoot->SetGap({ITEM_UNIT_INTERVAL_X, ITEM_UNIT_INTERVAL_Y});
  // Leaves exactly one id: {3, 5} shrinks to {3}, and an empty list grows to hold the block's
  // first id. The at(0) is evaluated in both cases and throws on an empty list, so a radio block
  // needs at least one item.
  if (IsRadio()) initSelectedIds.resize(1, _info.itemIdList.at(0));

  for (int i = 0; i < ItemCount(); ++i) {
    const int id = _info.itemIdList[i];
    const auto item = Clone(_filterItemUnitPrefab, _itemUnitRoot->GetNode());
    item->SetActive(true);
    item->Initialize(_info.itemNameList[i], id, std::ranges::count(initSelectedIds, id) > 0,
                     IsRadio() ? _radioButtonOnSprite : _checkboxOnSprite,
                     IsRadio() ? _radioButtonOffSprite : _checkboxOffSprite,
                     Bind(this, &FilterCategoryUnit::OnClickItem), _info.itemViewType);
    _unitList.push_back(item);
  }
}

std::vector<int> FilterCategoryUnit::GetSelectedIds() const {
  std::vector<int> ids;
  for (const auto& item : _unitList) {
    if (item->IsOn()) ids.push_back(item->Id());
  }
  return ids;
}

void FilterCategoryUnit::OnClickItem(int id) {
  if (!IsRadio()) return;
  // Setting by id also turns the clicked button back on if the click had turned it off, so one
  // stays chosen.
  for (const auto& item : _unitList) item->SetOnOff(item->Id() == id);
}

void FilterCategoryUnit::SetAll(bool isOn) {
  // Radio buttons allow neither all nor none.
  if (IsRadio()) return;
  for (const auto& item : _unitList) item->SetOnOff(isOn);
}

}  // namespace ostrel
