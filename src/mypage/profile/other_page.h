// The "その他" page: the fixed documents of the game, and the history of the player's currency.
#pragma once

#include <string>

#include "data/api/models/shop_models.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;

class OtherPagePrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(OtherPagePrefabSceneController, BasePrefabSceneController)

 public:
  Task<> OnClickPurchaseHistory();
  Task<> OnClickTerms();
  Task<> OnClickPolicy();
  Task<> OnClickLaw();
  Task<> OnClickLicense();
  void OnClickStaff();

 private:
  Task<> OnCreate() override;

  Ref<BaseRichText> _textCurrencyHistory;
};

struct HistoryCurrencyCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  Row<UserHistoryCurrencyModel> historyCurrency;
};

class HistoryCurrencyCell : public ListCell<HistoryCurrencyCellData> {
  OSTREL_COMPONENT(HistoryCurrencyCell, ScrollRectViewCell)

 public:
  using Data = HistoryCurrencyCellData;
  static constexpr char kDateFormat[] = "yyyy/MM/dd HH:mm:ss";

  // "-" for no change; a loss in pink.
  static void SetText(BaseRichText& valueText, int count);

 private:
  void Show(const Data& data) override;

  Ref<BaseRichText> _dateText;
  Ref<BaseRichText> _descriptionText;
  Ref<BaseRichText> _paidValueText;
  Ref<BaseRichText> _freeValueText;
};

// One page of the currency's movements at a time, with the player's age band and its limit.
class HistoryCurrencyPopup : public BasePopup {
  OSTREL_COMPONENT(HistoryCurrencyPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/other/popup/historycurrencypopup_prefab";

  // "5,000" for 5000: the yen of the purchase limit, without its sign.
  static std::string LimitText(int limit);

  void Initialize(Rows<UserHistoryCurrencyModel> historyCurrencies, int last_page);
  void UpdateList();
  Task<> UpdateHistoryCurrency(int nextPage);
  Task<> OnClickLeft();
  Task<> OnClickRight();

 private:
  Ref<BaseRichText> _descriptionText;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _noDataObj;
  Ref<Node> _infoParentObj;
  Ref<BaseRichText> _ageValueText;
  Ref<BaseRichText> _limitValueText;
  Ref<Node> _rightButtonObj;
  Ref<Node> _leftButtonObj;

  Rows<UserHistoryCurrencyModel> _historyCurrencies;
  int _lastPage = 0;
  int _nowPage = 0;
};

}  // namespace ostrel
