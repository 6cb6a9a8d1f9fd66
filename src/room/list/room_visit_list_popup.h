// The rooms to visit: the week's ranking of likes, the members of the player's circle, and a room
// picked at random.
#pragma once

#include "room/list/base_room_user_list_popup.h"

namespace ostrel {

// Supplies the base list popup with two tabs of rooms, both without a limit on their length and
// only the first with ranks. For each tab it holds three lists taken from one answer, which the
// getters pick by index.
class RoomVisitListPopup : public BaseRoomUserListPopup {
  OSTREL_COMPONENT(RoomVisitListPopup, BaseRoomUserListPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/room/common/popup/roomvisitlistpopup_prefab";
  // The getters compare plain indexes, so these values stand in the order of the tab names.
  enum class TabType { RANKING, GUILD };

 protected:
  Task<> OnCreate() override;
  std::vector<std::string> GetTabNameList() const override;
  Rows<UserModel> GetUserModelList(int tabIndex) const override;
  RoomPageRows GetRoomPageInfoList(int tabIndex) const override;
  Rows<UserRoomModel> GetUserRoomModelList(int tabIndex) const override;
  int GetListMaxCount(int) const override { return -1; }
  bool IsShowRank(int tabIndex) const override { return tabIndex == 0; }
  RoomVisitRoute GetRoomVisitRoute(int tabIndex) const override;
  void UpdateUi() override;

 private:
  void OnClickRandomVisitButton();

  Ref<BaseRichText> _termText;
  Rows<UserModel> _rankingUserModelList;
  RoomPageRows _rankingRoomPageInfoList;
  Rows<UserRoomModel> _rankingUserRoomModelList;
  // Null until a ranking answer brings a row; the term text stays hidden meanwhile.
  Row<RankingInfoModel> _rankingInfoModel;
  Rows<UserModel> _guildUserModelList;
  RoomPageRows _guildRoomPageInfoList;
  Rows<UserRoomModel> _guildUserRoomModelList;
};

}  // namespace ostrel
