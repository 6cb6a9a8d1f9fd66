/*
 * Drives coroutine tasks frame by frame and checks when they start, finish, fail and are
 * cancelled, and on which thread their work runs. Small coroutines in the fixture wait a given
 * number of frames and then return, throw or write to a log. The tests compare that log, the frame
 * count and the reported errors with what they expect. Combined tasks, the semaphore, worker
 * threads and object lifetime are covered the same way.
 */
#include "engine/core/task.h"

#include <thread>

#include "engine/core/completion_source.h"
#include "engine/core/scoped.h"
#include "engine/core/semaphore.h"
#include "engine/core/wait.h"
#include "engine/core/worker.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// Awaits the same task twice, so a finished task must give its value again: 42 + 42 = 84.
Task<int> Twice(Task<int> task) {
  co_return co_await task + co_await task;
}

class TaskTest : public EngineTest {
 protected:
  Task<int> Answer(int frames) {
    log.push_back("started");
    co_await DelayFrames(frames);
    co_return 42;
  }

  Task<int> Count(int frames) {
    co_await DelayFrames(frames);
    co_return frames;
  }

  Task<int> CountThenFail(int frames) {
    co_await Fail(frames);
    co_return frames;
  }

  Task<> Fail(int frames) {
    co_await DelayFrames(frames);
    throw std::runtime_error("broken");
  }

  // The name is taken by value because the coroutine outlives the call. The permit is held until
  // the coroutine ends, so "out" is logged before the next visitor's "in".
  Task<> Visit(std::string name, CancellationToken token = {}) {
    const auto permit = co_await semaphore.Acquire(token);
    log.push_back(name + " in");
    co_await DelayFrames(3);
    log.push_back(name + " out");
  }

  std::vector<std::string> log;
  Semaphore semaphore;
};

TEST_F(TaskTest, StartsAtOnceAndLosesNoFrameOnFinishedWork) {
  const Task<int> answer = Answer(2);
  EXPECT_THAT(log, ElementsAre("started"));
  Step();
  EXPECT_FALSE(answer.IsDone());
  Step();
  EXPECT_EQ(Twice(answer).Result(), 84);
  EXPECT_TRUE(WaitUntil([] { return true; }).IsDone());
}

// Three failures, one report: the first is thrown to the caller that awaits it, the second is a
// mere cancellation, and the third belongs to a task that was dropped.
TEST_F(TaskTest, OnlyAnErrorThatNobodySeesIsReported) {
  EXPECT_THROW(Await(Fail(1)), std::runtime_error);
  const CancellationSource source;
  WithoutResult(Delay(1, source.Token()));
  source.Cancel();
  Fail(1);
  Step();
  EXPECT_THAT(TakeReports(), ElementsAre("broken"));
}

TEST_F(TaskTest, DelaysFollowTheirClock) {
  Time::SetScale(0.5f);
  // Both delays start in the same frame. At 60 frames per second 0.2 s is 12 frames, and at half
  // speed 24.
  const Task<> scaled = Delay(0.2);
  Await(Delay(0.2, Clock::Unscaled));
  EXPECT_EQ(Time::FrameCount(), 12);
  Await(scaled);
  EXPECT_EQ(Time::FrameCount(), 24);
}

TEST_F(TaskTest, ALinkedSourceIsCancelledByItsParentButNotTheOtherWay) {
  const CancellationSource parent;
  CancellationSource child = CancellationSource::Linked({parent.Token()});
  const CancellationToken first = child.Token();
  // Renew cancels the token handed out before and gives a fresh one, which has to be linked to the
  // parent again.
  const Task<> wait = Delay(5, child.Renew({parent.Token()}));
  EXPECT_TRUE(first.IsCancelled());
  EXPECT_FALSE(parent.IsCancelled() || child.IsCancelled());
  parent.Cancel();
  EXPECT_THROW(Await(wait, 0.1), Cancelled);
}

TEST_F(TaskTest, WhenAllEndsWithTheLastOrWithTheFirstError) {
  Await(WhenAll(Answer(3), DelayFrames(5)));
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_THROW(Await(WhenAll(DelayFrames(100), Fail(1))), std::runtime_error);
  // The error ends the wait one frame after the fifth, without the other 100 frames.
  EXPECT_EQ(Time::FrameCount(), 6);
}

