/*
 * Lets the player mix recovery items under one shared stamina cap. Each row holds its own chosen
 * number, and a change in any cell goes through the row's onChange to the tab, which adds up all
 * rows, writes the sum back into them and redraws. The redraw gives each cell a new maximum,
 * because what one row takes is no longer free for the others.
 */
#include "shop/stamina/stamina_recovery_item.h"

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/stores/item_stores.h"
#include "engine/scene/register.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using namespace StaminaRecovery;

OSTREL_REGISTER(StaminaRecoveryItemCell, _iconUnit, _textName, _textEffect, _numberUnit);
OSTREL_REGISTER(StaminaRecoveryItem, _noneObj, _scrollAreaObj, _scrollRectView, _textStaminaCurrent,
                _textStaminaAfter);

void StaminaRecoveryItemCell::Show(const Data& data) {
  const DTORecovery& master = *data.master;
  // Rows are redrawn on every change, so the icon and texts are set again only when the cell comes
  // to show another item.
  if (std::exchange(_currentMasterId, master.id) != master.id) {
    _iconUnit->SetData(
        {.rewardType = RewardType::RECOVERY, .masterId = master.id, .count = data.model->number});
    _textName->SetText(master.name);
    _textEffect->SetFormatText("+{0}", master.effect);
  }

  // Counts the stamina now plus what the other rows add, leaving out this row's own share. With 30
  // now, 45 chosen in all and 2 of this item at 10 each, that is 30 + 45 - 20 = 55. A cap of 100
  // then allows (100 - 55) / 10 = 4, if that many are held.
  const int afterOthers = CurrentStamina() + data.recoveryNum - data.Stamina();
  const int max = PortionsThatFit(afterOthers, master.effect, data.model->number, HoldingCap());
  // Every change redraws the rows, which must not end the repeat of a held button.
  _numberUnit->SetMinMax(0, max, /*isCallBack=*/false, /*isLongTapReset=*/false);
  _numberUnit->SetCurrentNumber(data.number, /*isCallBack=*/false, /*isLongTapReset=*/false);
  _numberUnit->callBackInteger = Bind(this, &StaminaRecoveryItemCell::OnChangeNumber);
}

void StaminaRecoveryItemCell::OnChangeNumber(int number) {
  // Stored first, because onChange sums the numbers kept in the rows.
  item().number = number;
  item().onChange();
}

void StaminaRecoveryItem::Initialize(EnableCallback onChangeEnable) {
  _onChangeEnable = std::move(onChangeEnable);

  std::vector<RecoveryItemChoice> rows;
  for (const auto& master : MasterDataAccessor::recovery.All()) {
    const auto held = ServerData::userRecovery->GetByMasterId(master->id);
    if (held && !AppliDateTimeUtil::IsOver(master->endAt)) {
      rows.push_back({master, held, Bind(this, &StaminaRecoveryItem::OnChange)});
    }
  }
  _noneObj->SetActive(rows.empty());
  _scrollAreaObj->SetActive(!rows.empty());
  _scrollRectView->SetItems(std::move(rows));
  _scrollRectView->ScrollToTop();

  // Runs after the rows are set, since it sums them. New rows start at zero, so this also reports
  // that nothing is chosen.
  ShowStamina();
}

void StaminaRecoveryItem::ShowStamina() {
  _textStaminaCurrent->SetText(CurrentStamina());
  OnChange();
}

RecoveryItemChoice& StaminaRecoveryItem::ChoiceAt(int row) const {
  return _scrollRectView->ItemAt<RecoveryItemChoice>(row);
}

int StaminaRecoveryItem::ChosenStamina() const {
  int sum = 0;
  for (int row = 0; row < _scrollRectView->DataCount(); ++row) sum += ChoiceAt(row).Stamina();
  return sum;
}

void StaminaRecoveryItem::OnChange() {
  const int sum = ChosenStamina();
  _textStaminaAfter->SetText(CurrentStamina() + sum);
  _onChangeEnable(sum > 0);
  // Each row needs the new sum before the refresh, as the cells work out their maximum from it.
  // They redraw with callbacks off, so this does not call itself again.
  for (int row = 0; row < _scrollRectView->DataCount(); ++row) ChoiceAt(row).recoveryNum = sum;
  _scrollRectView->RefreshView();
}

Task<> StaminaRecoveryItem::PostUse() {
  StaminaRecoveryPost body;
  for (int row = 0; row < _scrollRectView->DataCount(); ++row) {
    const RecoveryItemChoice& choice = ChoiceAt(row);
    if (choice.number > 0) body.consumeItems.push_back({choice.master->id, choice.number});
  }
  // Taken before the request, so it describes the same choice as the body.
  const int amount = ChosenStamina();
  if (co_await PostRequestOk<StaminaRecoveryRequest>(std::move(body))) {
    Announce(_onRecoveredCallback, amount);
  }
}

}  // namespace ostrel
