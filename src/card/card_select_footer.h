// The strip of cards at the foot of the card detail page: the cards of the list the player came
// from, in its order, one of them marked as shown. It opens and closes, steps with two arrows, and
// follows the player's cards as they grow.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/api/models/card_models.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class AnimationController;
class CardUnit;

class CardSelectFooterCell;

struct CardSelectFooterCellData : ScrollRectViewItemData {
  Row<UserCardModel> userCard;
  bool isSelected = false;
  std::function<void(CardSelectFooterCell&)> onClick;
};

class CardSelectFooterCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(CardSelectFooterCell, ScrollRectViewCell)

 public:
  using Data = CardSelectFooterCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void OnClick();
  const std::shared_ptr<Data>& data() const { return _data; }

 private:
  Ref<CardUnit> _cardUnit;
  Ref<Node> _selectedObj;
  std::shared_ptr<Data> _data;
};

class CardSelectFooter : public Component {
  OSTREL_COMPONENT(CardSelectFooter, Component)

 public:
  struct Data {
    int cardId = 0;
    Rows<UserCardModel> userCards;
    std::function<void(const Row<UserCardModel>&)> onChangeCallback;
  };

  void Initialize(Data data);
  void OnClickOpenClose();
  void OnClickTouchMask();
  void OnClickArrowLeft();
  void OnClickArrowRight();
  void OnClick(CardSelectFooterCell& cell);

  bool IsOpen() const { return _isOpen; }
  int GetCurrentIndex() const;

 private:
  void OnUserCardsChanged(const Rows<UserCardModel>& changed);
  void Toggle();

  Ref<AnimationController> _animCtrl;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _scrollArea;
  Ref<Node> _touchMaskObj;
  bool _isOpen = false;

  Data _data;
  std::vector<std::shared_ptr<CardSelectFooterCell::Data>> _dataList;
};

}  // namespace ostrel
