// One row of the trade page: a trade, or a trade with one application, with the buttons that the
// player's part in it allows. The row's record says whose trade it is; the cell knows no tabs.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/guild_models.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class GuildCommonLabel;

struct GuildTradeCellData : GridViewItemData {
  Row<GuildTradeModel> tradeInfo;
  Row<GuildTradeOfferModel> offerInfo;
  std::string tradeId;
  bool isSelf = false;
  bool isOffer = false;
  bool isApprovalPending = false;
  bool isTradeEnable = false;
  std::string limitTime;
  std::function<void(int)> onSuccessTrade;
  std::function<void(int)> onSuccessExecCancel;
  std::function<void(int)> onSuccessOfferCancel;
  std::function<void(int)> onSuccessApprove;
  std::function<void(int)> onSuccessRejection;
};

// The captions over the two items: what changes hands in general, or in an application.
class GuildTradeItems : public Component {
  OSTREL_COMPONENT(GuildTradeItems, Component)

 public:
  void SetApply(bool isApply);

 private:
  Ref<Node> _giveCommonText;
  Ref<Node> _giveApplyText;
  Ref<Node> _receiveCommonText;
  Ref<Node> _receiveApplyText;
};

class GuildTradeCell : public GridCell<GuildTradeCellData> {
  OSTREL_COMPONENT(GuildTradeCell, GridViewCell)

 public:
  using Data = GuildTradeCellData;
  static constexpr char RequestText[] = "あなたの出品";
  static constexpr char NameFormat[] = "{0}さんの出品";
  static constexpr char ApplyFormat[] = "{0}さんの申し込み";
  static constexpr char NotOwnedText[] = "対象のアイテムを所持していません";

  void SwitchingSelfUi(const Data& data);
  void SetTradeInfo(const Data& data);

  Task<> OnClickTrade();
  Task<> OnClickCancel();
  Task<> OnClickApprove();
  Task<> OnClickRejection();

  // The member of a player's first profile card; 0 when the card has no row.
  static int FirstMemberId(const Row<UserModel>& user);

 private:
  void Show(const Data& data) override;
  // Calls the record's action with the row's index, if the cell has a record.
  std::function<void()> Report(std::function<void(int)> Data::* action);

  Ref<GuildCommonLabel> _headerLabel;
  Ref<GuildTradeItems> _tradeItems;
  Ref<BaseAsyncImage> _receiveItem;
  Ref<BaseAsyncImage> _giveItem;
  Ref<Node> _tradeButton;
  Ref<Node> _tradeButtonDisable;
  Ref<Node> _canselButton;
  Ref<Node> _approveButton;
  Ref<Node> _rejectionButton;

  int _nowReceiveItemId = -1;
  int _nowGiveItemId = -1;
};

}  // namespace ostrel
