#include "gacha/gacha_top_scheduler.h"

#include "data/api/requests/gacha_requests.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/page/base_task_object.h"

namespace ostrel {
namespace {

constexpr char kNotLoaded[] = "ガチャの情報を読み込めませんでした";

// Which gachas are offered, and how often each way of drawing them has been used.
class GetGachaInfoTask : public SceneTask<GachaTopSceneContext> {
  Task<> Run() override {
    const auto answer = co_await PostTellingRefusal<GachaInfoRequest>({}, kNotLoaded);
    // Without the server's list the page would say that no gacha is open: it is not built, and
    // the player stays where she was, free to ask again.
    if (!answer) throw Cancelled("the gachas were refused");
    context->gachaIdList = answer->gacha_ids;
  }
};

}  // namespace

void GachaTopScheduler::Init() {
  AddTask<GetGachaInfoTask>();
}

}  // namespace ostrel
