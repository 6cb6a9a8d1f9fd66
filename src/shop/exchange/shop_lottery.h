// A lottery of the exchange shop: the chances of its prizes, and the three boxes of which the
// player opens one after an exchange.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "shell/popup/base_popup.h"
#include "shell/view/base_prefab_view_controller.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Graphic;
class Image;
class ShopCommonItemIcon;

class ShopLotteryDetailCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(ShopLotteryDetailCell, ScrollRectViewCell)

 public:
  struct Data : ScrollRectViewItemData {
    std::string name;
    // The chance as text, such as "12.5%".
    std::string probability;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;

 private:
  Ref<BaseRichText> _nameText;
  Ref<BaseRichText> _probabilityText;
};

// Each prize of a lottery with its chance, in the lottery's order. Nothing for a lottery without
// both of its tables.
std::optional<std::vector<ShopLotteryDetailCell::Data>> LotteryChances(int lotteryId);

class ShopLotteryDetailPopup : public BasePopup {
  OSTREL_COMPONENT(ShopLotteryDetailPopup, BasePopup)

 public:
  void Initialize(DtoPtr<DTOShopStock> stock,
                  const std::vector<DataConvertUtil::RewardData>& rewards);
  void UpdateInfo(const DTOShopStock& stock,
                  const std::vector<DataConvertUtil::RewardData>& rewards);
  void UpdateRewards(int lotteryId);

 private:
  Ref<BaseRichText> _nameText;
  Ref<ShopCommonItemIcon> _itemIcon;
  Ref<ScrollRectView> _list;
};

// One closed box. A tap opens it and shows the prize.
class ShopLotteryCell : public Component {
  OSTREL_COMPONENT(ShopLotteryCell, Component)

 public:
  using Callback = std::function<void()>;

  Task<> Initialize(Row<RewardModel> reward, Callback onAnimationStart, Callback onAnimationEnd);
  void OnClickGacha();
  void AnimationEnd();

 private:
  Ref<Node> _packageObj;
  Ref<Image> _rewardImage;
  // What was won, under its picture.
  Ref<BaseRichText> _prizeNameText;
  Ref<AnimationController> _animation;
  Callback _onAnimationStart;
  Callback _onAnimationEnd;
};

class ShopLotteryPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ShopLotteryPrefabViewController, BasePrefabViewController)

 public:
  static constexpr int ShowGachaCount = 3;
  static constexpr std::string_view BeforeText = "どれかひとつをタップして開封!";
  static constexpr std::string_view AfterText = "TAP TO NEXT";

  void Initialize(const Rows<RewardModel>& rewards, std::function<void()> onOpened);
  void OnOpenAnimetionStart();
  void OnOpenAnimetionEnd();
  void UpdateDiscription();
  void OnClickNext();

  bool IsGachaOpened() const { return isGachaOpened; }

 private:
  Ref<Node> _packageParent;
  Ref<ShopLotteryCell> _packagePrefab;
  Ref<Graphic> _touchMask;
  Ref<BaseRichText> _hintText;
  std::function<void()> _onOpened;
  bool isGachaOpened = false;
};

}  // namespace ostrel
