#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/rules/stamina_util.h"
#include "data/stores/server_data.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "shop/stamina/stamina_recovery_popup.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/rows.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using StaminaPopup = GameTest;
using StaminaServer = ServerTest;
using StaminaInSight = GameTest;

// Past its cap the header's stamina is written plain, as a player reads it after many level-ups,
// and every step's check of the figures in sight passes it.
TEST_F(StaminaInSight, TheHeaderWritesStaminaPastItsCapInPlainFigures) {
  ServerData::userInfo->user->stamina = 1028;
  Play("wait text 1028/100\nwait seconds 1");
}

TEST_F(StaminaPopup, NoChoiceLeadsAboveTheCap) {
  ServerData::userInfo->user->stamina = 950;
  // Not one pack fits, yet one is offered.
  Play("tap OnClickStaminaBuy\nwait text 1050");
  // A soda of 30 leaves room for one sweet of 10.
  Play("tap アイテム\ntap 最大[2]\nwait text 980\ntap 最大[1]\nwait text 990");

  ServerData::userInfo->user->stamina = 980;
  Play("tap 動画\ntap 無料で回復\nwait seconds 1\nwait control キャンセル");
}

// Stamina that returns while the popup is open moves both sides of the change, on either tab.
TEST_F(StaminaPopup, FollowsTheStaminaThatReturnsWhileItIsOpen) {
  const auto user = ServerData::userInfo->user;
  const auto perPoint = std::chrono::seconds(StaminaUtil::GetAutoRecoveryStaminaPerTime());
  const auto tickIn = [&](std::chrono::seconds wait) {
    user->staminaRecoveredAt =
        AppliDateTimeUtil::DateTimeTostring(ServerData::Now() - perPoint + wait);
  };
  user->stamina = 92;
  tickIn(std::chrono::seconds(3));
  Play("tap OnClickStaminaBuy\ntap アイテム\ntap +1[1]\nwait text 92\nwait text 102");
  Play("wait seconds 4\nwait text 93\nwait text 103\nwait gone 92\nwait gone 102");

  tickIn(std::chrono::seconds(3));
  Play("tap tabController/ダイヤ\nwait text 193\nwait seconds 4\nwait text 94\nwait text 194");
}

// The answer of a recovery may carry the common keys alone; the player is told all the same.
TEST_F(StaminaPopup, EachWayOfRecoveringTellsThePlayerEvenWithoutABody) {
  for (const char* path : {"stamina/recovery", "stamina/recovery", "ad/movie/complete"})
    Answer(path, 0, "");
  Play(R"(tap OnClickStaminaBuy
          tap OK
          wait text スタミナを100回復しました
          wait gone スタミナを100回復しました
          tap OnClickStaminaBuy
          tap アイテム
          tap 最大[1]
          tap OK
          wait text スタミナを100回復しました
          wait gone スタミナを100回復しました
          tap OnClickStaminaBuy
          tap 動画
          tap 無料で回復
          wait text スタミナを20回復しました)");
}

TEST_F(StaminaPopup, WithoutCurrencyOrViewsNothingIsAsked) {
  ServerData::userCurrency->UpdateCurrency(JsonRows{R"([{"id":"a","free":49}])"});
  ServerData::userAdMovie->Merge(JsonRows{R"([{"id":"a","adMovieId":1,"count":3}])"});
  Play(R"(tap OnClickStaminaBuy
          tap 動画
          tap 無料で回復
          tap tabController/ダイヤ
          wait text ダイヤが不足しています
          tap ダイヤ購入
          wait closed staminarecovery
          expect requests 0 stamina/recovery
          expect requests 0 ad/movie/complete)");
}

TEST_F(StaminaServer, RefusesWhatCannotBePaidOrHeld) {
  LogIn();
  const StaminaRecoveryPost refused[] = {
      {},
      {.currencyNum = -1},
      {.currencyNum = 9},
      {.consumeItems = {{130001001, 1}, {130001003, 2}}},
      {.consumeItems = {{130001001, -1}}},
      {.consumeItems = {{140001001, 1}}},
  };
  for (const auto& body : refused) EXPECT_FALSE(Post(kStaminaRecoveryEndpoint, body));
  OnServer([](server::Call& call) {
    EXPECT_EQ(call.Me().User().stamina, 100);
    EXPECT_EQ(server::RecoveryOf(call.Me(), 130001001).number, 10);
  });
}

TEST_F(StaminaServer, GivesThreeVideosADay) {
  LogIn();
  for (int day = 0; day < 2; ++day) {
    for (int view = 1; view <= 4; ++view) {
      EXPECT_EQ(Post(kAdMovieCompleteEndpoint, {.adMovieId = 1}) != nullptr, view <= 3);
    }
    Time::SkipWallClock(std::chrono::days(1));
  }
}

}  // namespace
}  // namespace ostrel
