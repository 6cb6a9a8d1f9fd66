// The whole result screen, after a live that is cut short on the clear line.
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "tests/fixtures/live_test.h"

namespace ostrel {
namespace {

TEST_F(LiveTest, TheResultCelebratesAMembersRankAndThenAReleasedStory) {
  Run("player fans 303101 290\n player read-stories");
  Add(2, 3);
  Start();
  PlayTo(0.5f);
  MusicIngameBase::instance->DebugResult(MusicIngameBase::eTransitionType::Result);
  Run(R"(tap NextButton
         wait open rewardlistpopup
         wait idle
         back
         wait closed rewardlistpopup
         tap 閉じる
         tap NextButton

         wait open memberrankupview
         tap OnClickTouchMask
         wait open rewardlistpopup
         wait idle
         back

         wait open storyreleaseview
         wait text 十二人の新人
         back
         tap OnClickClose
         tap NextButton
         wait page mypage)");
  EXPECT_FALSE(ServerData::userMember->IsAnyMemberRankUp());
}

}  // namespace
}  // namespace ostrel
