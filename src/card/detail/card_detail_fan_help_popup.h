// What fans are and how a card wins them; all of it is the template's text. Also a cell that shows
// one of the player's cards with a mark, for a list of cards with one chosen.
#pragma once

#include <functional>

#include "data/api/models/card_models.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class CardUnit;

class CardDetailFanHelpPopup : public BasePopup {
  OSTREL_COMPONENT(CardDetailFanHelpPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/detail/card_detail_fan_help_popup_prefab";

 private:
  // The window closes by itself.
  Task<> OnClickPositive() override { return {}; }
};

struct CardDetailMemberCellData : ScrollRectViewItemData {
  explicit CardDetailMemberCellData(int index) : ScrollRectViewItemData(index) {}
  Row<UserCardModel> userCard;
  std::function<void(int, const Row<UserCardModel>&)> callBack;
  bool isSelect = false;
};

class CardDetailMemberCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(CardDetailMemberCell, ScrollRectViewCell)

 public:
  using Data = CardDetailMemberCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void OnClickCell();

 private:
  Ref<Node> _selectedImage;
  Ref<CardUnit> _cardUnit;
  std::shared_ptr<Data> _data;
};

}  // namespace ostrel
