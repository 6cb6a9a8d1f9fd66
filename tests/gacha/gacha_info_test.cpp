// The shares that the odds popup shows.
#include "gacha/draw/gacha_info_popup.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using Type = BaseGachaInfoUnit::GachaInfoUnitType;

// Ten cards of rarity 4 share that rarity's 3 percent. Cards 1 and 2 weigh 2 and the other eight
// weigh 1, so the weights sum to 12: a pick-up card gets 0.03 * 2 / 12 = 0.005 and a plain one
// 0.03 / 12 = 0.0025.
TEST(GachaInfo, CardSharesSplitTheirRaritysShareByPickUpWeight) {
  std::string cards = "[", rewards = "[";
  for (int i = 1; i <= 10; ++i) {
    cards += fmt::format(R"({}{{"id":{},"rarity":4,"attribute":1,"seriesId":1,"memberId":1}})",
                         i > 1 ? "," : "", i);
    rewards += fmt::format(
        R"({}{{"id":{},"rarity":4,"rewards":"2-{}-1","pickupMultiplier":{},"isPickup":{}}})",
        i > 1 ? "," : "", i, i, i <= 2 ? 2 : 1, i <= 2 ? 1 : 0);
  }
  LoadMasterTables({
      {"/card", cards + "]"},
      {"/card/series", R"([{"id":1,"name":"春"}])"},
      {"/member", R"([{"id":1,"name":"星野"}])"},
      {"/message/client",
       R"([{"id":3135,"message":"a"},{"id":3136,"message":"b"},{"id":3130,"message":"c"}])"},
      {"/gacha/odds/rarity/5", R"([{"id":1,"rarity":4,"rate":3},{"id":2,"rarity":3,"rate":12},
                                   {"id":3,"rarity":2,"rate":85},{"id":4,"rarity":1,"rate":0}])"},
      {"/gacha/odds/reward/5", rewards + "]"},
  });
  const auto rows = GachaInfoPopup::GetBundleDetailItemDataList(5, {});
  const auto& odds = static_cast<const GachaInfoOddsUnit::Data&>(*rows.at(1));
  // The table holds percentages and the map fractions, so 85 becomes 0.85. Rarity 1 has a rate of
  // 0 and gets no entry at all.
  EXPECT_EQ(odds.rarityRateMap, (std::map<int, float>{{2, 0.85f}, {3, 0.12f}, {4, 0.03f}}));

  // No pick-up flag is read from a reward row itself, so the last rarity row before it decides
  // which heading it stands under.
  std::vector<std::pair<bool, float>> listed;  // Pick-up heading in force, share.
  bool pickup = false;
  for (const auto& row : rows) {
    if (row->GetUnitType() == Type::Rarity)
      pickup = static_cast<const GachaInfoRarityUnit::Data&>(*row).isPickup;
    if (row->GetUnitType() == Type::Reward)
      listed.emplace_back(pickup, static_cast<const GachaInfoRewardUnit::Data&>(*row).rate);
  }
  ASSERT_EQ(listed.size(), 10u);
  // The pick-up cards are listed first, so indices 0 and 1 are theirs.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].first, i < 2) << i;
    EXPECT_NEAR(listed[i].second, i < 2 ? 0.005f : 0.0025f, 1e-6) << i;
  }
  EXPECT_EQ(rows.back()->GetUnitType(), Type::Caution);
}

}  // namespace
}  // namespace ostrel
