/*
 * Drives the server's request handling from end to end: proofs of identity, undoing of failed
 * requests, answers kept for resends, the bound on registrations, garbage input and restarts. A
 * trade route made for these tests grants and takes whatever its body names, so one request can
 * change several kinds of rows or fail halfway. Tests go through the client's own Post where the
 * client's behaviour matters, and through raw bytes where the request must be repeated exactly or
 * be malformed. Time is moved by skipping the wall clock, never by waiting.
 */
#include <fmt/format.h>

#include "data/api/endpoints/account_endpoints.h"
#include "data/api/endpoints/setting_endpoints.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/constant_tables.h"
#include "engine/net/web_request.h"
#include "server/api/route.h"
#include "server/rules/costs.h"
#include "server/rules/holdings.h"
#include "server/rules/rewards.h"
#include "service/api/http_manager.h"
#include "service/api/wire_envelope.h"
#include "service/user/local_save_player_info.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kCoin = 140001001;

// Both strings hold entries of kind, id and amount joined by dashes, with bars between entries:
// "4-140001001-5" is five coins. An empty string grants or takes nothing.
struct TradeBody : BaseAppliPostBody {
  std::string rewards;
  std::string price;
  OSTREL_DERIVED_FIELDS(TradeBody, BaseAppliPostBody, rewards, price)
};
constexpr Endpoint<TradeBody, BaseAppliResponse> kTrade{"test/trade"};

// Grants first, so that a refusal has something to undo.
BaseAppliResponse Trade(Call& call, const TradeBody& body) {
  GrantAll(call, body.rewards, AppliEnum::ReasonType::SHOP_COMMON);
  TakeAll(call, body.price);
  return {};
}
// Built at namespace scope, so the route exists before a test body posts to it.
const Route kTradeRoute(kTrade, Trade);

class ApiTest : public ServerTest {
 protected:
  int Coins() {
    int coins = 0;
    OnServer([&](Call& call) { coins = ItemOf(call.Me(), kCoin).number; });
    return coins;
  }

  // Sends the bytes as they are, without the client's sealing, and returns once the request has
  // finished, so that Status and Body can be read at once.
  std::shared_ptr<WebRequest> PostBytes(const std::string& path, std::string_view bytes) {
    const auto request = WebRequest::Post(Server().ApiUrl() + "/" + path);
    request->SetHeader("Content-Type", "text/plain");
    request->SetUpload(ToBytes(bytes));
    Await(request->Send());
    return request;
  }
};

TEST_F(ApiTest, ANewPlayerIsReadyToPlayAndSurvivesARestart) {
  const std::string playerId = LogIn();
  const auto info = Post(kUserInfoEndpoint);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->user.playerId, playerId);
  EXPECT_EQ(info->user.tutorial, 2046);
  // Five card entries, each a number followed by _0: four with a bar after them and a last one
  // without.
  EXPECT_THAT(info->user.profileCards, testing::MatchesRegex(R"(([0-9]+_0\|){4}[0-9]+_0)"));
  EXPECT_FALSE(info->user.nickName.empty() || info->user.tutorialCompletedAt.empty());
  EXPECT_EQ(info->user_member.size(), 12);
  EXPECT_FALSE(info->user_story_main.at(0)->releasedStoryIds.empty());

  std::set<std::string> cardIds;
  for (const auto& card : info->user_card) cardIds.insert(card->id);
  EXPECT_TRUE(cardIds.contains(info->mypage_setting.pageInfo.at(1).setCard.userCardId));
  const UserDeckModel& deck = *info->user_deck.at(0);
  for (const auto& id :
       {deck.userCardId1, deck.userCardId2, deck.userCardId3, deck.userCardId4, deck.userCardId5}) {
    // Erasing gives 1 just once for an id, so this fails for a card the player does not own and
    // also for one that fills two places in the deck.
    EXPECT_EQ(cardIds.erase(id), 1);
  }

  const std::string settings = R"({"liveSettingData":{"timing":3}})";
  Post(kUserSettingSaveEndpoint, {.data = settings});
  // Broken JSON must be refused without touching the settings saved before it; they are read back
  // after the restart.
  EXPECT_EQ(Post(kUserSettingSaveEndpoint, {.data = "{"}), nullptr);
  RestartServer();
  // Comparing the whole answer as JSON catches any field that the restart lost or changed.
  EXPECT_EQ(ToJson(*Post(kUserInfoEndpoint)), ToJson(*info));
  EXPECT_EQ(Post(kUserSettingGetEndpoint)->user_setting.data, settings);
}

