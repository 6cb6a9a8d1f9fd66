// The tab that uses up recovery items, and its rows.
#pragma once

#include "data/api/models/item_models.h"
#include "data/master/item_tables.h"
#include "shop/stamina/stamina_recovery.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
class SelectionInputNumberUnit;

struct RecoveryItemChoice {
  DtoPtr<DTORecovery> master;
  Row<UserRecoveryModel> model;
  std::function<void()> onChange;
  // How many of this item are chosen.
  int number = 0;
  // The stamina chosen over all rows.
  int recoveryNum = 0;

  int Stamina() const { return number * master->effect; }
};

class StaminaRecoveryItemCell : public ListCell<RecoveryItemChoice> {
  OSTREL_COMPONENT(StaminaRecoveryItemCell, ScrollRectViewCell)

 public:
  using Data = RecoveryItemChoice;

 private:
  void Show(const Data& data) override;
  void OnChangeNumber(int number);

  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textEffect;
  Ref<SelectionInputNumberUnit> _numberUnit;
  int _currentMasterId = 0;
};

class StaminaRecoveryItem : public Component {
  OSTREL_COMPONENT(StaminaRecoveryItem, Component)

 public:
  // `onChangeEnable` hears whether anything is chosen.
  void Initialize(StaminaRecovery::EnableCallback onChangeEnable);
  void SetCallbackOnRecovered(StaminaRecovery::Callback callback) {
    _onRecoveredCallback = std::move(callback);
  }
  bool HasItems() const { return _scrollRectView->DataCount() > 0; }
  // Shows the stamina of now, with what the items chosen add to it.
  void ShowStamina();
  Task<> PostUse();

 private:
  RecoveryItemChoice& ChoiceAt(int row) const;
  int ChosenStamina() const;
  void OnChange();

  Ref<Node> _noneObj;
  Ref<Node> _scrollAreaObj;
  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _textStaminaCurrent;
  Ref<BaseRichText> _textStaminaAfter;
  StaminaRecovery::EnableCallback _onChangeEnable;
  StaminaRecovery::Callback _onRecoveredCallback;
};

}  // namespace ostrel
