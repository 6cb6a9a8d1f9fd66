// Chooses how many lives a run of automatic lives has.
#pragma once

#include <functional>
#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class SelectionInputNumberUnit;

class AutoSettingPopup : public BasePopup {
  OSTREL_COMPONENT(AutoSettingPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/quest/common/autosettingpopup_prefab";

  struct Data {
    // One live is offered in any case.
    int maxCount = 0;
    int selectedCount = 0;
    std::function<void(int)> onChanged;
    // Empty keeps the template's.
    std::string noticeText;
  };

  void Initialize(Data data);

 private:
  Task<> OnClickPositive() override;

  Ref<SelectionInputNumberUnit> _inputNumberUnit;
  Ref<BaseRichText> _textNotice;

  Data _data;
};

}  // namespace ostrel
