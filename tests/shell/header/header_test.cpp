/*
 * Changes the stores of the server data and reads back the texts that a real header then draws.
 * Level, stamina, coins and currency reach the header through the stores, while item counts and
 * gacha points are set on it directly. The header type decides which parts show, so each test
 * picks one before it reads.
 */
#include <tuple>

#include "data/common/appli_date_time_util.h"
#include "data/rules/stamina_util.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "shell/header/appli_header.h"
#include "shell/header/appli_header_manager.h"
#include "tests/fixtures/popup_test.h"
#include "tests/fixtures/rows.h"

namespace ostrel {
namespace {

using enum AppliEnum::HeaderType;
using testing::Contains;
using testing::IsSupersetOf;

class HeaderTest : public PopupTest {
 protected:
  HeaderTest() {
    AddManager("appliheadermanager");
    Await(AppliHeaderManager::instance->InitializeHeader());
    header = AppliHeaderManager::instance->header();
  }

  // Recovery is counted from the present moment, so a full recovery period still lies ahead after
  // each call.
  static void SetPlayer(int level, int stamina) {
    ServerData::userInfo->Update(
        {.playerId = "p",
         .level = level,
         .rank = 1,
         .stamina = stamina,
         .staminaRecoveredAt = AppliDateTimeUtil::DateTimeTostring(ServerData::Now())});
  }

  Ref<AppliHeader> header;
};

TEST_F(HeaderTest, StaminaCountsDownToTheCap) {
  SetPlayer(1, 0);
  // The cap is asked for without arguments, so the player must be stored first. One point below
  // it, a single recovery period is enough to fill the stamina.
  const int cap = StaminaUtil::GetMaxAutoRecoveryStaminaValue();
  SetPlayer(1, cap - 1);
  header->SetHeaderType(TYPE_2);
  EXPECT_THAT(TextsOf(header), Contains(testing::MatchesRegex("あと[0-9]{2}:[0-9]{2}")));

  Time::SkipWallClock(std::chrono::seconds(StaminaUtil::GetAutoRecoveryStaminaPerTime()));
  // Just over a second, which gives the header time to draw its countdown again.
  StepSeconds(1.1);
  EXPECT_THAT(TextsOf(header), IsSupersetOf<std::string>({Format("{0}/{0}", cap), "--:--"}));

  SetPlayer(1, cap + 1);
  StepSeconds(1.1);
  EXPECT_THAT(TextsOf(header), Contains(Format("<color=#00ACF8>{0}</color>/{1}", cap + 1, cap)));
}

TEST_F(HeaderTest, FollowsTheStoresAlsoAfterTheyWereMadeAnew) {
  header->SetHeaderType(NONE);
  // The reset comes while the header shows nothing. What it draws afterwards must come from the
  // new stores, not from those it knew before.
  ServerData::Reset();
  header->SetHeaderType(TYPE_1);
  SetPlayer(12, 5);
  // Plain figures: seven digits are drawn narrower, six at full width.
  const std::tuple<const char*, const char*, float> cases[] = {
      {R"([{"paid":1,"free":999999}])", "1000000", 0.9f},
      {R"([{"paid":0,"free":999999}])", "999999", 1.0f}};
  // The total is paid plus free: 1 + 999999 = 1000000 has seven digits, 0 + 999999 has six.
  for (const auto& [rows, total, scale] : cases) {
    ServerData::userCurrency->UpdateCurrency(JsonRows{rows});
    EXPECT_THAT(TextsOf(header), IsSupersetOf({"12", total}));
    EXPECT_EQ(header->GetNode().Find("textCurrencyTotal")->LocalScale().x, scale) << total;
  }
}

// The experience still needed, the coins and the gacha points stand plain too: level 50 spans
// 1080.
TEST_F(HeaderTest, WritesItsCountsInPlainFigures) {
  // The whole span of 1080 is still needed, so 28420 is exactly where level 50 begins.
  ServerData::userInfo->Update(
      {.playerId = "p",
       .level = 50,
       .experience = 28420,
       .rank = 1,
       .staminaRecoveredAt = AppliDateTimeUtil::DateTimeTostring(ServerData::Now())});
  ServerData::userItem->Merge(JsonRows{R"([{"id":"c","itemId":140001001,"number":48000}])"});
  header->SetHeaderType(TYPE_1);
  EXPECT_THAT(TextsOf(header), IsSupersetOf({"あと1080", "48000"}));
  header->SetHeaderType(TYPE_3);
  header->SetGachaPtActive(true);
  header->SetGachaPtValue(1200);
  EXPECT_THAT(TextsOf(header), Contains("1200"));
}

TEST_F(HeaderTest, ShowsAsManyItemsAsTheVariantHasUnits) {
  header->SetHeaderType(TYPE_3);
  const ItemCountUnit::Data coin{{RewardType::ITEM, 140001001}, 77};
  // Five are given but this type has three units, so the rest is dropped. The single item
  // afterwards must also clear the two other units.
  header->SetItemCount(std::vector(5, coin));
  EXPECT_THAT(TextsOf(header), Contains("77").Times(3));
  header->SetItemCount(coin);
  EXPECT_THAT(TextsOf(header), Contains("77").Times(1));
}

}  // namespace
}  // namespace ostrel
