// The trade tab of the circle's board: each trade that a member puts up, with the item given and
// the one wanted, and the circle's notes on trades, oldest at the top. From another member's trade
// the player offers the wanted item or withdraws the offer made; the notes lead to the trade page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "engine/core/asset.h"
#include "engine/text/date_format.h"
#include "engine/ui/recycling_list.h"

namespace ostrel::AppliEnum {
enum class GuildBbsTradeCellType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class CardUnit;
class Template;

// One row of the tab.
struct GuildHomeBbsTradeCellViewData {
  // None for the loading row.
  Row<GuildBbsTradeModel> bbsTrade;
  std::string systemMessage;
  bool isSelf = false;
  // The row above is by the same member: no name and no icon.
  bool isContiguous = false;
  bool isLeave = false;
  bool isClose = false;
  bool isLimitEnd = false;
  // The player holds a spare copy of the item wanted.
  bool isTradeEnable = false;
  std::string limitTime;
  std::string elapsedTime;
  bool isUpdateTime = false;
  DateTime nowTime{};
  BbsAge age;
  int cellType = 0;
  std::function<void(Rows<GuildBbsTradeModel>)> onSuccessTrade;
  std::function<void(Rows<GuildTradeModel>)> onSuccessCancel;
  std::function<void()> onClickDetail;
  std::function<void()> onClickApplyDetail;
};

using GuildHomeBbsTradeCellViewDataPtr = std::shared_ptr<GuildHomeBbsTradeCellViewData>;

std::string BbsPostId(const GuildHomeBbsTradeCellViewData& row);
std::string BbsAuthorOf(const GuildHomeBbsTradeCellViewData& row);
inline bool& ContinuesRun(GuildHomeBbsTradeCellViewData& row) {
  return row.isContiguous;
}

class GuildHomeBbsTradeCell : public ScrollCell {
  OSTREL_COMPONENT(GuildHomeBbsTradeCell, ScrollCell)

 public:
  static constexpr char NotOwnedText[] = "対象のアイテムを所持していません";

  void SetData(GuildHomeBbsTradeCellViewDataPtr data);
  void RefreshCellView() override;
  void UpdateElapsedTime();
  void UpdateTradeInfo();
  Task<> OnClickTrade();
  Task<> OnClickCancel();
  void OnClickDetail();
  void OnClickApplyDetail();

  const GuildHomeBbsTradeCellViewDataPtr& Data() const { return _data; }

 private:
  OptionalRef<CardUnit> _userIcon;
  OptionalRef<Node> _emptyIcon;
  OptionalRef<BaseRichText> _userName;
  OptionalRef<Node> _leaveText;
  OptionalRef<BaseRichText> _systemMessage;
  OptionalRef<BaseRichText> _limitTime;
  OptionalRef<BaseRichText> _elapsedTime;
  OptionalRef<Node> _tradeEnable;
  OptionalRef<Node> _tradeDisable;
  OptionalRef<Node> _tradeButton;
  OptionalRef<Node> _tradeButtonDisable;
  OptionalRef<Node> _cancelButton;
  OptionalRef<BaseAsyncImage> _giveItemIcon;
  OptionalRef<BaseAsyncImage> _recieveItemIcon;
  GuildHomeBbsTradeCellViewDataPtr _data;
};

class GuildHomeBbsTradeController : public GuildHomeBbsBaseController {
  OSTREL_COMPONENT(GuildHomeBbsTradeController, GuildHomeBbsBaseController)

 public:
  using CellType = AppliEnum::GuildBbsTradeCellType;

  // The circle's note that somebody has offered for one of the player's trades.
  static constexpr int TradeOfferMessageId = 601;
  static constexpr char LimitTimeFormat[] = "あと{0}";

  Task<> UpdateBbsMessages(SelectType selectType, bool isScrollTop) override;
  void SetBbsData(SelectType selectType, bool isScrollTop);
  bool SetBbsTrades(SelectType selectType);
  void OnSuccessTrade(Rows<GuildBbsTradeModel> bbsTrades);
  void OnSuccessCancel(Rows<GuildTradeModel> bbsTrades);
  void OnSuccessDetail();
  void OnSuccessApplyDetail();

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

  const std::vector<GuildHomeBbsTradeCellViewDataPtr>& CellRows() const { return _bbsCellViewData; }

 private:
  void MeasureCells() override;
  void InsertLoadingRow() override;
  void RemoveLoadingRow() override;
  struct CellTemplate {
    const AssetPtr<Template>* prefab;
    float height;
  };
  CellTemplate TemplateOf(const GuildHomeBbsTradeCellViewData& row) const;
  // Whether the player can still offer for each other member's trade that wants one of `itemIds`.
  void RetestTradeEnable(const std::vector<int>& itemIds);

  AssetPtr<Template> _tradeOtherCellPrefab;
  AssetPtr<Template> _tradeOtherNoIconCellPrefab;
  AssetPtr<Template> _tradeSelfCellPrefab;
  AssetPtr<Template> _tradeSelfNoIconCellPrefab;
  AssetPtr<Template> _tradeSystemCellPrefab;
  AssetPtr<Template> _tradeSystemDetailCellPrefab;
  AssetPtr<Template> _tradeLoadingCellPrefab;

  float _tradeOtherCellHeight = 0;
  float _tradeOtherNoIconCellHeight = 0;
  float _tradeSelfCellHeight = 0;
  float _tradeSelfNoIconCellHeight = 0;
  float _tradeSystemHeight = 0;
  float _tradeSystemDetailHeight = 0;
  float _tradeLoadingCellHeight = 0;

  // The page that the last request brought, newest first.
  Rows<GuildBbsTradeModel> _guildBbsTrades;
  std::vector<GuildHomeBbsTradeCellViewDataPtr> _bbsCellViewData;
};

}  // namespace ostrel
