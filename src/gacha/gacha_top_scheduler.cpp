#include "gacha/gacha_top_scheduler.h"

#include "data/api/requests/gacha_requests.h"
#include "shell/page/base_task_object.h"

namespace ostrel {
namespace {

// Which gachas are offered, and how often each way of drawing them has been used.
class GetGachaInfoTask : public SceneTask<GachaTopSceneContext> {
  Task<> Run() override {
    const auto answer = co_await PostRequest<GachaInfoRequest>();
    context->gachaIdList = answer ? answer->gacha_ids : std::vector<int>{};
  }
};

}  // namespace

void GachaTopScheduler::Init() {
  AddTask<GetGachaInfoTask>();
}

}  // namespace ostrel
