// The trade tab of the circle's board: each trade that a member puts up, with the item given and
// the one wanted, and the circle's notes on trades, oldest at the top. From another member's trade
// the player offers the wanted item or withdraws the offer made; the notes lead to the trade page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "circle/board/guild_home_bbs_trade_cell.h"
#include "engine/core/asset.h"
#include "engine/ui/recycling_list.h"

namespace ostrel::AppliEnum {
enum class GuildBbsTradeCellType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class Template;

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
  void InsertLoadingRow() override;
  void RemoveLoadingRow() override;
  // The template that draws a row, or none for a kind that the tab does not know.
  const AssetPtr<Template>* TemplateOf(const GuildHomeBbsTradeCellViewData& row) const;
  // Whether the player can still offer for each other member's trade that wants one of `itemIds`.
  void RetestTradeEnable(const std::vector<int>& itemIds);

  AssetPtr<Template> _tradeOtherCellPrefab;
  AssetPtr<Template> _tradeOtherNoIconCellPrefab;
  AssetPtr<Template> _tradeSelfCellPrefab;
  AssetPtr<Template> _tradeSelfNoIconCellPrefab;
  AssetPtr<Template> _tradeSystemCellPrefab;
  AssetPtr<Template> _tradeSystemDetailCellPrefab;
  AssetPtr<Template> _tradeLoadingCellPrefab;

  // The page that the last request brought, newest first.
  Rows<GuildBbsTradeModel> _guildBbsTrades;
  std::vector<GuildHomeBbsTradeCellViewDataPtr> _bbsCellViewData;
};

}  // namespace ostrel
