// The popups that carry a paid product from its description to its purchase: what a set holds,
// the buy buttons of sets and of the premium pass, the guardian's notice, the age limit, the two
// finish popups and the birthday that fixes the player's age band.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/common/reward_type.h"
#include "data/master/dto.h"
#include "data/rules/data_convert_util.h"
#include "shell/popup/base_popup.h"
#include "shop/shop_purchase.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class Dropdown;
class Image;
class ShopCommonItemIcon;
class ShopCommonRewardItemCell;
struct DTOShopProduct;

struct ShopPaySetBuyCellData {
  DataConvertUtil::RewardData reward;
};

class ShopPaySetBuyCell : public ListCell<ShopPaySetBuyCellData> {
  OSTREL_COMPONENT(ShopPaySetBuyCell, ScrollRectViewCell)

 public:
  using Data = ShopPaySetBuyCellData;

 protected:
  void Show(const Data& data) override;

 private:
  Ref<ShopCommonItemIcon> _icon;
  Ref<BaseRichText> _textName;
};

struct ShopPaySetInfoCellData {
  RewardType type = RewardType::ITEM;
  int masterId = 0;
  std::string name;
  int number = 0;
};

class ShopPaySetInfoCell : public ListCell<ShopPaySetInfoCellData> {
  OSTREL_COMPONENT(ShopPaySetInfoCell, ScrollRectViewCell)

 public:
  using Data = ShopPaySetInfoCellData;
  static constexpr std::string_view FreeCurrencyFormat = "おまけ{0}(無償)";
  static constexpr std::string_view NameCountFormat = "{0}×{1}";

  void SetView(RewardType type, int masterId, std::string name, int count);
  // The text of a row, for what it shows.
  static std::string RowText(RewardType type, std::string name, int count);

 protected:
  void Show(const Data& data) override;

 private:
  Ref<ShopCommonItemIcon> _icon;
  Ref<BaseRichText> _textName;
};

class ShopPayBuyBasePopup : public BasePopup {
  OSTREL_COMPONENT(ShopPayBuyBasePopup, BasePopup)

 public:
  static constexpr std::string_view TitleItem = "アイテム";
  static constexpr std::string_view TitleOmake = "おまけ";

  // Whether the main reward is shown: only for a quantity above 0.
  bool SetItemCellEnable(const DTOShopProduct& product);
  void SetItemCell(const DTOShopProduct& product);
  void SetRewardList(const DTOShopProduct& product);

 protected:
  // The rows of the reward list, the rewards before the sub-rewards.
  static std::vector<DataConvertUtil::RewardData> ListRewards(const DTOShopProduct& product);
  // Shows the list's frame around `rows` rows. A currency pack whose list would hold nothing has no
  // bonus to show, so the frame, its title included, is hidden.
  void ShowListFrame(const DTOShopProduct& product,
                     const std::vector<DataConvertUtil::RewardData>& rows);

  Ref<ShopCommonRewardItemCell> _mainRewardCell;
  Ref<BaseRichText> _textListTitle;
  Ref<ScrollRectView> _rewardList;
  OptionalRef<Node> _rewardFrameObj;
  OptionalRef<Node> _rewardsObj;
  OptionalRef<Node> _emptyObj;
  OptionalRef<Node> _badgeObj;
  OptionalRef<BaseRichText> _textPrice;
};

