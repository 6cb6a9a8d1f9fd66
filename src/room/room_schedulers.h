// Opens the player's own room, and another player's room for a visit.
#pragma once

#include <string>
#include <utility>

#include "data/api/requests/room_requests.h"
#include "data/rules/room_info_util.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct RoomTopSceneContext : BaseUISceneContext {
  // What the server put in a room opened for the first time, for the page to tell once.
  Rows<RewardModel> furnishings;
};

class RoomTopScheduler : public BaseChangeSceneTaskScheduler<RoomTopSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override {
    return {"misc/prefabs/page/room/top/room_top_content_prefab"};
  }

 private:
  void Init() override;
};

// Filled by the opener; the rest by the loading task.
struct RoomVisitSceneContext : BaseUISceneContext {
  std::string targetPlayerId;
  RoomVisitRoute roomVisitRoute = RoomVisitRoute::None;
  bool isRandom = false;

  std::shared_ptr<const RoomInfoUtil::RoomPageInfo> roomPageInfo;
  Row<UserRoomModel> userRoom;
  std::pair<int, int> profileCardInfo;
  bool isLikedToday = false;
  int dailyRemainLikeCount = 0;
};

class RoomVisitScheduler : public BaseChangeSceneTaskScheduler<RoomVisitSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override {
    return {"misc/prefabs/page/room/visit/room_visit_content_prefab"};
  }

 private:
  void Init() override;
};

// The visit page is rebuilt even when it is the page shown, so that a random visit from it brings
// another room.
void OpenRoomVisit(std::string targetPlayerId, RoomVisitRoute route);
void OpenRandomRoomVisit();

}  // namespace ostrel
