/*
 * Queues the work that precedes the home page and gathers its results in the page's context.
 * Pending login bonuses divert the run to their own page, so the tasks queued behind that step do
 * not get their turn in this pass. Only the home request and the news loader write to the context.
 */
#include "mypage/mypage_scheduler.h"

#include <algorithm>
#include <limits>

#include "data/api/requests/home_requests.h"
#include "data/master/login_bonus_tables.h"
#include "data/rules/quest_util.h"
#include "data/stores/home_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/user_info.h"
#include "mypage/information_loader.h"
#include "mypage/login_bonus/login_bonus_scheduler.h"
#include "shell/doors/shop_doors.h"

namespace ostrel {
namespace {

class StoreProductInitialTask : public SimpleTask {
  Task<> Run() override {
    ShopDoor::InitializeStore();
    return {};
  }
};

using HomeCheckTask = RequestTask<HomeCheckRequest>;

// A bonus that the master data lacks gets the largest int, so it sorts behind those with a smaller
// priority number.
int PriorityOf(const Row<UserLoginBonusModel>& pending) {
  const auto bonus = MasterDataAccessor::loginBonus.Find(pending->bonusId);
  return bonus ? bonus->priority : std::numeric_limits<int>::max();
}

// With bonuses pending it is never done: their page takes over, and asks for the home page anew.
class LoginbounsTask : public BaseTaskObject {
  Task<> Enter() override {
    const auto rows = ServerData::userLoginBonus->All();
    Rows<UserLoginBonusModel> pending(rows.begin(), rows.end());
    if (pending.empty()) {
      processStep = PROCESS_STEP_DONE;
      return {};
    }
    // Lower numbers are shown first, and the stable sort keeps equal ones in the store's order.
    std::ranges::stable_sort(pending, {}, PriorityOf);
    OpenPage<LoginBonusScheduler>(
        [&](LoginBonusSceneContext& context) { context.loginBonusDataList = pending; },
        PageOpening::Rebuild);
    return {};
  }
};

class HomeGetTask : public SceneTask<MypageSceneContext> {
  Task<> Run() override {
    const auto answer = co_await PostRequest<HomeGetRequest>({});
    // Set before the answer is checked, so that a failed request still leaves the page a badge
    // that is not null.
    context->homeBadge = std::make_shared<HomeBadgeModel>();
    if (!answer) co_return;
    context->miscNoticeList = answer->misc_notice;
    if (!answer->home_badge.empty()) context->homeBadge = answer->home_badge.front();
  }
};

// A live that the server still counts as started was left by closing the game.
class QuestRetireTask : public SimpleTask {
  Task<> Run() override {
    const auto live = ServerData::userQuestStatus->GetData();
    if (!live || !live->status) return {};
    return QuestUtil::QuestRetireRequest(static_cast<AppliEnum::QuestType>(live->questType));
  }
};

class InformationTask : public SceneTask<MypageSceneContext> {
  Task<> Run() override {
    const auto loader = std::make_shared<ApiInformationLoader>();
    co_await loader->UpdateList();
    // Handed over only after the update, so the page never gets a loader whose list is still being
    // fetched.
    context->informationLoader = loader;
  }
};

}  // namespace

void MypageScheduler::Init() {
  AddTask<StoreProductInitialTask>();
  // Before the tutorial is complete only the store is set up, and the context's badge and loader
  // stay null.
  if (!ServerData::userInfo->IsCompleteTutorial()) return;
  AddTask<HomeCheckTask>();
  AddTask<LoginbounsTask>();
  AddTask<HomeGetTask>();
  AddTask<QuestRetireTask>();
  AddTask<InformationTask>();
}

}  // namespace ostrel
