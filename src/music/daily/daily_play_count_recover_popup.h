// Confirms and buys one recovery of daily plays, or leads to the shop when the currency is short.
#pragma once

#include <functional>
#include <string>

#include "data/master/shop_tables.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;

class DailyPlayCountRecoverPopup : public BasePopup {
  OSTREL_COMPONENT(DailyPlayCountRecoverPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/music_list/popup/dailyplaycountrecoverpopup_prefab";
  using Result =
      std::function<void(int countBefore, int countAfter, int currencyBefore, int currencyAfter)>;

  // Calls back only after a purchase.
  void Initialize(DtoPtr<DTOShopQuest> master, Result callback);
  Task<> OnClickLaw();

 private:
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _description;
  // Takes the currency's name and the price.
  std::string _descriptionFormat;
  Ref<BaseRichText> _textBefore;
  Ref<BaseRichText> _textAfter;
  Ref<PossessionInfoUnit> _possessionInfoUnit;
  Ref<Node> _alertObj;
  Ref<BaseRichText> _textShortAlert;

  DtoPtr<DTOShopQuest> _master;
  Result _callback;
  bool _isShortCurrency = false;
  bool _isBuying = false;
  int _countBefore = 0;
  int _currencyBefore = 0;
};

}  // namespace ostrel
