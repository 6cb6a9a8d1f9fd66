/*
 * Sets up what the page tests walk through: templates for four pages and a view, and a scheduler
 * whose task and whose page note their runs in one shared event list. SampleScheduler's Init
 * queues the tasks, the page's OnCreate then does the work the scheduler carries, and TakeEvents
 * hands the list over and empties it.
 */
#include "tests/shell/page/sample_pages.h"

#include <fmt/format.h>

#include "data/api/requests/account_requests.h"
#include "engine/scene/register.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {
namespace {

// The list lives as long as the process, so events that a test does not take are still there for
// the next one.
std::vector<std::string> events;

class SampleTask : public SimpleTask {
 public:
  explicit SampleTask(std::string page) : _page(std::move(page)) {}

 private:
  Task<> Run() override {
    events.push_back("task " + _page);
    return {};
  }

  std::string _page;
};

}  // namespace

class SamplePage : public BasePrefabSceneController {
  OSTREL_COMPONENT(SamplePage, BasePrefabSceneController)

  Task<> PlayBgm() override { return {}; }
  Task<> OnCreate() override {
    events.push_back("create " + _sceneSettingData.sceneName);
    // The page takes its work from the scheduler that is current at this moment; one of another
    // type makes the cast throw std::bad_cast.
    const auto& scheduler =
        dynamic_cast<SampleScheduler&>(*SamplePagesTest::Host().GetCurrentScheduler());
    return scheduler.onCreate ? scheduler.onCreate() : Task<>();
  }
};

OSTREL_REGISTER(SamplePage);

void SampleScheduler::Init() {
  AddTask<SampleTask>(_name);
  if (postsRequest) AddTask<RequestTask<UserInfoRequest>>({});
}

SamplePagesTest::SamplePagesTest() {
  for (const char* path : {"a", "b", "c", PageName::kHome}) {
    Ship(fmt::format(R"(<template path="{}" controller="SamplePage"/>)", path));
  }
  Ship(R"(<template path="view" controller="BasePrefabViewController" _openType="SCALE"/>)");
  StartToTitle();
}

void SamplePagesTest::Open(SchedulerPtr page, PageOpening opening) {
  OpenPage(std::move(page), opening);
  Settle();
}

void SamplePagesTest::GoBack() {
  PressBack();
  Settle();
}

std::vector<std::string> SamplePagesTest::TakeEvents() {
  return std::exchange(events, {});
}

}  // namespace ostrel
