/*
 * Shows the plays and the currency before and after a purchase, all as handed in by the caller.
 */
#include "music/daily/daily_play_count_recover_success_popup.h"

#include "engine/scene/register.h"
#include "music/daily/currency_icon.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(DailyPlayCountRecoverSuccessPopup, _textCountBefore, _textCountAfter,
                _possessionInfoUnit);

void DailyPlayCountRecoverSuccessPopup::Initialize(int countBefore, int countAfter,
                                                   int currencyBefore, int currencyAfter) {
  _textCountBefore->SetText(countBefore);
  _textCountAfter->SetText(countAfter);
  // The purchase is over, so the unit gets the final amount as `afterValue`, where the confirming
  // popup gives a price to subtract.
  _possessionInfoUnit->SetView({.iconUnitData = CurrencyIcon(),
                                .possessionValue = currencyBefore,
                                .afterValue = currencyAfter});
}

}  // namespace ostrel
