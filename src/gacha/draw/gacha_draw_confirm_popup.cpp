/*
 * Lays out what a draw takes as counts before and after, with a caution, the bonus icons and a
 * label for the positive button. SetData fills all of it from the given data and the stores, and
 * picks the label by IsConsumeItemEnough. The click runs that check again, so the choice between
 * drawing and the shop follows the holdings at that moment, even if they changed after the popup
 * was filled.
 */
#include "gacha/draw/gacha_draw_confirm_popup.h"

#include <utility>

#include "data/common/appli_enum/controls.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_currency.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaDrawConfirmPopup, _messageText, _gachaNameText, _ticketRoot, _ticketIcon,
                _ticketBeforeText, _ticketAfterText, _ticketDownGameObj, _currencyRoot,
                _currencyIcon, _currencyIsPaidObj, _currencyBeforeText, _currencyAfterText,
                _currencyDownObj, _costRoot, _costText, _cautionText, _rewardIcons, _noRewardObj,
                OnClickLow);

namespace {
using Messages = MessageClientMasterAccessor;
using AppliEnum::FontColorType;
constexpr int kCurrencyId = 110001001;
}  // namespace

// A paid draw counts paid currency alone. With 500 in total but 100 paid, a paid draw of 300 is
// short, while a normal one is covered.
int GachaDrawConfirmPopup::CurrencyHeld() const {
  return _data.isPaid ? ServerData::userCurrency->GetPaidCurrency()
                      : ServerData::userCurrency->GetTotalCurrency();
}

void GachaDrawConfirmPopup::SetData(Data data) {
  _data = std::move(data);
  _messageText->SetText(Messages::GetFormatMessage(MessageId::kGachaDrawConfirm, _data.times));
  _gachaNameText->SetText(_data.gachaName);

  _ticketRoot->SetActive(_data.consumeTicketCount > 0);
  if (_data.consumeTicketCount > 0) {
    _ticketIcon->SetData({.rewardType = RewardType::TICKET,
                          .masterId = _data.consumeTicketId,
                          .isShowCount = false});
    const int before = ServerData::userTicket->GetTicketCount(_data.consumeTicketId);
    _ticketBeforeText->SetText(before);
    // Short of tickets, no draw follows: the row shows what is held, and no count after it.
    const bool enough = before >= _data.consumeTicketCount;
    // With 3 held and 10 needed this writes -7, which stays unseen because the text is hidden two
    // lines on.
    _ticketAfterText->SetText(before - _data.consumeTicketCount);
    _ticketAfterText->SetFontColor(FontColorType::pink2);
    _ticketAfterText->GetNode().SetActive(enough);
    _ticketDownGameObj->SetActive(enough);
  }

  // A draw covered by tickets alone hides the currency row. One that costs nothing still shows it,
  // with what is held.
  const bool showCurrency = _data.consumeCurrencyCount >= 1 ||
                            (_data.consumeCurrencyCount == 0 && _data.consumeTicketCount == 0);
  _currencyRoot->SetActive(showCurrency);
  // Read outside the branch, because the caution further down needs it too.
  const int held = CurrencyHeld();
  if (showCurrency) {
    _currencyIcon->SetData(
        {.rewardType = RewardType::CURRENCY, .masterId = kCurrencyId, .isShowCount = false});
    _currencyIsPaidObj->SetActive(_data.isPaid);
    _currencyBeforeText->SetText(held);
    const bool costs = _data.consumeCurrencyCount != 0;
    const bool enough = held >= _data.consumeCurrencyCount;
    _currencyAfterText->SetText(costs ? held - _data.consumeCurrencyCount : held);
    _currencyAfterText->SetFontColor(FontColorType::pink2);
    // A draw that costs nothing leaves what is held as it was, and shows it once.
    _currencyAfterText->GetNode().SetActive(costs && enough);
    _currencyDownObj->SetActive(costs && enough);
  }
  _costRoot->SetActive(showCurrency && _data.consumeCurrencyCount >= 1);
  _costText->SetText(_data.consumeCurrencyCount);

  // A draw that spends currency gets a caution when the player is short, or when it is not a paid
  // one. If both hold, the shortage is what the text names; a paid draw that is covered has none.
  const bool caution =
      _data.consumeCurrencyCount > 0 && (held < _data.consumeCurrencyCount || !_data.isPaid);
  _cautionText->GetNode().SetActive(caution);
  if (caution) {
    _cautionText->SetText(Messages::GetMessage(held < _data.consumeCurrencyCount
                                                   ? MessageId::kGachaCurrencyShort
                                                   : MessageId::kGachaFreeCurrencyFirst));
  }

  // With a gacha point, it takes the first icon and the bonus list's first entry is not shown.
  const auto bonus = DataConvertUtil::RewardList(_data.rewards, true).rewardList;
  const bool point = _data.gachaCoinMasterId >= 1;
  for (std::size_t k = 0; k < _rewardIcons.size(); ++k) {
    const Ref<IconUnitComponent>& icon = _rewardIcons[k];
    if (point && k == 0) {
      icon->GetNode().SetActive(true);
      icon->SetData({.rewardType = RewardType::ITEM,
                     .masterId = _data.gachaCoinMasterId,
                     .count = _data.gachaCoinCount});
      continue;
    }
    // The bonus list is read at the icon's own index, so icons past its end are hidden and entries
    // past the last icon are not shown. With five icons and two bonuses, icons 2 to 4 are hidden.
    const bool has = k < bonus.size();
    icon->GetNode().SetActive(has);
    if (has) {
      icon->SetData({.rewardType = bonus[k].rewardType,
                     .masterId = bonus[k].masterId,
                     .count = bonus[k].number,
                     .eventId = bonus[k].eventId});
    }
  }
  // A gacha point counts as a reward, so the note appears only when there is neither a point nor a
  // bonus.
  _noRewardObj->SetActive(!point && bonus.empty());
  SetPositiveButtonName(IsConsumeItemEnough() ? "OK" : "ダイヤ購入");
}

bool GachaDrawConfirmPopup::IsConsumeItemEnough() const {
  // Tickets are checked only when the option names one, and a mixed cost must pass both tests:
  // enough tickets do not make up for missing currency.
  if (_data.consumeTicketId >= 1 &&
      ServerData::userTicket->GetTicketCount(_data.consumeTicketId) < _data.consumeTicketCount) {
    return false;
  }
  return CurrencyHeld() >= _data.consumeCurrencyCount;
}

Task<> GachaDrawConfirmPopup::OnClickPositive() {
  // The callback is copied out of the data before it runs, so it stays valid if it leads to a new
  // SetData. An empty one is passed over.
  const auto callback = IsConsumeItemEnough() ? _data.drawCallback : _data.shopCallback;
  if (callback) callback();
  return {};
}

void GachaDrawConfirmPopup::OnClickLow() {
  AppliUiPopupManager::ShowLawPopup();
}

}  // namespace ostrel