TEST_F(ApiTest, WrongProofsAreRefused) {
  // Gives 0 when the request is answered, otherwise the code of the newest error.
  const auto refusal = [this](const auto& endpoint) {
    return Post(endpoint) ? 0 : apiErrors.back().resultCode;
  };
  EXPECT_EQ(refusal(kUserInfoEndpoint), ResultCode::kUnknownPlayer);
  LogIn();

  // An empty or outdated session key bars the player's data but not the resource version, which is
  // served without a session.
  for (const char* sessionKey : {"", "stale"}) {
    HttpManager::instance().sessionKey = sessionKey;
    EXPECT_EQ(refusal(kUserInfoEndpoint), ResultCode::kBadSignature);
    EXPECT_EQ(refusal(kResourceVersionEndpoint), 0);
  }
  EXPECT_EQ(refusal(kUserAuthRegisterEndpoint), ResultCode::kBadAuthorization) << "it has no GUID";
  // The refused registration must not have left a second player behind.
  OnServer([](Call& call) { EXPECT_EQ(call.AllPlayers().size(), 1); });
  EXPECT_NO_THROW(LogIn());

  // The common key is checked for the resource version too, which passed above with a bad session
  // key.
  LocalSavePlayerInfo::Instance().commonKey = "wrong";
  EXPECT_EQ(refusal(kUserInfoEndpoint), ResultCode::kBadAuthorization);
  EXPECT_EQ(refusal(kResourceVersionEndpoint), ResultCode::kBadAuthorization);
}

TEST_F(ApiTest, TheAnswerCarriesExactlyTheChangedRows) {
  LogIn();
  OnServer([](Call& call) {
    CurrencyOf(call.Me()).free = 10;
    CurrencyOf(call.Me()).paid = 10;
  });
  const auto answer =
      Post(kTrade, {.rewards = "4-140001001-2000000000|6-160001001-2", .price = "1-110001001-14"});
  // The price of 14 uses up the 10 free first and takes the other 4 from the paid: 0 and 6 are
  // left. The two tickets are two rows, while the reward list has one entry for each entry
  // granted.
  EXPECT_EQ(answer->user_item.at(0)->number, 999999999) << "the upper limit";
  EXPECT_EQ(answer->user_item.size(), 1);
  EXPECT_EQ(answer->user_ticket.size(), 2);
  EXPECT_EQ(answer->reward.size(), 2);
  EXPECT_EQ(answer->user_currency.at(0)->free, 0);
  EXPECT_EQ(answer->user_currency.at(0)->paid, 6);
  EXPECT_TRUE(answer->user_card.empty() && answer->user.playerId.empty());

  const auto spent = Post(kTrade, {.price = "6-160001001-1"});
  // One of the two tickets is spent. The answer holds that row, its ticketId now 0, and leaves out
  // the untouched one.
  EXPECT_EQ(spent->user_ticket.at(0)->ticketId, 0);
  EXPECT_EQ(spent->user_ticket.size(), 1);
}

