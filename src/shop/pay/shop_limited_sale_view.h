// A limited sale: a paid product offered for a while after the player's progress opened it. It
// shows the product's picture, price, the offer's words and the time left, and buys the product
// through the paid purchase popups.
#pragma once

#include <functional>
#include <string_view>

#include "data/api/models/shop_models.h"
#include "data/master/dto.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class ShopCommonItemIcon;
struct DTOShopProduct;

class ShopLimitedSalePrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ShopLimitedSalePrefabViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/shop/views/shoplimitedsaleviewcontent_prefab";
  static constexpr std::string_view DescriptionDia = "本パックに含まれる{0}は無償です";
  static constexpr std::string_view DescriptionShop =
      "制限時間内であればあとからダイヤショップより購入できます";
  static constexpr std::string_view LimitTimeFormat = "残り{0}";
  static constexpr int kRemainingDayLimit = 3650;

  void Initialize(int productId, UserShopProductTriggerModel productTrigger,
                  std::function<void()> onClose);
  void SetItemInfo(const DTOShopProduct& product);
  void SetInfoDescription(const DTOShopProduct& product,
                          const UserShopProductTriggerModel& productTrigger);

  Task<> OnClickPositive();
  Task<> OnClickInfo();
  void OnClickNegative();

 private:
  Task<> OnCreate() override;
  Task<> ShowBuyPopup();
  void onSuccessPurchase(int masterId);

  Ref<AnimationController> _animationController;
  Ref<ShopCommonItemIcon> _itemIcon;
  Ref<BaseRichText> _textPrice;
  Ref<Node> _infoButton;
  Ref<BaseRichText> _textInfoDescription;
  Ref<BaseRichText> _textLimitTime;
  Ref<BaseRichText> _textCaution;
  DtoPtr<DTOShopProduct> _product;
  std::function<void()> _onClose;
};

}  // namespace ostrel