class ShopPaySetBuyPopup : public ShopPayBuyBasePopup {
  OSTREL_COMPONENT(ShopPaySetBuyPopup, ShopPayBuyBasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/shoppaysetbuypopup_prefab";

  void Initialize(DtoPtr<DTOShopProduct> product, ShopUtil::OnSuccessPurchase onSuccessPurchase);
  Task<> OnClickLaw();

 private:
  Task<> OnClickPositive() override;
  Task<> ExecPurchase();

  DtoPtr<DTOShopProduct> product;
  ShopUtil::OnSuccessPurchase onSuccessPurchase;
};

class ShopPaySetInfoPopup : public ShopPayBuyBasePopup {
  OSTREL_COMPONENT(ShopPaySetInfoPopup, ShopPayBuyBasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/shoppaysetinfopopup_prefab";

  // Without a buy action the popup only tells.
  void Initialize(DtoPtr<DTOShopProduct> product, ShopUtil::OnSuccessPurchase onSuccessPurchase);
  void SetRewardList(const DTOShopProduct& product);

 private:
  Task<> OnClickPositive() override;
  Task<> ShowBuyPopup();

  DtoPtr<DTOShopProduct> product;
  ShopUtil::OnSuccessPurchase onSuccessPurchase;
};

class ShopPayBuyFinishPopup : public ShopPayBuyBasePopup {
  OSTREL_COMPONENT(ShopPayBuyFinishPopup, ShopPayBuyBasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/shoppaybuyfinishpopup_prefab";
  void Initialize(DtoPtr<DTOShopProduct> product);
};

class ShopPayBuySetFinishPopup : public ShopPayBuyBasePopup {
  OSTREL_COMPONENT(ShopPayBuySetFinishPopup, ShopPayBuyBasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/shop/pay/popup/shoppaybuysetfinishpopup_prefab";
  void Initialize(DtoPtr<DTOShopProduct> product);
};

class ShopPayPremiumPassBuyPopup : public BasePopup {
  OSTREL_COMPONENT(ShopPayPremiumPassBuyPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/shop/pay/popup/shoppaypremiumpassbuypopup_prefab";

  void Initialize(DtoPtr<DTOShopProduct> product, ShopUtil::OnSuccessPurchase onSuccessPurchase);

 private:
  Task<> OnClickPositive() override;
  Task<> ExecPurchase();

  Ref<Image> _premiumPassImage;
  Ref<BaseRichText> _textPrice;
  DtoPtr<DTOShopProduct> product;
  ShopUtil::OnSuccessPurchase onSuccessPurchase;
};

class ShopPayAgeConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(ShopPayAgeConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/shop/pay/popup/shoppayageconfirmpopup_prefab";
  static constexpr std::string_view CautionFormat =
      "{0}をご購入いただくには\n親権者（お父さん、お母さん）の確認が必要です";

  void Initialize(std::string itemName, Callback onCallback);

 private:
  Ref<BaseRichText> _textCaution;
};

class ShopPayAgeErrorPopup : public BasePopup {
  OSTREL_COMPONENT(ShopPayAgeErrorPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/shoppayageerrorpopup_prefab";
  static constexpr std::string_view CautionFormat = "あなたの課金上限\n{0}/月（税込）まで";

  void Initialize();
  // As "¥5,000"; -1 reads "-¥1".
  static std::string YenText(int yen);

 private:
  Ref<BaseRichText> _textCaution;
};

class BirthdayRegisterPopup : public BasePopup {
  OSTREL_COMPONENT(BirthdayRegisterPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/birthdayregisterpopup_prefab";
  static constexpr int kFirstYear = 1900;
  static constexpr int kPreselectedYear = 1990;

  // The cancel action runs however the popup is left, unless by its OK.
  void Initialize(std::function<void(int year, int month)> onPositive, Callback onNegative);
  int Year() const { return _year; }
  int Month() const { return _month; }

 private:
  Task<> OnClickPositive() override;
  Task<> OnClose(CloseType closeType) override;

  Ref<Dropdown> _yearDropdown;
  Ref<Dropdown> _monthDropdown;
  int _year = 0;
  int _month = 0;
  std::function<void(int, int)> _onPositive;
  Callback _onNegative;
};

class BirthdayConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(BirthdayConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/birthdayconfirmpopup_prefab";
  static constexpr int kNoLimitMessageId = 3020;
  static constexpr int kLimitMessageId = 3021;

  // Back opens the input again with the same actions; OK registers the birthday.
  void Initialize(int year, int month, Callback onSuccess, Callback onCancel);
  // The last day of the month, as "yyyy-MM-dd".
  static std::string BirthdayOf(int year, int month);

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickNegative() override;

  Ref<BaseRichText> _textYear;
  Ref<BaseRichText> _textMonth;
  Ref<BaseRichText> _textAge;
  Ref<BaseRichText> _textLimit;
  int _year = 0;
  int _month = 0;
  Callback _onSuccess;
  Callback _onCancel;
  bool _isSending = false;
};

}  // namespace ostrel
