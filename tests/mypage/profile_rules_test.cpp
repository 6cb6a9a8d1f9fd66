/*
 * Checks the profile's rules as plain functions, without a game or a server. Tables of cases cover
 * the fan period and the state of a slot entry, while single expectations cover the social address
 * and the player record's packed texts. Dates pass through At, and the time of "now" is an
 * argument, so the results do not depend on the clock.
 */
#include "mypage/profile/profile_rules.h"

#include <gtest/gtest.h>

#include "mypage/profile/profile_slots.h"

namespace ostrel {
namespace {

// Dereferences the parse result unchecked, so the text must be a valid date.
DateTime At(const char* text) {
  return *ParseDateLeniently(text);
}

// Days count from 1 and start again at 1 on each anniversary. With the reset at 5, a registration
// at 03:00 on 10 May belongs to 9 May: 04:59:59 is still day 1, and 05:00 begins day 2.
TEST(ProfileRules, TheFanPeriodCountsGameDaysFromTheDayOfRegistration) {
  constexpr int kResetHour = 5;
  const struct {
    const char* createdAt;
    const char* now;
    int years;
    int days;
  } cases[] = {
      // Before the reset hour, the game day began the day before.
      {"2026-05-10 03:00:00", "2026-05-10 04:59:59", 0, 1},
      {"2026-05-10 03:00:00", "2026-05-10 05:00:00", 0, 2},
      {"2026-05-10 12:00:00", "2026-05-10 12:00:01", 0, 1},
      // Exactly a year after the game day began.
      {"2026-05-10 12:00:00", "2027-05-10 05:00:00", 1, 1},
      {"2026-05-10 12:00:00", "2027-05-10 04:59:59", 0, 365},
      // An earlier calendar year, but less than a year ago.
      {"2026-12-30 12:00:00", "2027-01-15 12:00:00", 0, 17},
      {"2024-03-01 12:00:00", "2027-03-01 05:00:00", 3, 1},
  };
  for (const auto& [createdAt, now, years, days] : cases) {
    SCOPED_TRACE(std::string(createdAt) + " to " + now);
    const auto [shownYears, shownDays] =
        ProfileRules::CalculateFanHistory(At(createdAt), kResetHour, At(now));
    EXPECT_EQ(shownYears, years);
    EXPECT_EQ(shownDays, days);
  }
}

// On 15 January 2027 the last anniversary was 28 February 2026, 321 days earlier, which makes 2
// years and day 322. In the leap year 2028 the anniversary is on the 29th again.
TEST(ProfileRules, A29FebruaryRegistrationHasItsAnniversaryOn28FebruaryInOtherYears) {
  constexpr int kResetHour = 4;
  const DateTime joined = At("2024-02-29 10:00:00");
  const struct {
    const char* now;
    int years;
    int days;
  } cases[] = {
      {"2025-02-28 03:59:59", 0, 365},
      {"2025-02-28 04:00:00", 1, 1},
      {"2027-01-15 12:00:00", 2, 322},
      {"2028-02-29 04:00:00", 4, 1},
  };
  for (const auto& [now, years, days] : cases) {
    SCOPED_TRACE(now);
    const auto [shownYears, shownDays] =
        ProfileRules::CalculateFanHistory(joined, kResetHour, At(now));
    EXPECT_EQ(shownYears, years);
    EXPECT_EQ(shownDays, days);
  }
}

TEST(ProfileRules, TheSocialIdIsOnePartOfTheAddressAndOnlyWebAddressesOpen) {
  EXPECT_EQ(ProfileRules::SocialUrl("https://sns.example/{0}", "hoshimi_01"),
            "https://sns.example/hoshimi_01");
  // It can neither leave the page nor add a query.
  EXPECT_EQ(ProfileRules::SocialUrl("https://sns.example/{0}", "../a?b=c&d#e f"),
            "https://sns.example/..%2Fa%3Fb%3Dc%26d%23e%20f");
  // The scheme is matched without regard to case and kept as written. The id is encoded by its
  // UTF-8 bytes, three for this character.
  EXPECT_EQ(ProfileRules::SocialUrl("HTTP://sns.example/u/{0}", "星"),
            "HTTP://sns.example/u/%E6%98%9F");
  // The web scheme has to stand in the format itself; otherwise there is no address at all.
  for (const char* format : {"javascript:alert('{0}')", "file:///home/{0}", "{0}"}) {
    EXPECT_EQ(ProfileRules::SocialUrl(format, "x"), std::nullopt) << format;
  }
  EXPECT_EQ(ProfileRules::SocialUrl("{0}", "https://elsewhere.example"), std::nullopt)
      << "an id cannot make itself the address";
}

TEST(ProfileRules, TextsOfThePlayerRecordReadLeniently) {
  EXPECT_EQ(ProfileRules::BirthdayText(""), "未設定");
  EXPECT_EQ(ProfileRules::BirthdayText("03-07"), "3/7");
  EXPECT_EQ(ProfileRules::BirthdayText("12-01"), "12/1");

  // The id is the number before the underscore. Empty or unreadable text gives 0.
  EXPECT_EQ(ProfileRules::EmblemIdOf(""), 0);
  EXPECT_EQ(ProfileRules::EmblemIdOf("2004_3"), 2004);
  EXPECT_EQ(ProfileRules::EmblemIdOf("1001"), 1001);
  EXPECT_EQ(ProfileRules::EmblemIdOf("abc_1"), 0);

  using Ids = std::vector<int>;
  // The result has exactly as many ids as asked for: missing ones become 0 and surplus ones are
  // cut. An empty or unreadable part also becomes 0 but keeps its place, so "x|5|6|7" for 2 slots
  // gives 0 and 5.
  EXPECT_EQ(ProfileRules::SlotIds("7|2", 3), (Ids{7, 2, 0}));
  EXPECT_EQ(ProfileRules::SlotIds("3||1", 3), (Ids{3, 0, 1}));
  EXPECT_EQ(ProfileRules::SlotIds("x|5|6|7", 2), (Ids{0, 5}));
  EXPECT_EQ(ProfileRules::SlotIds("", 2), (Ids{0, 0}));

  EXPECT_EQ(ProfileRules::EntryCount(""), 0);
  EXPECT_EQ(ProfileRules::EntryCount("101"), 1);
  // Counts the parts between separators, the empty one included.
  EXPECT_EQ(ProfileRules::EntryCount("101||103"), 3);
}

// An entry in no slot can be taken, one in the edited slot can leave it, and one in another slot
// ignores the tap.
TEST(ProfileRules, AnEntryInASlotIsLockedAndOnlyTheOneBeingEditedMayLeaveIt) {
  using ProfileSlots::EntryTap;
  const struct {
    int assigned;
    int editing;
    bool canLeave;
    bool selected;
    bool locked;
    bool offersRemoval;
    EntryTap tap;
  } cases[] = {
      {ProfileSlots::kNoSlot, 1, true, false, false, false, EntryTap::Take},
      {1, 1, true, true, true, true, EntryTap::Leave},
      {2, 1, true, false, true, false, EntryTap::Ignore},
      // The first profile card stays: no lock offers to take it out of its own slot.
      {0, 0, false, true, false, false, EntryTap::Leave},
      {0, 3, false, false, true, false, EntryTap::Ignore},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.assigned << " while editing " << c.editing);
    const auto marks = ProfileSlots::MarksOf(c.assigned, c.editing, c.canLeave);
    EXPECT_EQ(marks.selected, c.selected);
    EXPECT_EQ(marks.locked, c.locked);
    EXPECT_EQ(marks.offersRemoval, c.offersRemoval);
    // TapOf is not told canLeave, so the first card still answers Leave in its own slot although
    // MarksOf offers no removal there.
    EXPECT_EQ(ProfileSlots::TapOf(c.assigned, c.editing), c.tap);
  }
}

}  // namespace
}  // namespace ostrel
