// The stores of the player's room: its likes, its pages and what can be placed in them.
#pragma once

#include <map>

#include "data/api/models/room_models.h"
#include "data/rules/room_info_util.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserRoom : public PublishingLocalData<UserRoomModel> {
 public:
  Row<UserRoomModel> GetSelfUserRoomModel();
};

class UserRoomBg : public BaseLocalData<UserRoomBgModel, &UserRoomBgModel::itemId> {};

class UserRoomDisplay : public BaseLocalData<UserRoomDisplayModel, &UserRoomDisplayModel::itemId> {
};

class UserRoomItem : public PublishingLocalData<UserRoomItemModel, &UserRoomItemModel::itemId> {
 public:
  int GetNumberByMasterId(int masterId);
};

class UserRoomItemTrading
    : public BaseLocalData<UserRoomItemTradingModel, &UserRoomItemTradingModel::itemId> {};

class UserRoomPage {
 public:
  using RoomPageInfo = RoomInfoUtil::RoomPageInfo;

  void Update(const Rows<UserRoomPageModel>& list, bool clear);
  void Merge(const Rows<UserRoomPageModel>& list) { Update(list, false); }

  Rows<RoomPageInfo> All() const { return _roomPageInfoMap.Values(); }
  Row<RoomPageInfo> GetByPageIndex(int pageIndex) const { return _roomPageInfoMap.Get(pageIndex); }
  // How often each room item, or each card's bromide, is placed over all pages.
  std::map<int, int> GetArrangedRoomItemMap() const;
  std::map<int, int> GetArrangeBromideMap() const;

 private:
  OrderedMap<int, Row<RoomPageInfo>> _roomPageInfoMap;
};

}  // namespace ostrel