TEST_F(ApiTest, ARefusedOrFailedRequestChangesNothing) {
  LogIn();
  const int coins = Coins();
  // The first request fails at the price, after its coins were granted; the second fails on an
  // entry for an item numbered 1. The coins must be as before in both cases. A single report for
  // the two shows that a plain refusal is not reported as a fault.
  EXPECT_EQ(Post(kTrade, {.rewards = "4-140001001-5", .price = "1-110001001-99999999"}), nullptr);
  EXPECT_EQ(apiErrors.back().resultCode, ResultCode::kNotEnough);
  EXPECT_EQ(Post(kTrade, {.rewards = "4-140001001-5|4-1-1"}), nullptr);
  EXPECT_EQ(apiErrors.back().resultCode, ResultCode::kServerFault);
  EXPECT_EQ(TakeReports().size(), 1);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(ApiTest, OnlyAByteIdenticalResendIsNotAppliedAgain) {
  LogIn();
  const int coins = Coins();
  // Two equal trades sent by the client count as two, since their bytes differ. Sending the second
  // one's bytes twice more, once across a restart, brings back the same answer and no further
  // coin, hence coins + 2.
  for (int count = 0; count < 2; ++count) Post(kTrade, {.rewards = "4-140001001-1"});
  const std::string bytes = Server().Requests(kTrade.path).back().bytes;
  const Bytes first = PostBytes("test/trade", bytes)->Body();
  RestartServer();
  EXPECT_EQ(PostBytes("test/trade", bytes)->Body(), first);
  EXPECT_EQ(Coins(), coins + 2);
}

// Each refusal of a wrong key used to be kept, for a resend that proves nothing either: a stranger
// filled the disk with them, and pushed out the answers that a player's resend needs.
TEST_F(ApiTest, NoAnswerIsKeptForARequestThatProvesNothing) {
  LogIn();
  const int coins = Coins();
  Post(kTrade, {.rewards = "4-140001001-1"});
  const std::string bytes = Server().Requests(kTrade.path).back().bytes;
  const Bytes first = PostBytes("test/trade", bytes)->Body();

  // More than the server keeps, each of them different.
  const std::string commonKey = LocalSavePlayerInfo::Instance().commonKey;
  LocalSavePlayerInfo::Instance().commonKey = "wrong";
  // Each round sends two refused requests, so 2400 in all come between the trade and its last
  // resend.
  for (int count = 0; count < 1200; ++count) {
    ASSERT_EQ(Post(kUserInfoEndpoint), nullptr);
    Post(kLinkGetEndpoint, {.transferType = 1, .socialId = fmt::format("nobody-{}", count)});
  }
  EXPECT_EQ(apiErrors.back().resultCode, ResultCode::kBadAuthorization);
  LocalSavePlayerInfo::Instance().commonKey = commonKey;

  EXPECT_EQ(PostBytes("test/trade", bytes)->Body(), first);
  EXPECT_EQ(Coins(), coins + 1);
}

// Fifty registrations in a row made fifty players.
TEST_F(ApiTest, RegistrationsFromOneAddressAreBoundWithinAnHour) {
  using namespace std::chrono_literals;
  constexpr int kTooManyRegistrations = 100003;
  const auto players = [this] {
    std::size_t count = 0;
    Server().Transact([&](Call& call) { count = call.AllPlayers().size(); });
    return count;
  };
  for (int count = 0; count < 10; ++count) ASSERT_NO_THROW(LogIn()) << count;
  // Ten registrations at minute 0 fill the bound. Minutes 30 and 59 are refused, and minute 60 is
  // accepted, so the refused attempts do not prolong the wait.
  Time::SkipWallClock(30min);
  for (const auto wait : {0min, 29min}) {
    Time::SkipWallClock(wait);
    EXPECT_THROW(LogIn(), std::runtime_error);
    EXPECT_EQ(apiErrors.back().resultCode, kTooManyRegistrations);
    EXPECT_THAT(apiErrors.back().errorMessage, testing::HasSubstr("too many registrations"));
    EXPECT_EQ(players(), 10);
  }
  Time::SkipWallClock(1min);
  EXPECT_NO_THROW(LogIn());
  EXPECT_EQ(players(), 11);

  // Those counted ahead of a clock that was then set back count no more.
  for (int count = 0; count < 9; ++count) ASSERT_NO_THROW(LogIn()) << count;
  // The registration made after the hour and these nine make ten again.
  EXPECT_THROW(LogIn(), std::runtime_error);
  Time::SkipWallClock(-2h);
  EXPECT_NO_THROW(LogIn());
}

TEST_F(ApiTest, GarbageGetsAnErrorAndTheServerGoesOn) {
  // The first three inputs are no sealed envelope; the last two are sealed, but what they hold is
  // not a usable request. Each must get status 400.
  for (const std::string& bytes :
       {std::string(), std::string(100, 'A'), std::string(100, '\xFF'), WireEnvelope::Seal("[1"),
        WireEnvelope::Seal(R"({"c":{"deviceId":"ab"},"d":"AAAA"})")}) {
    EXPECT_EQ(PostBytes("user/register", bytes)->Status(), 400);
  }
  EXPECT_EQ(PostBytes("no/such", WireEnvelope::Seal("{}"))->Status(), 404);
  // An overlong path is answered like any unknown one.
  EXPECT_EQ(PostBytes(std::string(5000, 'a'), "")->Status(), 404);
  EXPECT_NO_THROW(LogIn());
}

TEST_F(ApiTest, StaminaReturnsByTheClockAndKeepsThePointUnderWay) {
  LogIn();
  std::chrono::milliseconds period{};
  int cap = 0;
  OnServer([&](Call& call) {
    // The time it takes for one point to return.
    period = ConstantMasterAccessor::GetHourlyTimeSpan(ConstantId::kStaminaPerHour);
    cap = call.Me().User().stamina;
    TakeStamina(call, cap);
  });
  const auto staminaAfter = [this](std::chrono::milliseconds wait) {
    Time::SkipWallClock(wait);
    int stamina = 0;
    OnServer([&](Call& call) {
      // Taking 0 brings the stored stamina up to the present time without spending any.
      TakeStamina(call, 0);
      stamina = call.Me().User().stamina;
    });
    return stamina;
  };
  // One and a half periods give 1 point, and another half gives the second. If a reading dropped
  // the half period under way, the second check would still find 1.
  EXPECT_EQ(staminaAfter(period * 3 / 2), 1);
  EXPECT_EQ(staminaAfter(period / 2), 2);
  EXPECT_EQ(staminaAfter(std::chrono::days(400)), cap);
}

}  // namespace
}  // namespace ostrel::server
