// Reports a recovery of daily plays.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;

class DailyPlayCountRecoverSuccessPopup : public BasePopup {
  OSTREL_COMPONENT(DailyPlayCountRecoverSuccessPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/music_list/popup/dailyplaycountrecoversuccesspopup_prefab";

  // The order is that of DailyPlayCountRecoverPopup::Result, whose numbers the daily controller
  // passes on unchanged. All four are ints, so a swapped pair would still compile.
  void Initialize(int countBefore, int countAfter, int currencyBefore, int currencyAfter);

 private:
  Ref<BaseRichText> _textCountBefore;
  Ref<BaseRichText> _textCountAfter;
  Ref<PossessionInfoUnit> _possessionInfoUnit;
};

}  // namespace ostrel
