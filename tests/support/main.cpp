#include <gmock/gmock.h>

#include "engine/core/process_state.h"

namespace {

// Every test starts as in a fresh process, also one that needs no engine and follows one that ran
// the game.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ostrel::ForgetTheLastRun(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
