// The circle's pages and views that its other screens lead to, across the private folders of
// each screen family; src/app defines them.
#pragma once

#include <functional>
#include <memory>

#include "data/api/models/guild_models.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

enum class GuildTradeTabType;
class Node;

// What the view of a completed trade shows. A member id of 0 is the first member of the table.
struct GuildTradeSuccessViewContext : BaseUIViewContext {
  int selfMemberId = 0;
  int otherMemberId = 0;
  int selfItemId = 0;
  int otherItemId = 0;
};

}  // namespace ostrel

namespace ostrel::CircleDoor {

void Trade(GuildTradeTabType tabType, bool isClearHistory);
void Donation(bool isClearHistory);
// The circle's board, which the home holds in `parent`. `onGuildInfoUpdate` shows a circle that
// the board has changed.
Task<> Board(Ref<Node> parent, Rows<GuildUserModel> guildUsers,
             std::function<void(Row<GuildModel>)> onGuildInfoUpdate);
// `onClose` runs once the view has closed.
void TradeSuccess(std::shared_ptr<GuildTradeSuccessViewContext> context,
                  std::function<void()> onClose);

}  // namespace ostrel::CircleDoor
