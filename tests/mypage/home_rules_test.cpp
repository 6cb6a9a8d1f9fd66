/*
 * Checks the rules behind the home page as plain calls, with no page opened and times passed in as
 * arguments. Tests that need tables load the sample master data first, and the guide mission test
 * swaps in small tables of its own. That test also builds up rows in ServerData from one check to
 * the next, so its order matters.
 */
#include <gmock/gmock.h>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/home.h"
#include "data/stores/challenge_stores.h"
#include "mypage/face_code.h"
#include "mypage/home/concierge.h"
#include "mypage/home/guide_mission.h"
#include "mypage/login_bonus/reward_strip.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"

namespace ostrel {
namespace {

using AppliDateTimeUtil::StringToDateTime;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(FaceCode, IsReadByItsNumberOfParts) {
  // One part is the last field alone, two add the number before it, three fill all fields. Four
  // parts give the defaults, and a part that is no number counts as 1.
  const std::pair<const char*, FaceCode> cases[] = {
      {"", {1, 1, "a"}},      {"b", {1, 1, "b"}},       {"2_c", {1, 2, "c"}},
      {"3_2_d", {3, 2, "d"}}, {"1_2_3_e", {1, 1, "a"}}, {"x_f", {1, 1, "f"}},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(FaceCode::Parse(text), code) << text;
}

TEST(FaceCode, OnTheHomePageIsAPoseAndAFace) {
  // Only the first two parts count here: "3_2_d" gives pose 3 and face "2", where Parse would read
  // 3, 2 and "d".
  const std::pair<const char*, FaceCode> cases[] = {
      {"", {1, 1, "a"}},      {"b", {1, 1, "b"}},   {"2_c", {1, 2, "c"}},
      {"3_2_d", {1, 3, "2"}}, {"x_f", {1, 1, "f"}},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(FaceCode::ParsePoseAndFace(text), code) << text;
}

TEST(Concierge, LinesFollowTheTypeAndTheTimeOfDay) {
  LoadSampleMasterData();
  const auto terms = [](const char* now, int memberId = 101) {
    std::vector<int> ids;
    for (const auto& line : Concierge::LinesFor(AppliEnum::MypageConciergeType::NORMAL, memberId,
                                                StringToDateTime(now)))
      ids.push_back(line->termId);
    return ids;
  };
  EXPECT_THAT(terms("2027-01-15 12:00:00"), ElementsAre(1, 2));
  EXPECT_THAT(terms("2027-01-15 23:30:00"), ElementsAre(1, 2, 4));
  EXPECT_THAT(terms("2027-01-16 01:00:00"), ElementsAre(1, 2, 4));
  EXPECT_THAT(terms("2100-01-01 12:00:00"), IsEmpty());
  EXPECT_THAT(terms("2027-01-15 12:00:00", 999), IsEmpty());
}

TEST(Concierge, KnowsABirthdayOnlyOnItsDay) {
  const DateTime leapDay = StringToDateTime("2028-02-29 00:00:00");
  EXPECT_TRUE(Concierge::IsBirthday("02-29", leapDay));
  // The text must be month and day with two digits each; other forms are simply no birthday.
  for (const char* other : {"2-28", "29-2", "2", ""})
    EXPECT_FALSE(Concierge::IsBirthday(other, leapDay)) << other;
}

TEST(GuideMission, SuggestsMainStepsFirstAndThenUnreceivedRewards) {
  LoadSampleMasterData(
      {{"/challenge/content", R"([{"id":1,"description":"[:value]回"}])"},
       {"/challenge/guide", R"([{"id":1,"challengeContentId":1},{"id":2,"challengeContentId":1}])"},
       {"/challenge/guide/detail", R"([{"id":1,"challengeGuideId":1,"step":1,"value":5},
           {"id":2,"challengeGuideId":2,"step":1,"value":7,"isMain":1}])"}});
  const auto reach = [](int guideId, int receivedStep) {
    const auto row = std::make_shared<UserChallengeAchieveGuideModel>();
    // The id is the guide's, so a later call for the same guide replaces its row instead of adding
    // one.
    row->id = std::to_string(guideId);
    row->challengeGuideId = guideId;
    row->currentStep = 1;
    row->receivedStep = receivedStep;
    ServerData::userChallengeAchieveGuide->Merge({row});
    return GuideMissionText();
  };
  // Guide 2 is main and comes first with 7. Once reached, it yields to the unreached guide 1 with
  // 5. When guide 1 is received, guide 2's waiting reward brings 7 back, and receiving that leaves
  // nothing.
  EXPECT_EQ(GuideMissionText(), "7回");
  EXPECT_EQ(reach(2, 0), "5回");
  EXPECT_EQ(reach(1, 1), "7回");
  EXPECT_EQ(reach(2, 1), "ガイドミッションを全てクリアしました");
}

TEST(RewardStrip, StepsACellAtATimeAndSnapsToItsEnds) {
  const RewardStrip strip{.count = 7,
                          .cellWidth = 100,
                          .spacing = 10,
                          .paddingLeft = 20,
                          .paddingRight = 20,
                          .viewWidth = 450};
  std::vector<float> stops{0};
  for (int tap = 0; tap < 4; ++tap) stops.push_back(strip.NextRight(stops.back()));
  for (int tap = 0; tap < 3; ++tap) stops.push_back(strip.NextLeft(stops.back()));
  // The content is 20 + 7 * 100 + 6 * 10 + 20 = 800 wide, so the end lies at 450 - 800 = -350.
  // Steps are 110, a cell and its spacing; -340 going right snaps to -350.
  EXPECT_THAT(stops, ElementsAre(0, -10, -120, -230, -350, -340, -230, -120));
  // A full step would stop at -10, just short of the start, so it snaps to 0.
  EXPECT_EQ(strip.NextLeft(-120), 0);
}

}  // namespace
}  // namespace ostrel
