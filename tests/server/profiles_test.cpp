/*
 * Checks what a player may write into her profile, what another player sees of it, and how the
 * currency history is paged. The fixture logs in, and a test then posts an edit and judges it by
 * its result code: 0 for an accepted edit, one code for a refused word and another for a value
 * that is malformed or not hers to use. Accepted values are read back from the server's own user
 * row. Strangers and currency changes are made directly on the server.
 */
#include "data/api/endpoints/account_endpoints.h"
#include "data/api/endpoints/profile_endpoints.h"
#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_enum/rewards.h"
#include "server/api/call.h"
#include "server/rules/costs.h"
#include "server/rules/rewards.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kNgWordCode = 610001;
constexpr int kBadRequest = 100001;
constexpr int kDia = 110001001;

class Profiles : public ServerTest {
 protected:
  Profiles() { LogIn(); }
};

TEST_F(Profiles, TextsAreRefusedWhenEmptyTooLongOrHoldingARefusedWord) {
  // One bad field is enough to refuse the whole edit, here the last name.
  EXPECT_EQ(RefusalOf(kProfileEditNameEndpoint,
                      {.nickName = "ほし", .firstName = "光", .lastName = "運営公式"}),
            kNgWordCode);
  // A web address gets the same code as a refused word.
  EXPECT_EQ(RefusalOf(kProfileEditIntroductionEndpoint, {.introduction = "見に来て https://x"}),
            kNgWordCode);
  EXPECT_EQ(RefusalOf(kProfileEditNameEndpoint,
                      {.nickName = "ほし", .firstName = "", .lastName = "星見"}),
            kBadRequest);
  // The limit counts characters, not bytes. Each of these kana takes three bytes in UTF-8, yet ten
  // of them (30 bytes) pass below, while eleven are refused.
  EXPECT_EQ(
      RefusalOf(kProfileEditNameEndpoint,
                {.nickName = "あいうえおかきくけこさ", .firstName = "光", .lastName = "星見"}),
      kBadRequest)
      << "eleven characters";
  EXPECT_EQ(RefusalOf(kProfileEditTwitterEndpoint, {.twitterId = "a😀"}), kBadRequest);
  EXPECT_EQ(RefusalOf(kProfileEditNameEndpoint,
                      {.nickName = "あいうえおかきくけこ", .firstName = "光", .lastName = "星見"}),
            0);
  EXPECT_EQ(ServerUser().nickName, "あいうえおかきくけこ");
}

