// The circle's trading space: the trades on exhibit, those the player has applied to, and the
// player's own with the applications to decide, each narrowed by item type and member.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circle/facade/guild_scenes.h"
#include "data/api/models/guild_models.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/scene_scheduler.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {

class BaseRichText;
class GridView;
class SwitchingButton;
class TabController;

struct GuildTradeSceneContext : BaseUISceneContext {
  GuildTradeTabType tabType = GuildTradeTabType::REQUEST;
};

class GuildTradeScheduler : public BaseChangeSceneTaskScheduler<GuildTradeSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/guild/trade/guild_trade_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

class GuildTradePrefabsSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GuildTradePrefabsSceneController, BasePrefabSceneController)

 public:
  using TabType = GuildTradeTabType;
  enum class SwitchType { ALL = 0, YOUR = 1 };

  static constexpr char NoRequestList[] = "出品中のアイテムがありません";
  static constexpr char NoApplyList[] = "申請中のアイテムがありません";
  static constexpr char NoApprovalPendingList[] = "承認待ちのアイテムがありません";

  Task<> OnClickTab(int index);
  void OnClickSwitching();
  Task<> OnclickFilter();
  // What the filter popup chose: the rows are drawn again, with no request.
  void SetFilterInfo(FilterInfo filterInfo);
  Task<> OnClickExhibit();

  Task<> TradeListRequest(bool isScrollTop);
  void UpdateTradeList(bool isScrollTop);
  void UpdateFilterButton();
  void UpdateSwitchButton();

  Task<> OnSuccessExhibit();
  Task<> OnSuccessTrade(int index);
  Task<> OnSuccessOfferCancel(int index);
  Task<> OnSuccessExecCancel(int index);
  Task<> OnSuccessApprove(int index);
  Task<> OnSuccessRejection(int index);

  TabType CurrentTab() const { return static_cast<TabType>(_currentTabIndex); }
  int RowCount() const;
  // The trade of each row, in the order shown.
  std::vector<std::string> RowTradeIds() const;

 private:
  Task<> OnCreate() override;
  void AddTradeItem(int& index, bool isSelectSelf, const std::string& selfPlayerId,
                    const Row<GuildTradeModel>& trade, const Row<GuildTradeOfferModel>& offer,
                    const std::string& limitTime);
  bool IsFilteredOut(int giveItemId) const;
  Task<> ReloadAfterAction();
  // Selects the tab without a request.
  void ShowTab(int index);

  Ref<TabController> _tabController;
  Ref<Node> _buttonParent;
  Ref<SwitchingButton> _filterButton;
  Ref<SwitchingButton> _switchingButton;
  Ref<GridView> _gridView;
  Ref<BaseRichText> _discriptionText;

  Rows<GuildTradeModel> _guildTrads;
  Rows<GuildTradeOfferModel> _guildTradeOffers;
  int _currentTabIndex = 0;
  // The tab whose rows are drawn; -1 before the first.
  int _shownTabIndex = -1;
  // Counts the list requests, so that an overtaken answer draws nothing.
  int _listTicket = 0;
  SwitchType _switchType = SwitchType::ALL;
  std::optional<FilterInfo> _filterInfo;
};

}  // namespace ostrel
