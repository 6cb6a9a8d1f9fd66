// The circle's pages and views that the circle's other screens lead to.
#include "circle/circle_doors.h"

#include "circle/donation/guild_donation_page.h"
#include "circle/trade/guild_trade_page.h"
#include "circle/trade/guild_trade_success_view.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel::CircleDoor {

void Trade(GuildTradeTabType tabType, bool isClearHistory) {
  const auto scheduler = std::make_shared<GuildTradeScheduler>();
  scheduler->GetSceneContext()->tabType = tabType;
  scheduler->clearHistory = isClearHistory;
  OpenPage(scheduler);
}

void Donation(bool isClearHistory) {
  const auto scheduler = std::make_shared<GuildDonationScheduler>();
  scheduler->clearHistory = isClearHistory;
  OpenPage(scheduler);
}

void TradeSuccess(std::shared_ptr<GuildTradeSuccessViewContext> context,
                  std::function<void()> onClose) {
  OpenView<GuildTradeSuccessPrefabViewController>(
      GuildTradeSuccessPrefabViewController::kPrefab, std::move(context),
      [onClose = std::move(onClose)](BasePrefabViewController::Status) {
        if (onClose) onClose();
      });
}

}  // namespace ostrel::CircleDoor
