/*
 * Checks how signals, the message broker, reactive values, observable collections and timers
 * deliver their callbacks. Listeners append what they hear to a list, so one comparison covers the
 * values, their order and any call too many. Frames advance when a test steps the engine.
 */
#include "engine/core/signal.h"

#include "engine/core/message_broker.h"
#include "engine/core/observable.h"
#include "engine/core/reactive_value.h"
#include "engine/core/timer.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

struct Listener : Object {
  void Hear(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

using SignalTest = EngineTest;

// Emit(1) calls the first callback, which cancels the second, adds the late listener and emits 2.
// That inner round runs to its end first, giving 2 and -2, and reaches the late listener. The
// outer round then goes on to -1 despite the exception, which is reported, and does not call the
// late listener with 1.
TEST_F(SignalTest, ACallbackMayChangeTheSignalThatCallsIt) {
  Signal<int> signal;
  Listener late;
  std::vector<int> heard;
  Subscription victim;
  signal.Subscribe(Owner::Forever(), [&](int value) {
    heard.push_back(value);
    if (value != 1) return;
    victim.Cancel();
    signal.Subscribe(&late, &Listener::Hear);
    signal.Emit(2);
    throw std::runtime_error("careless");
  });
  victim = signal.Subscribe(Owner::Forever(), [] { FAIL(); });
  signal.Subscribe(Owner::Forever(), [&](int value) { heard.push_back(-value); });

  signal.Emit(1);
  EXPECT_THAT(heard, ElementsAre(1, 2, -2, -1));
  EXPECT_THAT(late.heard, ElementsAre(2));
  EXPECT_THAT(TakeReports(), ElementsAre("careless"));
}

TEST_F(SignalTest, CallbacksEndWithTheirOwner) {
  auto listener = std::make_unique<Listener>();
  const std::function<void(int)> bound = Bind(listener.get(), &Listener::Hear);
  MessageBroker::Receive<int>().Subscribe(listener.get(), &Listener::Hear);
  Timer::EveryFrame(*listener, [raw = listener.get()] { raw->Hear(3); });
  bound(1);
  MessageBroker::Publish(2);
  Step();
  EXPECT_THAT(listener->heard, ElementsAre(1, 2, 3));

  listener.reset();
  // Nothing can be compared once the listener is gone: a callback that still ran would write into
  // freed memory.
  bound(1);
  MessageBroker::Publish(2);
  Step();
}

TEST_F(SignalTest, ValuesReplayAndSkipEquals) {
  ReactiveValue<int> value(1);
  Listener listener;
  Listener watcher;
  value.Subscribe(&listener, &Listener::Hear);
  Timer::Watch(watcher, [&] { return value.Value(); }, Bind(&watcher, &Listener::Hear));
  for (const int next : {1, 2, 2, 3}) value.Set(next);
  Step(2);
  EXPECT_THAT(listener.heard, ElementsAre(1, 2, 3));
  // The watcher hears 1 at once and then looks once a frame, so it misses the 2 that was replaced
  // before the next step.
  EXPECT_THAT(watcher.heard, ElementsAre(1, 3));
}

TEST_F(SignalTest, CollectionsReportOnlyRealChangesOfTheirCount) {
  Listener listener;
  ObservableList<int> list;
  ObservableMap<int, int> map;
  list.countChanged.Subscribe(&listener, &Listener::Hear);
  map.countChanged.Subscribe(&listener, &Listener::Hear);
  list.Add(5);
  list.Remove(6);
  list.Remove(5);
  list.Clear();
  map.Set(1, 1);
  map.Set(1, 2);
  map.Remove(1);
  EXPECT_THAT(listener.heard, ElementsAre(1, 0, 1, 0));
}

TEST_F(SignalTest, AnIntervalKeepsItsBeatAndDoesNotCatchUpAfterAStall) {
  int ticks = 0;
  Timer::Every(Owner::Forever(), 0.11, [&] { ++ticks; });
  // A beat of 0.11 s is 6.6 frames at 60 per second. Counting anew from each late tick would take
  // 7 frames a beat and give 94 ticks, not 100.
  StepSeconds(11);
  EXPECT_EQ(ticks, 100);
  // A single step of 5 s spans some 45 beats but adds one tick.
  Engine::Current().Step(5);
  Step(3);
  EXPECT_EQ(ticks, 101);
}

}  // namespace
}  // namespace ostrel
