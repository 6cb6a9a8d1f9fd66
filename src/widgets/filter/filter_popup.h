// The popup that narrows or orders a list; see AppliUiPopupManager::ShowFilterPopup.
#pragma once

#include <optional>

#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {

class FilterCategoryUnit;

class FilterPopup : public BasePopup {
  OSTREL_COMPONENT(FilterPopup, BasePopup)

 public:
  static constexpr const char* kPrefab = "common/prefabs/popup/filterpopup/filterpopup_prefab";

  struct InitParam {
    std::vector<FilterCategory> categoryList;
    FilterInfo initFilterInfo;
    // Not called when the popup is closed without confirming.
    std::function<void(FilterInfo)> onClickPositive;
    // Replaces the template's unless it is empty.
    std::string popupTitle;
  };

  void SetParam(InitParam param) { _param = std::move(param); }

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  Ref<FilterCategoryUnit> _categoryUnitPrefab;
  Ref<Node> _categoryUnitRoot;

  std::vector<Ref<FilterCategoryUnit>> _unitList;
  InitParam _param;
};

}  // namespace ostrel
