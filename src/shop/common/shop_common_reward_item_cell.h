// A row of one reward in the shops' lists: its picture, and its name with the count.
#pragma once

#include <string>
#include <string_view>

#include "data/common/reward_type.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class ShopCommonItemIcon;

class ShopCommonRewardItemCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(ShopCommonRewardItemCell, ScrollRectViewCell)

 public:
  // The list must hand over exactly this kind of item data, or one derived from it; UpdateContent
  // blanks the row for anything else.
  struct Data : ScrollRectViewItemData {
    RewardType type{};
    int masterId = 0;
    std::string name;
    // Below 1 the row shows the name without a count.
    int number = 0;
  };

  static constexpr std::string_view NameFormat = "{0}×{1}";
  // Takes the same arguments in the same order as NameFormat, since SetItemName swaps one for the
  // other in a single call.
  static constexpr std::string_view NameDiaFormat = "{0}(有償)×{1}";

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void SetView(RewardType type, int masterId, std::string_view name, int count, bool isDia);
  // For goods with a shop thumbnail; isDia picks both the thumbnail's kind and the name format.
  void SetView(std::string_view thumbnail, std::string_view name, int count, bool isDia);
  void SetItemName(std::string_view name, int count, bool isDia);

 private:
  Ref<ShopCommonItemIcon> _itemIcon;
  Ref<BaseRichText> _nameText;
};

}  // namespace ostrel
