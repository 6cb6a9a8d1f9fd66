/*
 * Checks tweens by stepping the engine and reading a node's x and scale, together with a log of
 * the callbacks that ran. MoveTo is linear so that positions follow from the frame count: 10
 * frames of a one-second move from 0 to 60 give 10. Note makes callbacks that append one letter
 * each, so the log shows which ran and in what order. The last two tests also count heap blocks,
 * in scopes that leave the preparation out.
 */
#include <array>
#include <string>

#include "engine/anim/node_tweens.h"
#include "engine/core/bind.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/heap_count.h"

namespace ostrel {
namespace {

class TweenTest : public EngineTest {
 protected:
  void SetUp() override { node = Node::Create("node"); }
  float X() const { return node->LocalPosition().x; }
  Tween MoveTo(float x, float seconds) {
    return TweenLocalX(node, x, seconds).SetEase(Ease::Linear);
  }
  auto Note(char mark) {
    return [this, mark] { log += mark; };
  }

  Ref<Node> node;
  std::string log;
};

TEST(Ease, EveryCurveJoinsItsEnds) {
  // The loop stops before Ease::Step, so a curve listed after it would go untested. Asking just
  // inside 0 and 1 also catches a curve that jumps at its ends.
  for (int index = 0; index < static_cast<int>(Ease::Step); ++index) {
    const auto ease = static_cast<Ease>(index);
    EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << index;
    EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << index;
  }
  EXPECT_EQ(ParseEase("in-out-cubic"), Ease::InOutCubic);
  // OutBack overshoots: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877, already past its end
  // halfway through.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-4);
}

TEST_F(TweenTest, EasesOutAndEndsExactlyOnItsLastFrame) {
  const Tween tween = TweenLocalX(node, 0.7f, 0.5f).OnComplete(Note('c'));
  Step(15);
  // The default ease is not linear: halfway through its 30 frames the tween has covered three
  // quarters of the way.
  EXPECT_NEAR(X(), 0.7f * 0.75f, 1e-5);
  Step(14);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_EQ(X(), 0.7f);
  EXPECT_EQ(log, "c");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausesCompletesAndLetsTheNewestWin) {
  const Tween older = MoveTo(60, 1).OnComplete(Note('o'));
  const Tween newer = MoveTo(-60, 1).OnComplete(Note('n'));
  Step(10);
  EXPECT_LT(X(), -9);
  // Both tweens drive x, and the older one kept its own time while the newer hid it. Ten frames
  // before the pause and one after the resume make 11.
  newer.Kill();
  older.Pause();
  Step(10);
  older.Resume();
  Step();
  EXPECT_NEAR(X(), 11, 1e-3);
  older.Complete();
  // Completing twice runs the callback once, and completing a killed tween neither moves the node
  // nor calls back.
  older.Complete();
  newer.Complete();
  EXPECT_EQ(X(), 60);
  EXPECT_EQ(log, "o");
}

TEST_F(TweenTest, SequenceRunsItsPartsInTurnEvenInOneLongFrame) {
  // The sequence has to run although scaled time stands still, because Unscaled, even as the last
  // call, covers all its parts.
  Time::SetScale(0);
  Sequence(node)
      .AppendCallback(Note('a'))
      .Append(MoveTo(10, 0.5f))
      .Join(TweenScale(node, 2, 1).OnComplete(Note('b')))
      .AppendInterval(1)
      .Append(MoveTo(20, 1))
      .OnComplete(Note('c'))
      .Unscaled();
  Engine::Current().Step(2.5);
  // The joined scale lasts until 1 second, longer than the move beside it, and the interval until
  // 2. Half a second into the last move x is 15, so that move starts from the 10 the first one
  // reached, not from the 0 at which it was made.
  EXPECT_FLOAT_EQ(X(), 15);
  EXPECT_EQ(log, "ab");
  Engine::Current().Step(9);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(log, "abc");
}

TEST_F(TweenTest, Loops) {
  const Tween yoyo = MoveTo(60, 1).SetLoops(2, LoopType::Yoyo).SetDelay(1);
  // 60 frames of delay, 60 out and 20 back give 60 - 20 = 40. The delay is not repeated before the
  // second loop.
  Step(60 + 80);
  EXPECT_NEAR(X(), 40, 1e-3);
  Await(yoyo.Wait());
  EXPECT_EQ(X(), 0);

  Sequence(node)
      .Append(MoveTo(60, 1))
      .Append(MoveTo(90, 1))
      .AppendCallback(Note('e'))
      .SetLoops(Tween::kForever);
  // Two loops of 120 frames and 10 frames more. The new loop starts from 0 again, not from the 90
  // where the last one ended.
  Step(250);
  EXPECT_NEAR(X(), 10, 1e-2);
  EXPECT_EQ(log, "ee");
}

TEST_F(TweenTest, PunchReturnsToTheScaleItFound) {
  PunchScale(node, Vec3::All(1.5f), 0.3f);
  // Three frames reach the peak, 1 + 1.5, and the remaining 15 of the 18 bring the scale back to
  // exactly 1.
  Step(3);
  EXPECT_NEAR(node->LocalScale().x, 2.5f, 0.01);
  Step(15);
  EXPECT_EQ(node->LocalScale(), Vec3::All(1));
}

TEST_F(TweenTest, WaitEndsWithTheOwnerAndCancellingKills) {
  const CancellationSource source;
  const Task<> cancelled = MoveTo(60, 1).OnComplete(Note('x')).Wait(source.Token());
  Step(10);
  source.Cancel();
  EXPECT_THROW(Await(cancelled), Cancelled);
  // Cancelling stops the tween as well as the wait: x stays at 10 and x is never noted.
  Step(60);
  EXPECT_NEAR(X(), 10, 1e-3);

  // The node goes away in the middle of its own sequence. The wait then ends without throwing, and
  // OnComplete does not run.
  const Task<> orphaned = Sequence(node)
                              .AppendCallback([this] { node->DestroyNow(); })
                              .Append(MoveTo(0, 5))
                              .OnComplete(Note('y'))
                              .Wait();
  Await(orphaned, 0.1);
  EXPECT_EQ(log, "");
}

TEST_F(TweenTest, KeptRoomLetsManyTweensCompleteWithoutTheHeap) {
  constexpr int kCount = 500;
  int completed = 0;
  const auto start = [&] {
    for (int i = 0; i < kCount; ++i) MoveTo(1, 0.1f).OnComplete([&completed] { ++completed; });
  };
  // Without callbacks, so that only the list of running tweens and the tweens have their room.
  for (int i = 0; i < kCount; ++i) MoveTo(1, 0.1f);
  Step(10);
  KeepRoomForTweens(kCount);
  int blocks = 0;
  {
    // Counts only the starting of the tweens. The same tweens without callbacks have run before,
    // and room for all of them is kept.
    const HeapCount heap;
    start();
    blocks = heap.Blocks();
  }
  Step(10);
  EXPECT_EQ(blocks, 0);
  // All of them move the same x, and each still completes: a newer tween does not end an older
  // one.
  EXPECT_EQ(completed, kCount);
}

// A callback too large for std::function to keep in place is not copied to run, and may still add
// callbacks to its own tween while it runs.
TEST_F(TweenTest, ALargeCallbackRunsWithoutTheHeapAndMayAddOthers) {
  const Tween tween = MoveTo(1, 1);
  int runs = 0;
  // Six pointers make the callback too large to be kept in place. The body uses the array so that
  // it is really captured.
  const std::array<std::string*, 6> ballast{&log, &log, &log, &log, &log, &log};
  tween.OnUpdate(Bind(node, [this, tween, ballast, &runs] {
    *ballast.back() += '|';
    if (runs++ > 0) return;
    // Eight additions make the list of callbacks grow while one of them is running. They run in
    // this same frame, after the one that added them.
    for (int i = 0; i < 8; ++i) tween.OnUpdate(Note('+'));
  }));
  Step(1);
  EXPECT_EQ(log, "|++++++++");
  // The log ends at 27 characters. Room for them now keeps the string's own growth out of the
  // count.
  log.reserve(64);
  int blocks = 0;
  {
    const HeapCount heap;
    Step(2);
    blocks = heap.Blocks();
  }
  EXPECT_EQ(blocks, 0);
  EXPECT_EQ(log, "|++++++++|++++++++|++++++++");
}

}  // namespace
}  // namespace ostrel
