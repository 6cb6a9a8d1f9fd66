/*
 * Builds a popup with one unit per filter category and hands the combined choice to a callback
 * when the player confirms. ShowFilterPopup packs its arguments into an InitParam, which the
 * callback given to Show stores in the popup. OnCreate reads it to make the units, and
 * OnClickPositive reads the units back, so the parameters must be set before OnCreate runs.
 */
#include "widgets/filter/filter_popup.h"

#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/filter/filter_category_unit.h"

namespace ostrel {

OSTREL_REGISTER(FilterPopup, _categoryUnitPrefab, _categoryUnitRoot);

Task<Ref<FilterPopup>> AppliUiPopupManager::ShowFilterPopup(
    std::vector<FilterCategory> categoryList, std::function<void(FilterInfo)> onClickPositive,
    std::optional<FilterInfo> initFilterInfo, std::string popupTitle) {
  const FilterPopup::InitParam param{std::move(categoryList), initFilterInfo.value_or(FilterInfo()),
                                     std::move(onClickPositive), std::move(popupTitle)};
  return Show<FilterPopup>(FilterPopup::kPrefab,
                           [param](FilterPopup& popup) { popup.SetParam(param); });
}

Task<> FilterPopup::OnCreate() {
  if (!_param.popupTitle.empty()) SetTitle(_param.popupTitle);
  for (const FilterCategory category : _param.categoryList) {
    const auto unit = Clone(_categoryUnitPrefab, _categoryUnitRoot);
    unit->SetActive(true);
    unit->Initialize(FilterCategoryInfoGenerator::Generate(category),
                     _param.initFilterInfo.GetSelectedIdList(category));
    _unitList.push_back(unit);
  }
  // One row of choices would be lost in the usual window.
  constexpr int kFewItems = 3;
  if (_unitList.size() == 1 && _unitList.front()->ItemCount() <= kFewItems) {
    Resize(AppliEnum::PopupSizeType::SIZE_S);
  }
  return {};
}

Task<> FilterPopup::OnClickPositive() {
  FilterInfo result;
  for (const auto& unit : _unitList) {
    const auto& ids = result.selectedItemMap[unit->Category()] = unit->GetSelectedIds();
    // A radio category does not count as filtering. Another one does while at least one of its
    // items is unselected: 3 of 5 ids set the flag, as do 0 of 5, but 5 of 5 do not.
    if (!unit->IsRadio() && std::ssize(ids) < unit->ItemCount()) result.isFiltered = true;
  }
  if (_param.onClickPositive) _param.onClickPositive(std::move(result));
  return {};
}

}  // namespace ostrel