// Ten zero-width spaces, ten ideographic spaces, a NUL or a turn of direction were taken as names,
// shown to every member of a circle; a registration took names of any length.
TEST_F(Profiles, ANameThatShowsNothingOrHoldsAControlCharacterIsRefusedAtRegistrationAndEdit) {
  // Sends a registration and returns 0 or its result code, so that it reads like RefusalOf. The
  // errors are cleared first, since at(0) would otherwise give the code of an earlier request.
  const auto registration = [this](UserRegisterPostData body) {
    apiErrors.clear();
    const auto request = std::make_shared<
        PlainRequest<UserRegisterPostData, UserRegisterResponse, BaseUserAuthRequest>>(
        kUserAuthRegisterEndpoint);
    request->requestBody = std::move(body);
    Await(request->Post());
    return request->ok ? 0 : apiErrors.at(0).resultCode;
  };
  std::string zeroWidth;
  std::string ideographic;
  // Ten of each keep within the nickname's limit of ten characters, so the length cannot be the
  // reason for their refusal.
  for (int count = 0; count < 10; ++count) {
    zeroWidth += "\u200B";
    ideographic += "\u3000";
  }
  // The name with a NUL inside is built with its length, 3 + 1 + 3 = 7 bytes. Without it, the
  // string would end after the first kana.
  for (const std::string& name :
       {zeroWidth, ideographic, std::string("ほ\0し", 7), std::string("ほし\u202E"),
        std::string("\u3164"), std::string(500'000, 'x'), std::string("ほし\n")}) {
    // Keeps the name of 500,000 letters from flooding the trace.
    SCOPED_TRACE(name.substr(0, 20));
    EXPECT_EQ(RefusalOf(kProfileEditNameEndpoint,
                        {.nickName = name, .firstName = "光", .lastName = "星見"}),
              kBadRequest);
    // The cut never splits a character: 15 bytes are five of the three-byte spaces or fifteen of
    // the letter x, and the other names are shorter than that.
    EXPECT_EQ(RefusalOf(kProfileEditNameEndpoint,
                        {.nickName = "ほし", .firstName = name.substr(0, 15), .lastName = "星見"}),
              kBadRequest);
    EXPECT_EQ(registration({.nickName = name}), kBadRequest);
    EXPECT_EQ(registration({.lastName = name.substr(0, 15)}), kBadRequest);
  }
  EXPECT_EQ(registration({.firstName = "光", .lastName = "星見", .nickName = "ほし"}), 0);
  // A space between visible characters is fine, so it is not the blank itself that is refused
  // above.
  EXPECT_EQ(RefusalOf(kProfileEditNameEndpoint,
                      {.nickName = "ほ し", .firstName = "光", .lastName = "星見"}),
            0);
}

TEST_F(Profiles, TheBirthdayIsSetOnceAndFebruaryHasA29th) {
  // The date has no year, so the 29th of February must pass while the 30th does not. Month and day
  // take two digits each.
  EXPECT_EQ(RefusalOf(kProfileEditBirthdayEndpoint, {.birthday = "02-30"}), kBadRequest);
  EXPECT_EQ(RefusalOf(kProfileEditBirthdayEndpoint, {.birthday = "2-9"}), kBadRequest);
  // The two refused attempts have not used up the one setting.
  EXPECT_EQ(RefusalOf(kProfileEditBirthdayEndpoint, {.birthday = "02-29"}), 0);
  EXPECT_EQ(ServerUser().birthday, "02-29");
  // A sound date, refused only because a birthday is already there.
  EXPECT_EQ(RefusalOf(kProfileEditBirthdayEndpoint, {.birthday = "03-05"}), kBadRequest);
}

TEST_F(Profiles, AnEmblemPlaceTakesOnlyAnOwnedEmblemNotTheOneOfTheOtherPlace) {
  EXPECT_EQ(RefusalOf(kEmblemUpdateEndpoint, {.index = 1, .emblemId = 2004}), kBadRequest)
      << "not owned";
  // Emblem 1001 is owned, as the next line shows, so this refusal is about the place.
  EXPECT_EQ(RefusalOf(kEmblemUpdateEndpoint, {.index = 3, .emblemId = 1001}), kBadRequest);
  EXPECT_EQ(RefusalOf(kEmblemUpdateEndpoint, {.index = 1, .emblemId = 1001}), 0);
  EXPECT_EQ(ServerUser().emblem1, "1001_0");
  // Place 1 still shows this emblem.
  EXPECT_EQ(RefusalOf(kEmblemUpdateEndpoint, {.index = 2, .emblemId = 1001}), kBadRequest);
  // Emblem 0 clears the place, which is then stored as an empty text.
  EXPECT_EQ(RefusalOf(kEmblemUpdateEndpoint, {.index = 1, .emblemId = 0}), 0);
  EXPECT_EQ(ServerUser().emblem1, "");
}

TEST_F(Profiles, FavouritesNameRowsOfTheirTableOnceEach) {
  EXPECT_EQ(RefusalOf(kProfileEditFavoriteMemberGroupEndpoint, {.favoriteMemberGroup = "1|1"}),
            kBadRequest);
  EXPECT_EQ(RefusalOf(kProfileEditFavoriteMemberGroupEndpoint, {.favoriteMemberGroup = "9"}),
            kBadRequest);
  // A 0 leaves a slot empty and may stand between two chosen groups.
  EXPECT_EQ(RefusalOf(kProfileEditFavoriteMemberGroupEndpoint, {.favoriteMemberGroup = "3|0|1"}),
            0);
  // Zeros may repeat. Only real ids have to differ from one another.
  EXPECT_EQ(RefusalOf(kProfileEditFavoriteMusicEndpoint, {.favoriteMusic = "1002|0|0|0|1001"}), 0);
  EXPECT_EQ(ServerUser().favoriteMemberGroup, "3|0|1");
  EXPECT_EQ(RefusalOf(kProfileEditCardEndpoint, {.profileCards = "|303101_0"}), kBadRequest)
      << "the first slot is never empty";
  EXPECT_EQ(RefusalOf(kProfileEditCardEndpoint, {.profileCards = "303101_4"}), kBadRequest)
      << "a stage not reached";
  // Five slots, of which the second, fourth and fifth are empty. The text is stored as it was
  // sent, with its trailing bars.
  EXPECT_EQ(RefusalOf(kProfileEditCardEndpoint, {.profileCards = "303101_0||202102_0||"}), 0);
  EXPECT_EQ(ServerUser().profileCards, "303101_0||202102_0||");
}

TEST_F(Profiles, AnotherPlayersProfileHidesHerBirthdayAndNamesAndCountsHerStories) {
  // An empty target asks for the player's own profile, which is where the test learns her id.
  const auto own = Post(kProfileInfoEndpoint, {.targetPlayerId = ""});
  ASSERT_NE(own, nullptr);
  const std::string me = own->profile_user.playerId;
  // Her own birthday has to be set, so that the last part can show that it is hidden from others
  // only.
  ASSERT_NE(RefusalOf(kProfileEditBirthdayEndpoint, {.birthday = "07-07"}), kBadRequest);

  std::string other;
  OnServer([&](Call& call) {
    Player& stranger = call.AddPlayer();
    stranger.User().birthday = "12-24";
    stranger.User().nickName = "となり";
    stranger.User().lastName = "星野";
    stranger.User().firstName = "ゆめ";
    // Only the id is kept after the call, as the next request needs nothing else.
    other = stranger.Id();
  });
  const auto hers = Post(kProfileInfoEndpoint, {.targetPlayerId = other});
  ASSERT_NE(hers, nullptr);
  EXPECT_EQ(hers->profile_user.nickName, "となり");
  EXPECT_EQ(hers->profile_user.birthday, "");
  EXPECT_EQ(hers->profile_user.lastName, "");
  EXPECT_EQ(hers->profile_user.firstName, "");
  EXPECT_EQ(RefusalOf(kProfileInfoEndpoint, {.targetPlayerId = "nobody"}), kBadRequest);
  // Her own id, given in full, is treated as her own profile: the birthday is there.
  const auto mine = Post(kProfileInfoEndpoint, {.targetPlayerId = me});
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->profile_user.birthday, "07-07");
  EXPECT_LE(mine->profile_user_story_main.size(), 1U) << "one row for every chapter";
  EXPECT_GT(mine->profileUserCardCount, 0);
}

TEST_F(Profiles, TheCurrencyHistoryListsEveryChangeNewestFirstAPageAtATime) {
  OnServer([&](Call& call) {
    for (int i = 0; i < 25; ++i)
      Grant(call, RewardType::CURRENCY, kDia, 10, AppliEnum::ReasonType::SHOP_SELL);
    // Comes after the 25 grants, so it must head the list. These 26 changes are enough to need a
    // second page.
    Take(call, RewardType::CURRENCY, kDia, 50);
  });
  const auto first = Post(kHistoryCurrencyGetEndpoint, {.page = 1});
  ASSERT_NE(first, nullptr);
  EXPECT_GE(first->last_page, 2);
  ASSERT_FALSE(first->user_history_currency.empty());
  const auto& spent = *first->user_history_currency.front();
  // The 50 may be divided between free and paid currency, so only the sum is checked.
  EXPECT_EQ(spent.freeTransaction + spent.paidTransaction, -50);
  // The last page that the server names must hold at least one row.
  const auto last = Post(kHistoryCurrencyGetEndpoint, {.page = first->last_page});
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->user_history_currency.empty());
  // Pages count from 1.
  EXPECT_EQ(RefusalOf(kHistoryCurrencyGetEndpoint, {.page = 0}), kBadRequest);
}

}  // namespace
}  // namespace ostrel::server
