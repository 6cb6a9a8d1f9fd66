// Whose rooms the player has liked, and who has liked hers, with the totals of both.
#pragma once

#include "room/list/base_room_user_list_popup.h"

namespace ostrel {

// The base class asks for rows and settings by tab through the overridden methods. The list cap,
// the rank display and the visit route ignore the tab index, so they are the same on each tab.
class RoomTopLikeHistoryPopup : public BaseRoomUserListPopup {
  OSTREL_COMPONENT(RoomTopLikeHistoryPopup, BaseRoomUserListPopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/room/top/popup/roomtoplikehistorypopup_prefab";
  static constexpr int LIST_MAX_COUNT = 20;

 protected:
  Task<> OnCreate() override;
  std::vector<std::string> GetTabNameList() const override;
  Rows<UserModel> GetUserModelList(int tabIndex) const override;
  RoomPageRows GetRoomPageInfoList(int tabIndex) const override;
  Rows<UserRoomModel> GetUserRoomModelList(int tabIndex) const override;
  int GetListMaxCount(int) const override { return LIST_MAX_COUNT; }
  bool IsShowRank(int) const override { return false; }
  RoomVisitRoute GetRoomVisitRoute(int) const override { return RoomVisitRoute::History; }
  void UpdateUi() override;

 private:
  Ref<BaseRichText> _likeCountTagText;
  Ref<BaseRichText> _likeCountCountText;
  // The send and received rows are kept as two separate sets, each with its own users, room pages
  // and user rooms, so filling one set leaves the other as it was.
  Rows<UserModel> _sendUserModelList;
  RoomPageRows _sendRoomPageInfoList;
  Rows<UserRoomModel> _sendUserRoomModelList;
  Rows<UserModel> _receivedUserModelList;
  RoomPageRows _receivedRoomPageInfoList;
  Rows<UserRoomModel> _receivedUserRoomModelList;
};

}  // namespace ostrel
