// A row of the board's trade tab, and the cell that draws it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "engine/core/asset.h"
#include "engine/text/date_format.h"
#include "engine/ui/recycling_list.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class CardUnit;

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

}  // namespace ostrel
