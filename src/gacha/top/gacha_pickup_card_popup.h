// Pages through the pick-up cards of a gacha, one card at a time.
#pragma once

#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel {

class CardDetailUnit;
class PagerIcon;

class GachaPickupCardPopup : public BasePopup {
  OSTREL_COMPONENT(GachaPickupCardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/gacha/top/popup/gachapicupcardpopup_prefab";

  struct Data {
    int gachaId = 0;
  };

  void Initialize(Data data) { SetData(data); }
  void SetData(Data data);
  void OnClickNext();
  void OnClickPrev();

  // The pick-up cards of the bundles that show them, each once, in the tables' order.
  static std::vector<int> GetPickupCardIdList(int gachaId);

 private:
  void UpdateUi();

  Ref<CardDetailUnit> _cardDetailUnit;
  Ref<Node> _paginationRoot;
  Ref<PagerIcon> _pagerIcon;
  Ref<Node> _arrows;
  std::vector<Ref<PagerIcon>> _pagerIconList;
  std::vector<int> _cardIdList;
  int _currentIndex = 0;
};

}  // namespace ostrel
