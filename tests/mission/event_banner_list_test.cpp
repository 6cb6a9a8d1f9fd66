/*
 * Checks which events get a banner at a given moment, using a small event table and times passed
 * in as arguments, so the expected ids hold whatever day the tests run.
 */
#include "mission/event/event_banner_list.h"

#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

class EventBannerListTest : public EngineTest {};

TEST_F(EventBannerListTest, ListsOnlyBasicEventsWhoseLivesAreOpen) {
  // Event 2 is within its dates at the first two times asked, so only its type keeps it out; event
  // 4 starts in 2027, after both of them.
  LoadMasterTables({{"/events", R"([
      {"id":1,"type":"basic","startAt":"2020-01-01 00:00:00","questEndAt":"2030-01-01 00:00:00",
       "endAt":"2030-02-01 00:00:00"},
      {"id":2,"type":"medley","startAt":"2020-01-01 00:00:00","questEndAt":"2030-01-01 00:00:00"},
      {"id":3,"type":"basic","startAt":"2020-01-01 00:00:00","questEndAt":"2025-01-01 00:00:00",
       "endAt":"2030-01-01 00:00:00"},
      {"id":4,"type":"basic","startAt":"2027-01-01 00:00:00","questEndAt":"2030-01-01 00:00:00"},
      {"id":5,"type":"basic","startAt":"2021-01-01 00:00:00","questEndAt":"2029-01-01 00:00:00"}])"}});
  const auto ids = [](DateTime now) {
    std::vector<int> result;
    for (const auto& row : EventBannerList::GetBannerEventList(now)) result.push_back(row->id);
    return result;
  };
  // Event 3 still runs until its end, but its lives are over.
  EXPECT_EQ(ids(AppliDateTimeUtil::StringToDateTime("2026-06-01 00:00:00")),
            (std::vector<int>{1, 5}));
  // Event 3's questEndAt is the start of 2025, so in mid-2024 it is still listed.
  EXPECT_EQ(ids(AppliDateTimeUtil::StringToDateTime("2024-06-01 00:00:00")),
            (std::vector<int>{1, 3, 5}));
  // The latest questEndAt in the table is the start of 2030, so nothing is left by 2031.
  EXPECT_TRUE(ids(AppliDateTimeUtil::StringToDateTime("2031-01-01 00:00:00")).empty());
}

}  // namespace
}  // namespace ostrel
