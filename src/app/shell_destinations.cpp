#include "shell/page/shell_destinations.h"

#include "mypage/mypage_scheduler.h"
#include "shell/appli_manager.h"

namespace ostrel {

Task<> LoadMainScene(Scene::LoadMode) {
  return {};
}

void CallBackDownload(const std::string&) {}

SchedulerPtr MakeHomeScheduler() {
  return std::make_shared<MypageScheduler>();
}

}  // namespace ostrel
