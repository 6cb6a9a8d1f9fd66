// Hands the player room goods, as a shop or a lottery would, for the screens that trade them.
#include "data/api/models/room_models.h"
#include "data/master/room_tables.h"
#include "server/api/call.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Sets the count instead of adding to it: giving 3 twice leaves 3, not 6. The change is made in
// the server's data, in one transaction, for the player whose id the client has saved.
Action GiveRoomItem(Arguments& words) {
  const int itemId = words.Integer();
  const int number = words.Integer();
  return [itemId, number](Session& session) {
    session.Server().Transact([&](server::Call& call) {
      server::Player* player = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
      if (!player) throw StepError("nobody has registered");
      // Looked up before the row is obtained, so an unknown id fails without touching the player's
      // table. The row also needs the type from here.
      const auto master = MasterDataAccessor::roomItem.Find(itemId);
      if (!master) throw StepError("there is no such room item");
      auto& row = player->TableOf<UserRoomItemModel>().Obtain(&UserRoomItemModel::itemId, itemId);
      row.typeId = master->type;
      row.number = number;
    });
  };
}

const StepFamily kSteps{
    {"player room-item", "ID N", "Leaves the player N copies of that room item.", GiveRoomItem},
};

}  // namespace
}  // namespace ostrel::drive
