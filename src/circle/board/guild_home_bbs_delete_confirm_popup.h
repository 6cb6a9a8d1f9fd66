// The confirmation that deletes the board posts that the player has chosen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "engine/core/task.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

// Asks before deleting the chosen posts. Closes itself once the server has answered.
class GuildHomeBbsDeleteConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeBbsDeleteConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomebbsdeleteconfirmpopup_prefab";

  // `onSuccess` runs only when the server has deleted the posts.
  void Initialize(std::vector<std::string> deleteIds, Callback onSuccess);
  // The answer's body when the server deleted them, else null.
  static Task<std::shared_ptr<GuildBbsDeleteResponse>> BbsDeleteRequest(
      std::vector<std::string> bbsIds);

 protected:
  Task<> OnClickPositive() override;

 private:
  std::vector<std::string> _deleteIds;
  Callback _onSuccess;
  bool _isSending = false;
};

}  // namespace ostrel
