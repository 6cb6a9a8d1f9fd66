/*
 * Fills one reward row from list data or from direct calls to SetView. Both paths write the name
 * first and then the picture, so a reused row keeps nothing of its previous reward.
 */
#include "shop/common/shop_common_reward_item_cell.h"

#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shop/common/shop_item_base.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ShopCommonRewardItemCell, _itemIcon, _nameText);

void ShopCommonRewardItemCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  const auto* data = dynamic_cast<const Data*>(itemData.get());
  // The cast also yields null for null data, and the row is then reset to a nameless item with id
  // 0.
  if (!data) return SetView(RewardType::ITEM, 0, "", 0, false);
  SetView(data->type, data->masterId, data->name, data->number, false);
}

void ShopCommonRewardItemCell::SetView(RewardType type, int masterId, std::string_view name,
                                       int count, bool isDia) {
  SetItemName(name, count, isDia);
  // The icon gets no count, as the name already carries it.
  _itemIcon->SetReward(type, masterId, 0, false);
}

void ShopCommonRewardItemCell::SetView(std::string_view thumbnail, std::string_view name, int count,
                                       bool isDia) {
  SetItemName(name, count, isDia);
  _itemIcon->SetThumbnail(thumbnail, isDia);
}

void ShopCommonRewardItemCell::SetItemName(std::string_view name, int count, bool isDia) {
  // A count of 0 or less leaves the bare name, while 1 is still written out: "name×1".
  if (count < 1) return _nameText->SetText(std::string(name));
  _nameText->SetText(Format(isDia ? NameDiaFormat : NameFormat, name, count));
}

}  // namespace ostrel
