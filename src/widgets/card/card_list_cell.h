// One card of the card grid, with its marks.
#pragma once

#include "data/api/models/card_models.h"
#include "data/common/appli_enum/cards.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class CardUnit;

class CardListCell : public GridViewCell {
  OSTREL_COMPONENT(CardListCell, GridViewCell)

 public:
  using Callback = std::function<void(CardListCell&)>;

  struct Data : GridViewItemData {
    Row<UserCardModel> userCardModel;
    bool isSelected = false;
    // It is about to leave the deck.
    bool isRemove = false;
    // It is in the deck.
    bool isSeted = false;
    Callback onClick;
    Callback onLongTap;
    AppliEnum::CardDisplayParamType type = AppliEnum::CardDisplayParamType::TYPE_1;
  };

  void UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) override;
  const Data& data() const { return *_data; }
  const Row<UserCardModel>& GetUserCardModel() const { return _data->userCardModel; }

  void SetSelected(bool isSelected);
  void UpdateDisplayParam(AppliEnum::CardDisplayParamType type);

  void OnClick();
  void OnLongTap();

 private:
  void SetView();
  void SetRemoveView();

  Ref<CardUnit> _cardUnit;
  Ref<Node> _selectedFrame;
  Ref<Node> _removeObject;
  Ref<Node> _setedIcon;
  std::shared_ptr<Data> _data;
};

}  // namespace ostrel
