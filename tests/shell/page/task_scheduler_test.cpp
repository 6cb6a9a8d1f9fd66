/*
 * Drives a BaseTaskScheduler by hand to pin down how many updates a list of tasks takes and what a
 * failed task does to those behind it. The list scheduler fills its list in Init and notes
 * finished tasks in their order.
 */
#include "engine/core/wait.h"
#include "shell/page/base_task_scheduler.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

struct ListScheduler : BaseTaskScheduler {
  void Init() override { taskList = tasks; }
  void CallBackTaskDone(BaseTaskObject& task) override { done.push_back(&task); }

  std::vector<TaskPtr> tasks;
  std::vector<BaseTaskObject*> done;
};

struct SlowTask : SimpleTask {
  Task<> Run() override {
    ProcessUpdate();
    co_await DelayFrames(2);
  }
  void Update() override { ++updates; }

  int updates = 0;
};

struct FailingTask : BaseTaskObject {
  Task<> Enter() override {
    processStep = PROCESS_STEP_ERROR;
    return {};
  }
};

using TaskScheduler = EngineTest;

TEST_F(TaskScheduler, TakesOneUpdateForEachTaskAndOneToFinish) {
  for (const int count : {0, 3}) {
    const auto scheduler = std::make_shared<ListScheduler>();
    for (int i = 0; i < count; ++i) scheduler->tasks.push_back(std::make_shared<EmptyTaskObject>());
    // This update comes before Process and is not counted, so it must use up no task: 3 tasks
    // still take 4 counted updates, and an empty list takes 1.
    scheduler->Update();
    scheduler->Process();
    int updates = 0;
    for (; !scheduler->IsFinished(); ++updates) scheduler->Update();

    EXPECT_EQ(updates, count + 1);
    ASSERT_EQ(std::ssize(scheduler->done), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(scheduler->done[i], scheduler->tasks[i].get());
  }
}

TEST_F(TaskScheduler, UpdatesALongTaskAndStopsForGoodAtAFailedOne) {
  const auto slow = std::make_shared<SlowTask>();
  const auto last = std::make_shared<EmptyTaskObject>();
  const auto scheduler = std::make_shared<ListScheduler>();
  scheduler->tasks = {slow, std::make_shared<FailingTask>(), last};
  int failures = 0;
  scheduler->Process([&](BaseTaskObject&) { ++failures; });
  // Ten frames are far more than the slow task needs, so a last task still at PROCESS_STEP_NONE
  // was not merely late, and a failure told again would show in the count.
  for (int frame = 0; frame < 10; ++frame, Step()) scheduler->Update();

  EXPECT_EQ(slow->updates, 2);
  EXPECT_TRUE(scheduler->IsError());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(last->processStep, BaseTaskObject::PROCESS_STEP_NONE);
}

}  // namespace
}  // namespace ostrel
