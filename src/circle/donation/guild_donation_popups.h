// Asking for an item (the choice of item and its confirmation) and giving one (the confirmation,
// the rewards of the gift, and the circle's rank-up when the gift brought one).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/api/models/item_models.h"
#include "data/api/models/reward_models.h"
#include "data/master/item_tables.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
class PossessionInfoUnit;

struct GuildDonationSelectItemCellData : GridViewItemData {
  int masterId = 0;
  // How many one request asks for.
  int count = 0;
  // True for one record at a time; OnSelectItem sets it anew on each of them.
  bool isSelect = false;
  // Called with the clicked cell's index, which the popup takes as a position in _itemMasters.
  std::function<void(int)> onSelect;
};

class GuildDonationSelectItemCell : public GridCell<GuildDonationSelectItemCellData> {
  OSTREL_COMPONENT(GuildDonationSelectItemCell, GridViewCell)

 public:
  using Data = GuildDonationSelectItemCellData;
  // Does nothing while the cell holds no record.
  void OnClickItem();

 private:
  void Show(const Data& data) override;

  Ref<IconUnitComponent> _itemIcon;
  Ref<Node> _selected;
  // The item whose icon was last set, so that a refresh for a new selection does not load the icon
  // again.
  int _nowMasterId = -1;
};

class GuildDonationSelectItemPopup : public BasePopup {
  OSTREL_COMPONENT(GuildDonationSelectItemPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/donation/popup/guilddonationselectitempopup_prefab";

  // Takes the owned items as they are at the time of opening; they serve to show a count and do
  // not limit what can be asked for.
  void Initialize(Rows<UserItemModel> userItems, Callback onSuccess);
  void SetItemList();
  void SetSelectItemInfo();
  void OnSelectItem(int index);

  // Null until Initialize has found at least one item that can be asked for.
  DtoPtr<DTOItem> SelectedItem() const { return _selectItem; }

 private:
  Task<> OnClickPositive() override;

  Ref<IconUnitComponent> _receiveItemIconUnit;
  Ref<BaseRichText> _receiveItemName;
  Ref<BaseRichText> _receiveItemCount;
  Ref<BaseRichText> _receiveItemDescription;
  Ref<GridView> _gridView;

  Rows<UserItemModel> _userItems;
  Callback _onSuccess;
  // The items that can be asked for, in the same order as the grid's records; _selectIndex is a
  // position in both.
  DtoVector<DTOItem> _itemMasters;
  // Follows _selectIndex through SetSelectItemInfo and is what the positive button passes on.
  DtoPtr<DTOItem> _selectItem;
  int _selectIndex = 0;
};

class GuildDonationExecComfirmPopup : public BasePopup {
  // Shows one item and sends the request for it on the positive button.
  OSTREL_COMPONENT(GuildDonationExecComfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/donation/popup/guilddonationexeccomfirmpopup_prefab";
  static constexpr char PopupText[] = "アイテムをリクエストしました";

  void Initialize(DtoPtr<DTOItem> item, int count, Callback onSuccess);
  void SetItemInfo();
  // The answer's body when the server took the request, else null.
  static Task<std::shared_ptr<GuildDonationExecResponse>> ExecDonationRequest(int itemId);

 private:
  Task<> OnClickPositive() override;

  Ref<IconUnitComponent> _receiveItemIconUnit;
  Ref<BaseRichText> _receiveItemName;
  Ref<BaseRichText> _receiveItemDescription;
  Ref<BaseRichText> _receiveItemCount;

  DtoPtr<DTOItem> _item;
  // For display; the server is sent the item's id alone.
  int _count = 0;
  // Runs after an accepted request, just before this window closes.
  Callback _onSuccess;
};

class GuildDonationExecOfferComfirmPopup : public BasePopup {
  // Confirms a gift and sends it. It carries the server's answer from the request to the reward
  // window and to the caller's callback.
  OSTREL_COMPONENT(GuildDonationExecOfferComfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/donation/popup/guilddonationexecoffercomfirmpopup_prefab";
  // The reward popup declares no path of its own, so whoever shows it passes this one.
  static constexpr char kRewardPrefab[] =
      "misc/prefabs/page/guild/donation/popup/guilddonationrewardpopup_prefab";
  static constexpr char DescriptionFormat[] = "本日の残り寄付回数は{0}回です";
  using SuccessCallback = std::function<void(Rows<GuildDonationOfferModel>, Rows<GuildModel>)>;

  // The counts are the caller's figures at the time of the click, and the window does not check
  // them again before sending. The amount to give comes from the item's donationNumber.
  void Initialize(std::string guildDonationId, DtoPtr<DTOItem> item, int haveCount, int limitCount,
                  SuccessCallback onSuccess);
  void SetItemInfo();
  // The rewards of the gift; null when the server refused it.
  Task<std::shared_ptr<Rows<RewardModel>>> ExecOfferDonationRequest(std::string guildDonationId);
  Task<> PlayRankUp();
  // The rank-up view of the level that the circle in the store holds.
  static Task<> PlayRankUpView();

 private:
  Task<> OnClickPositive() override;

  Ref<IconUnitComponent> _giveItemIconUnit;
  Ref<BaseRichText> _giveItemName;
  Ref<BaseRichText> _giveItemDescription;
  Ref<PossessionInfoUnit> _possessionInfoUnit;
  Ref<BaseRichText> _remainingDescription;

  // The id of the request being answered, which is the one value sent with the gift.
  std::string _guildDonationId;
  DtoPtr<DTOItem> _item;
  int _haveCount = 0;
  // How many items one gift hands over; 0 without an item.
  int _giveCount = 0;
  int _limitCount = 0;
  // Receives the offers and the circle from the answer; not called when the gift was refused.
  SuccessCallback _onSuccess;
  // This and the three fields below hold the last answer. ExecOfferDonationRequest fills them
  // together or clears them together, so they belong to the same gift.
  Rows<RewardModel> _responseRewards;
  Rows<GuildDonationOfferModel> _responseDonationOffers;
  Rows<GuildModel> _guildInfo;
  bool _isRankUp = false;
};

struct GuildDonationRewardCellData : ScrollRectViewItemData {
  Row<RewardModel> reward;
  // The item table's row for the reward's masterId, used for the name; null when there is none.
  DtoPtr<DTOItem> item;
};

class GuildDonationRewardCell : public ListCell<GuildDonationRewardCellData> {
  OSTREL_COMPONENT(GuildDonationRewardCell, ScrollRectViewCell)

 public:
  using Data = GuildDonationRewardCellData;

 private:
  void Show(const Data& data) override;

  Ref<IconUnitComponent> _itemIcon;
  Ref<BaseRichText> _itemName;
};

// Its negative button closes it. Auto close stays on: it sends nothing.
class GuildDonationRewardPopup : public BasePopup {
  OSTREL_COMPONENT(GuildDonationRewardPopup, BasePopup)

 public:
  // The callback belongs to the negative button and runs when the player leaves the rewards, which
  // lets the caller put the next view after them.
  void Initialize(const Rows<RewardModel>& rewards, Callback onClickNegative);
  void SetRewardList(const Rows<RewardModel>& rewards);

 private:
  Ref<ScrollRectView> _scrollRectView;
};

}  // namespace ostrel
