/*
 * Queues notification banners in a running game and checks their order, their shortened texts and
 * how touches and popups affect them. Banners are requested through the same calls that handle
 * server answers, then scripts let time pass and the visible nodes are searched. The waits matter:
 * they have to fall while the expected banner is up, or after it has left.
 */
#include "data/api/answer_effects.h"
#include "engine/ui/text.h"
#include "shell/notification/appli_notification_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using AnswerEffects::ShowChallengeBanner;
using drive::IsTextPartVisible;
using drive::IsTextVisible;
using drive::TextOf;
using drive::VisibleNodes;
using enum ChallengeDataUtil::ChallengeType;
using Banners = GameTest;

// The banner's text, if it shows.
Ref<Node> BannerText(std::string_view text) {
  // Matches a part of the text, so the first visible node containing it is returned, or an empty
  // reference.
  for (const auto& node : VisibleNodes()) {
    if (TextOf(*node).find(text) != std::string::npos) return node;
  }
  return {};
}

TEST_F(Banners, ShowInTurnWhenAllowedAndOneThatFailsIsSkipped) {
  // While paused, requests are kept but not shown. The talk in the middle has no row and must not
  // hold up the mission behind it.
  AppliNotificationManager::instance->Pause();
  ShowChallengeBanner(DAILY, "一二三四五六七八九十壱弐");
  AnswerEffects::ShowTalkBanner(987654);
  ShowChallengeBanner(BEGINNER, "一二三四五六七八九十壱弐参");
  Play("wait seconds 1");
  EXPECT_FALSE(IsTextPartVisible("ミッションクリア"));

  AppliNotificationManager::instance->Restart();
  // The error is announced before the wait in which the failing banner's turn comes.
  Play("expect error 987654\nwait seconds 5");
  EXPECT_TRUE(IsTextVisible("デイリーミッションクリア"));
  EXPECT_TRUE(IsTextVisible("一二三四五六七八九十壱弐をクリアしました"));
  Play("wait seconds 2");
  EXPECT_TRUE(IsTextVisible("初心者ミッションクリア"));
  // Twelve characters are shown whole above, but thirteen are cut to the first eleven plus dots.
  EXPECT_TRUE(IsTextVisible("一二三四五六七八九十壱...をクリアしました"));
}

// A long mission keeps its first eleven characters, the longest of the sample's and one longer
// still, and its line is not cut off.
TEST_F(Banners, ALongMissionKeepsItsFirstElevenCharacters) {
  const std::pair<const char*, const char*> names[] = {
      {"ガチャでカードを10枚迎えよう", "ガチャでカードを10枚..."},
      {"イベントのライブを10回フルコンボでクリア", "イベントのライブを10..."}};
  for (const auto& [name, shown] : names) {
    SCOPED_TRACE(name);
    ShowChallengeBanner(DAILY, name);
    Play("wait seconds 1");
    const auto banner = BannerText(std::string(shown) + "をクリアしました");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->GetComponent<Text>()->IsCutOff());
    // Long enough for this banner to leave, so the next name is not kept waiting behind it.
    Play("wait seconds 6");
  }
}

TEST_F(Banners, ATapPutsAMissionsBannerAway) {
  ShowChallengeBanner(DAILY, "甲");
  Play("tap 甲をクリアしました\nwait seconds 0.7");
  EXPECT_FALSE(IsTextPartVisible("甲をクリア"));
}

TEST_F(Banners, ATapOnATalkThatIsNotReleasedTellsHowToReleaseIt) {
  LoadSampleMasterData({{"/talk", R"([{"id":5,"roomId":2,"preview":"おはよう"}])"},
                        {"/talk/room", R"([{"id":2,"name":"楽屋"}])"}});
  AnswerEffects::ShowTalkBanner(5);
  Play("wait text 楽屋\ntap おはよう\nwait open releaseconditionpopup");
}

TEST_F(Banners, APopupStandsAboveThem) {
  ShowChallengeBanner(GUIDE, "甲");
  Play("wait seconds 1");
  const auto banner = BannerText("甲をクリアしました");
  ASSERT_TRUE(banner);
  // The banner can be pressed now, which gives the check under the popup its meaning.
  EXPECT_TRUE(drive::ReachablePoint(*banner, drive::Gesture::Press));

  Play("back\nwait text ゲームを終了しますか？\nwait idle");
  EXPECT_FALSE(drive::ReachablePoint(*banner, drive::Gesture::Press));
}

TEST_F(Banners, AFlickUpDropsThemAll) {
  // Each drag starts at height 300, and smaller numbers are higher up. The pauses let the game see
  // press, move and release in separate frames.
  const auto flickTo = [&](int y) {
    Play("touch 1 down 640 300\nwait frames 2\ntouch 1 move 640 " + std::to_string(y) +
         "\nwait frames 2\ntouch 1 up 640 " + std::to_string(y) + "\nwait seconds 1");
  };
  ShowChallengeBanner(DAILY, "甲");
  ShowChallengeBanner(WEEKLY, "乙");
  Play("wait seconds 1");
  // Down by 150 and up by 90 leave the banner alone, while up by 110 below puts it away.
  flickTo(450);
  flickTo(210);
  EXPECT_TRUE(IsTextVisible("甲をクリアしました"));
  flickTo(190);
  EXPECT_FALSE(IsTextPartVisible("をクリア"));
  // Time enough for the second banner to have its turn, had it still been queued.
  Play("wait seconds 4");
  EXPECT_FALSE(IsTextPartVisible("をクリア"));
}

}  // namespace
}  // namespace ostrel
