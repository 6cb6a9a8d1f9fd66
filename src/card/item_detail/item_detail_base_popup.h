// The base of the popups that describe one reward. AppliUiPopupManager::ShowItemDetailPopup opens
// the one that suits its type.
#pragma once

#include <string>

#include "shell/popup/base_popup.h"
#include "shell/popup/item_detail.h"

namespace ostrel {

class IconUnitComponent;

class ItemDetailBasePopup : public BasePopup {
  OSTREL_COMPONENT(ItemDetailBasePopup, BasePopup)

 public:
  using Data = ItemDetailData;

  virtual void SetData(Data data) = 0;

 protected:
  void Initialize(Data data);
  void ShowIcon(IconUnitComponent& icon) const;

  Data _data;
  std::string _name;
  std::string _description;
  int _count = 0;
};

}  // namespace ostrel
