// The plain layouts of a reward's details. That of a room's good is in item_detail_type2_popup.h.
#pragma once

#include "card/item_detail/item_detail_base_popup.h"

namespace ostrel {

class BaseRichText;
class CardDetailUnit;
class ScrollRectView;

// An item, and where to get it.
class ItemDetailType1Popup : public ItemDetailBasePopup {
  OSTREL_COMPONENT(ItemDetailType1Popup, ItemDetailBasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/itemdetail/type1/itemdetailtype1popup_prefab";

  void SetData(Data data) override;

 private:
  Ref<BaseRichText> _nameText;
  Ref<IconUnitComponent> _icon;
  Ref<BaseRichText> _countText;
  Ref<BaseRichText> _descriptionText;
  Ref<ScrollRectView> _routeList;
};

// A ticket, with a button to its gacha's odds or to the shop that takes it.
class ItemDetailType3Popup : public ItemDetailBasePopup {
  OSTREL_COMPONENT(ItemDetailType3Popup, ItemDetailBasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/itemdetail/type3/itemdetailtype3popup_prefab";

  void SetData(Data data) override;
  void OnClickRate();
  void OnClickLineUp();

 private:
  Ref<BaseRichText> _nameText;
  Ref<IconUnitComponent> _icon;
  Ref<BaseRichText> _countText;
  Ref<BaseRichText> _descriptionText;
  Ref<Node> _buttonRate;
  Ref<Node> _buttonLineUp;
};

// Only a name and an icon.
class ItemDetailType5Popup : public ItemDetailBasePopup {
  OSTREL_COMPONENT(ItemDetailType5Popup, ItemDetailBasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/itemdetail/type5/itemdetailtype5popup_prefab";

  void SetData(Data data) override;

 private:
  Ref<BaseRichText> _nameText;
  Ref<IconUnitComponent> _icon;
};

// A card.
class ItemDetailType6Popup : public ItemDetailBasePopup {
  OSTREL_COMPONENT(ItemDetailType6Popup, ItemDetailBasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/itemdetail/type6/itemdetailtype6popup_prefab";

  void SetData(Data data) override;

 private:
  Ref<CardDetailUnit> _cardDetailUnit;
};

}  // namespace ostrel
