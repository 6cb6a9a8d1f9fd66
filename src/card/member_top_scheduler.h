// Opens the member album on its top page: from the menu and the story top on the first member of
// the player's members, and from the artist rank on the member that was tapped.
#pragma once

#include "data/api/requests/card_requests.h"
#include "shell/page/base_task_object.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

// The page writes both back, so that the same context reopens it where the player left it.
struct MemberTopSceneContext : BaseUISceneContext {
  int memberId = 0;  // 0: none chosen yet.
  float scrollPosition = 0;
};

// Refreshes the voices that the player has, each time the page opens.
class MemberTopTask : public RequestTask<AlbumVoiceRequest> {};

class MemberTopScheduler : public BaseChangeSceneTaskScheduler<MemberTopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/member/top/member_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override { AddTask<MemberTopTask>(); }
};

}  // namespace ostrel
