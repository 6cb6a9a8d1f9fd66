// Opens the home page, by way of the login bonus page while bonuses are pending.
#pragma once

#include <memory>

#include "data/api/models/home_models.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class ApiInformationLoader;

// Empty until the tutorial is complete.
struct MypageSceneContext : BaseUISceneContext {
  std::shared_ptr<ApiInformationLoader> informationLoader;
  Rows<MiscNotice> miscNoticeList;
  Row<HomeBadgeModel> homeBadge;
};

class MypageScheduler : public BaseChangeSceneTaskScheduler<MypageSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override { return {PageName::kHome}; }

 private:
  void Init() override;
};

}  // namespace ostrel