TEST_F(TaskTest, ValuesOfRunsSideBySideAndKeepsTheOrderGiven) {
  EXPECT_THAT(Await(ValuesOf<int>({Count(4), Count(1), Count(3)})), ElementsAre(4, 1, 3));
  // Four frames is the longest of the three counts; one after another they would take eight.
  EXPECT_EQ(Time::FrameCount(), 4);
  EXPECT_THROW(Await(ValuesOf<int>({Count(1), CountThenFail(2), Count(9)})), std::runtime_error);
  EXPECT_EQ(Time::FrameCount(), 6);
}

TEST_F(TaskTest, TheSemaphoreServesInOrderAndSkipsWhoLeftTheLine) {
  const CancellationSource impatient;
  // The first visitor gets the permit at once and the other two queue. The second is cancelled
  // while it waits, so it logs nothing and the permit passes to the third.
  Visit("a");
  Visit("b", impatient.Token());
  const Task<> last = Visit("c");
  impatient.Cancel();
  Await(last);
  EXPECT_THAT(log, ElementsAre("a in", "a out", "c in", "c out"));
  EXPECT_TRUE(semaphore.IsIdle());
}

TEST_F(TaskTest, WorkComesBackInTheNextFrameWithItsValueOrItsError) {
  const auto thread = RunOnWorker([] { return std::this_thread::get_id(); });
  const auto failure = RunOnWorker([] { throw std::out_of_range("far"); });
  // Even if the worker has finished by now, its result is handed over in a step and not before.
  EXPECT_FALSE(thread.IsDone());
  Step();
  EXPECT_NE(thread.Result(), std::this_thread::get_id());
  EXPECT_THROW(failure.Result(), std::out_of_range);
}

// Tells which thread has destroyed it.
struct Garbage {
  explicit Garbage(std::shared_ptr<std::thread::id> by) : freedBy(std::move(by)) {}
  Garbage(Garbage&&) = default;
  ~Garbage() {
    // A moved-from object holds a null pointer and stays silent, so the last holder is the one
    // that records its thread.
    if (freedBy) *freedBy = std::this_thread::get_id();
  }
  std::shared_ptr<std::thread::id> freedBy;
};

TEST_F(TaskTest, GarbageIsDestroyedOnAWorkerOnceThereAreWorkersOrWhereAWorkerDropsIt) {
  const auto freedBy = std::make_shared<std::thread::id>();
  // This has to come before the first RunOnWorker: with no worker started yet, the object is
  // destroyed right here.
  DisposeOnWorker(Garbage{freedBy});
  EXPECT_EQ(*freedBy, std::this_thread::get_id());

  Await(RunOnWorker([] {}));
  *freedBy = {};
  DisposeOnWorker(Garbage{freedBy});
  Step();
  EXPECT_NE(*freedBy, std::thread::id());
  EXPECT_NE(*freedBy, std::this_thread::get_id());

  // What a worker itself drops goes at once, on that worker, with nothing queued behind it.
  *freedBy = {};
  const auto worker = RunOnWorker([freedBy] {
    DisposeOnWorker(Garbage{freedBy});
    return *freedBy == std::this_thread::get_id();
  });
  Step();
  EXPECT_TRUE(worker.Result());
}

class Errand : public Object {
 public:
  Task<int> Run() {
    const ScopedFlag running(isRunning);
    co_await NextFrame();
    co_return 7;
  }
  bool isRunning = false;
};

TEST_F(TaskTest, AMemberCoroutinePinsItsObjectUntilItEnds) {
  auto errand = std::make_shared<Errand>();
  const std::weak_ptr watcher = errand;
  // The exchange leaves a temporary as the last outside owner, and it dies with this statement.
  // From then on the running coroutine keeps the object alive.
  const Task<int> answer = std::exchange(errand, nullptr)->Run();
  EXPECT_FALSE(watcher.expired());
  EXPECT_EQ(Await(answer), 7);
  EXPECT_TRUE(watcher.expired());
  // An object that no shared pointer owns cannot be pinned, so the call is refused.
  EXPECT_THROW(Errand().Run(), std::logic_error);
}

TEST_F(TaskTest, AWaitOnASourceThatNobodyHoldsIsCancelledAsStranded) {
  const CompletionSource<> held;
  const Task<> hopeful = WithoutResult(held.GetTask());
  // The temporary source is gone after this line, so nothing could ever complete the task.
  const Task<> stranded = WithoutResult(CompletionSource<>().GetTask());
  CancelStrandedTasks();
  EXPECT_TRUE(stranded.HasFailed());
  EXPECT_FALSE(hopeful.IsDone());
}

}  // namespace
}  // namespace ostrel
