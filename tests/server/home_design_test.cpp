/*
 * Posts home page settings to the server and judges it by its answers. Before each test the player
 * logs in and the id of one of their own cards is read on the server, for pages that show a card.
 * A test then sends pages through Update, where a null answer means a refusal, and sends a request
 * without pages to see which ones are kept.
 */
#include <algorithm>

#include "data/api/endpoints/home_endpoints.h"
#include "data/api/models/card_models.h"
#include "data/common/appli_enum/home.h"
#include "server/api/call.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using AppliEnum::MypageDesignType;

// The models hold a page's type as a plain integer, so the enum is cast here once.
constexpr int kNone = static_cast<int>(MypageDesignType::NONE);
constexpr int kCard = static_cast<int>(MypageDesignType::CARD);
constexpr int kChara = static_cast<int>(MypageDesignType::CHARA);

class HomeDesignServer : public ServerTest {
 protected:
  void SetUp() override {
    LogIn();
    OnServer([&](Call& call) { _cardId = call.Me().TableOf<UserCardModel>().All().front()->id; });
  }

  // With std::nullopt the stored pages stay as they are, but isRandom is still written, as false
  // unless it is passed.
  std::shared_ptr<MypageSettingResponse> Update(
      std::optional<std::vector<MypageSettingPageInfo>> pages, bool isRandom = false) {
    apiErrors.clear();
    return Post(kMypageSettingEndpoint, {.pageInfo = std::move(pages), .isRandom = isRandom});
  }

  static MypageSettingPageInfo CharaPage(int number, MypageSettingSetChara chara) {
    return {.myPageNo = number, .type = kChara, .setChara = std::move(chara)};
  }

  // The number must be among the model's pages, and the reference returned is valid only as long
  // as the model.
  static const MypageSettingPageInfo& PageOf(const MypageSettingModel& model, int number) {
    return *std::ranges::find(model.pageInfo, number, &MypageSettingPageInfo::myPageNo);
  }

  std::string _cardId;
};

TEST_F(HomeDesignServer, KeepsThePagesSentAndEchoesAClearedOneAsEmpty) {
  const auto random = Update(std::nullopt, true);
  ASSERT_NE(random, nullptr);
  EXPECT_TRUE(random->mypage_setting.isRandom);
  EXPECT_EQ(random->mypage_setting.pageInfo.size(), 2u) << "the new player's pages stay";

  // On page 4, {0, 0} is a side left empty. Page 5 sends a card and background 4 together; its
  // type is kCard, so the background comes back as 0.
  const auto answer = Update(std::vector{MypageSettingPageInfo{.myPageNo = 2, .type = kNone},
                                         CharaPage(4, {.charaInfo = {{0, 0}, {104, 2}}, .bgId = 3}),
                                         MypageSettingPageInfo{.myPageNo = 5,
                                                               .type = kCard,
                                                               .setCard = {.userCardId = _cardId},
                                                               .setChara = {.bgId = 4}}});
  ASSERT_NE(answer, nullptr);
  const auto& setting = answer->mypage_setting;
  EXPECT_FALSE(setting.isRandom);
  EXPECT_EQ(PageOf(setting, 2).type, kNone);
  EXPECT_TRUE(PageOf(setting, 2).setCard.userCardId.empty());
  EXPECT_EQ(PageOf(setting, 4).setChara.charaInfo.size(), 2u);
  EXPECT_EQ(PageOf(setting, 4).setChara.charaInfo[1].costumeId, 2);
  EXPECT_EQ(PageOf(setting, 5).setCard.userCardId, _cardId);
  EXPECT_EQ(PageOf(setting, 5).setChara.bgId, 0) << "only the part of the page's kind is kept";
  for (const auto& page : setting.pageInfo) {
    EXPECT_EQ(page.setChara.charaInfo.size(), 2u) << "page " << page.myPageNo << " has both sides";
  }

  RestartServer();
  const auto kept = Update(std::nullopt);
  ASSERT_NE(kept, nullptr);
  // The new player's pages 1 and 2, with 4 and 5 added, make four: the cleared page 2 still
  // counts, even after the restart.
  EXPECT_EQ(kept->mypage_setting.pageInfo.size(), 4u);
}

TEST_F(HomeDesignServer, RefusesWhatThePlayerCannotShow) {
  // Against {{101, 1}, {0, 0}} with background 1 on page 3, each chara case changes one thing, so
  // a refusal points to one rule.
  const struct {
    const char* what;
    MypageSettingPageInfo page;
  } cases[] = {
      {"a sixth page", CharaPage(6, {.charaInfo = {{101, 1}, {0, 0}}, .bgId = 1})},
      {"one side only", CharaPage(3, {.charaInfo = {{101, 1}}, .bgId = 1})},
      {"nobody", CharaPage(3, {.charaInfo = {{0, 0}, {0, 0}}, .bgId = 1})},
      {"one member twice", CharaPage(3, {.charaInfo = {{101, 1}, {101, 2}}, .bgId = 1})},
      {"a costume that is locked", CharaPage(3, {.charaInfo = {{101, 3}, {0, 0}}, .bgId = 1})},
      {"a costume that does not exist", CharaPage(3, {.charaInfo = {{101, 9}, {0, 0}}, .bgId = 1})},
      {"a background not owned", CharaPage(3, {.charaInfo = {{101, 1}, {0, 0}}, .bgId = 5})},
      {"no background", CharaPage(3, {.charaInfo = {{101, 1}, {0, 0}}, .bgId = 0})},
      {"another's card", {.myPageNo = 3, .type = kCard, .setCard = {.userCardId = "nobody's"}}},
      {"a stage not reached",
       {.myPageNo = 3, .type = kCard, .setCard = {.userCardId = _cardId, .selectExceed = 1}}},
  };
  for (const auto& [what, page] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Update(std::vector{page}), nullptr);
  }
  // Page 2 alone can be cleared, but clearing both pages of a new player would leave nothing to
  // show.
  EXPECT_EQ(Update(std::vector{MypageSettingPageInfo{.myPageNo = 1, .type = kNone},
                               MypageSettingPageInfo{.myPageNo = 2, .type = kNone}}),
            nullptr)
      << "every page empty";
  const auto kept = Update(std::nullopt);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->mypage_setting.pageInfo.size(), 2u) << "a refusal changes nothing";
}

}  // namespace
}  // namespace ostrel::server
