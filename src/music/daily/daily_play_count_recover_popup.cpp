/*
 * Notes the plays and the currency on opening, shows what the purchase would change, and settles
 * there whether the currency is short. That one flag drives the alert, the button's label and what
 * the button does. After a purchase the stores are read again, and the old and new numbers go to
 * the callback together.
 */
#include "music/daily/daily_play_count_recover_popup.h"

#include "data/api/requests/shop_requests.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_currency.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "music/daily/currency_icon.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

int PlaysLeft() {
  return ServerData::userQuestDailyChapterCounter->GetPlayableCount();
}

int CurrencyHeld() {
  return ServerData::userCurrency->GetTotalCurrency();
}

}  // namespace

OSTREL_REGISTER(DailyPlayCountRecoverPopup, _description, _descriptionFormat, _textBefore,
                _textAfter, _possessionInfoUnit, _alertObj, _textShortAlert, OnClickLaw);

void DailyPlayCountRecoverPopup::Initialize(DtoPtr<DTOShopQuest> master, Result callback) {
  _master = std::move(master);
  _callback = std::move(callback);
  _countBefore = PlaysLeft();
  _currencyBefore = CurrencyHeld();
  // Holding exactly the price is enough: 50 held against a price of 50 is not short, 49 is.
  _isShortCurrency = _currencyBefore < _master->price;

  const std::string name = MessageClientMasterAccessor::GetMessage(MessageId::kCurrency);
  _description->SetFormatText(_descriptionFormat, name, _master->price);
  _textBefore->SetText(_countBefore);
  _textAfter->SetText(_countBefore + _master->effect);
  _possessionInfoUnit->SetView({.iconUnitData = CurrencyIcon(),
                                .possessionValue = _currencyBefore,
                                .consumValue = _master->price});
  _alertObj->SetActive(_isShortCurrency);
  _textShortAlert->SetText(name + "が不足しています");
  SetPositiveButtonName(_isShortCurrency ? name + "購入" : "OK");
}

Task<> DailyPlayCountRecoverPopup::OnClickPositive() {
  if (_isShortCurrency) {
    Close(true);
    co_return Destination::ShopPay();
  }
  // A second tap before the answer would buy twice.
  if (_isBuying) co_return;
  // Lives in the coroutine's frame and so covers the whole wait for the answer.
  const ScopedFlag buying(_isBuying);
  // A failed request leaves the popup open without calling back, so the player can try again.
  if (!co_await PostRequest<ShopQuestBuyRequest>({.shopQuestId = _master->id, .number = 1})) {
    co_return;
  }
  // The two earlier numbers must be the ones kept by Initialize, as the stores are read anew here
  // for the later ones.
  _callback(_countBefore, PlaysLeft(), _currencyBefore, CurrencyHeld());
  Close(true);
}

Task<> DailyPlayCountRecoverPopup::OnClickLaw() {
  return AppliUiPopupManager::ShowLawPopup();
}

}  // namespace ostrel
