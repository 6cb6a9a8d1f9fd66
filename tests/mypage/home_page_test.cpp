#include <mutex>

#include "app/game_status.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/home.h"
#include "data/saves/local_save_mypage.h"
#include "data/stores/home_stores.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_confirm.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "mypage/design/mypage_setting_chara_preview.h"
#include "mypage/login_bonus/login_bonus_scheduler.h"
#include "mypage/mypage_scheduler.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tools/drive/sight.h"
#include "tools/drive/target.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The home page with a context that the test fills in.
class BareHomeScheduler : public BaseChangeSceneTaskScheduler<MypageSceneContext> {
  SceneSettingData GetSceneSettingData() const override { return {PageName::kHome}; }
};

// The warnings that name a subject, from whichever thread reports them.
class WarningsAbout {
 public:
  explicit WarningsAbout(std::string subject) : _subject(std::move(subject)) {}

  void Hear(Severity severity, std::string_view message) {
    if (severity != Severity::Warning || message.find(_subject) == std::string_view::npos) return;
    const std::scoped_lock lock(_mutex);
    _heard.emplace_back(message);
  }

  std::vector<std::string> Taken() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_heard, {});
  }

 private:
  std::string _subject;
  std::mutex _mutex;
  std::vector<std::string> _heard;
};

class HomePage : public GameTest {
 protected:
  void Arrive(const std::string& notices = "[]") {
    OpenPage<BareHomeScheduler>(
        [&](MypageSceneContext& context) { context.miscNoticeList = JsonRows{notices}; },
        PageOpening::Rebuild);
    Play("wait idle");
  }

  // By another page: the home page shown is not opened again.
  void ArriveAgain() {
    Play(
        "tap OnClickMenu\ntap その他\nwait page other_main\n"
        "tap OnClickMenu\ntap ホーム\nwait page mypage_main_content\nwait idle");
  }

  static bool CanTap(std::string_view name) {
    return drive::FindTarget(name, drive::Gesture::Press).has_value();
  }

  // What the badge on that button shows: "" for a plain mark, none while it is hidden.
  static std::optional<std::string> BadgeOn(std::string_view button) {
    const auto target = drive::FindTarget(button, drive::Gesture::Press);
    if (!target) return std::nullopt;
    const auto badge = target->node->GetComponentInChildren<BadgeUnit>();
    if (!badge || !badge->IsActiveAndEnabled()) return std::nullopt;
    for (const auto& text : badge->GetNode().GetComponentsInChildren<BaseRichText>()) {
      if (text->IsActiveAndEnabled()) return text->GetText();
    }
    return "";
  }

  // Whether each figure of the characters page opens its mouth wide within `seconds`; the right
  // figure stands first in the tree.
  std::vector<bool> WatchMouths(const Ref<MypageSettingCharaPreview>& preview, float seconds) {
    const auto figures = preview->GetNode().GetComponentsInChildren<MemberUnit>(true);
    std::vector<bool> opened(figures.size());
    for (float time = 0; time < seconds; time += 0.05f) {
      Play("wait seconds 0.05");
      for (std::size_t index = 0; index < figures.size(); ++index) {
        for (const auto& image : figures[index]->GetNode().GetComponentsInChildren<Image>()) {
          const bool isWide = image->IsActiveAndEnabled() && image->GetSprite() &&
                              image->GetSprite()->Name() == "mouth_3";
          opened[index] = opened[index] || isWide;
        }
      }
    }
    return opened;
  }
};

TEST_F(HomePage, StepsThroughItsDesignsAndHidesItsControls) {
  Play("tap OnClickBgChange\nwait idle\ntap OnClickCard\nwait text 朝比奈 ひかり");
  EXPECT_EQ(LocalSaveMypage::Instance().currentPage, 1);

  LocalSaveMypage::Instance().currentPage = 4;
  LocalSaveMypage::Save();
  Arrive();
  EXPECT_TRUE(CanTap("OnClickCard"));

  Play("tap OnClickZoom\nwait idle");
  EXPECT_FALSE(CanTap("OnClickQuest") || CanTap("OnClickMenu"));
  Play("tap OnClickZoom\nwait control OnClickQuest\nwait control OnClickMenu");
}

TEST_F(HomePage, ALoneMemberOnTheRightGreetsAndTheEmptySideIsIgnored) {
  auto& pages = ServerData::userMypage->mypageSetting.pageInfo;
  pages.resize(1);
  pages[0].setChara.charaInfo = {{0, 0}, {104, 1}};
  Arrive();
  Play("wait text 紫藤 しおん\ntap OnClickMemberL\nwait idle\nwait text 紫藤 しおん");
  EXPECT_FALSE(CanTap("OnClickBgChange"));

  pages.clear();
  Arrive();
  Play("tap OnClickMemberR\nwait idle\nwait gone 紫藤 しおん");
}

// A background that the tables lack, on a design or as the default page's: the default one, or
// else the first of the table, stands in, and the page is built on to its end.
TEST_F(HomePage, ABackgroundThatTheTablesLackGivesWayIsNamedOnceAndThePageIsBuilt) {
  const auto log = std::make_shared<WarningsAbout>("home background");
  const ReportListener listener(
      [log](Severity severity, std::string_view message) { log->Hear(severity, message); });
  constexpr char kWithoutTheDefault[] = R"([
      {"id":2,"name":"レッスン室","image":"mypage_bg_02",
       "startAt":"2020-01-01 00:00:00","endAt":"2099-12-31 23:59:59"},
      {"id":3,"name":"夕暮れの星見坂","image":"mypage_bg_03",
       "startAt":"2020-01-01 00:00:00","endAt":"2099-12-31 23:59:59"}])";
  const struct {
    const char* bgTable;  // Null for the sample's.
    bool isDesigned;      // Or else no page is, and the default page shows.
    const char* picture;
  } cases[] = {
      {nullptr, true, "mypage_bg_01"},
      {kWithoutTheDefault, true, "mypage_bg_02"},
      {kWithoutTheDefault, false, "mypage_bg_02"},
  };
  for (const auto& [bgTable, isDesigned, picture] : cases) {
    SCOPED_TRACE(picture);
    LoadSampleMasterData(bgTable ? TableRows{{"/mypage/bg", bgTable}} : TableRows{});
    auto& pages = ServerData::userMypage->mypageSetting.pageInfo;
    pages.resize(1);
    pages[0].type = static_cast<int>(isDesigned ? AppliEnum::MypageDesignType::CHARA
                                                : AppliEnum::MypageDesignType::NONE);
    pages[0].setChara = {.charaInfo = {{101, 1}, {102, 1}}, .bgId = 999};
    Play(
        "tap OnClickMenu\ntap その他\nwait page other_main\n"
        "tap OnClickMenu\ntap ホーム\nwait page mypage_main_content\nwait idle");
    Play(std::string("wait picture ") + picture);
    Play("wait control OnClickBanner");
    EXPECT_TRUE(BadgeOn("OnClickPresentBox").has_value());
  }
  // So do the editor and its character tab.
  ServerData::userMypage->mypageSetting.pageInfo[0].type =
      static_cast<int>(AppliEnum::MypageDesignType::CHARA);
  Play(
      "tap OnClickMypageSetting\nwait open tipspopup\ntap 閉じる\nwait closed tipspopup\n"
      "tap OnClick1stCharaSelect\nwait open mypagesettingselectpopup\nwait idle\n"
      "tap OnClickCharaBg\nwait idle\ntap 決定\nwait closed mypagesettingselectpopup");
  // The log names each background that is lacking, the design's and then the default page's, once
  // for all the arrivals and the editor.
  EXPECT_THAT(log->Taken(),
              ElementsAre("The home background 999 is in no table; mypage_bg_01 stands in for it",
                          "The home background 1 is in no table; mypage_bg_02 stands in for it"));
}

// The badges of each arrival agree with what the present box lists, one welcome gift being over
// already, and with the rewards that the missions page holds.
TEST_F(HomePage, ItsBadgesAgreeWithThePresentBoxAndTheMissions) {
  EXPECT_EQ(BadgeOn("OnClickPresentBox"), "5");
  EXPECT_EQ(BadgeOn("OnClickMissionIcon"), std::nullopt);
  Play(
      "tap OnClickPresentBox\nwait text 5/100\ntap 受け取る\nwait open rewardlistpopup\n"
      "tap OK\nwait closed rewardlistpopup\nwait text 4/100\nwait idle\nback\n"
      "wait closed presentboxviewcontent_prefab");
  // Receiving it reached a daily mission.
  ArriveAgain();
  EXPECT_EQ(BadgeOn("OnClickPresentBox"), "4");
  EXPECT_EQ(BadgeOn("OnClickMissionIcon"), "");
  Play(
      "tap OnClickMissionIcon\nwait page challenge_top\nwait idle\n"
      "tap OnClickReceiveAllButton\nwait request challenge/receive\nwait idle");
  ArriveAgain();
  EXPECT_EQ(BadgeOn("OnClickMissionIcon"), std::nullopt);
}

// 初心者 is marked while a beginner mission waits with its reward, and ショップ while a counter
// still has a free buy today; each mark goes once the page that it leads to has been used.
TEST_F(HomePage, MarksTheBeginnerPanelsAndTheShopWhileSomethingWaitsThere) {
  EXPECT_EQ(BadgeOn("OnClickBeginnerChallenge"), std::nullopt);
  EXPECT_EQ(BadgeOn("OnClickShop"), "");

  Play(
      "tap OnClickPresentBox\ntap OnClickReceiveAll\nwait open rewardlistpopup\ntap OK\n"
      "wait closed rewardlistpopup\nwait idle\nback\nwait closed presentboxviewcontent_prefab");
  ArriveAgain();
  EXPECT_EQ(BadgeOn("OnClickBeginnerChallenge"), "");
  Play(
      "tap OnClickBeginnerChallenge\nwait page challenge_beginner\nwait open rewardlistpopup\n"
      "tap OK\nwait closed rewardlistpopup");
  ArriveAgain();
  EXPECT_EQ(BadgeOn("OnClickBeginnerChallenge"), std::nullopt);

  Play(
      "tap OnClickShop\nwait page shop_content\ntap コイン交換所\ntap 毎日のおやつ袋\n"
      "wait open shopbuyitemconfirm\ntap 動画を見て交換\nwait open shoprewardconfirm\n"
      "tap 閉じる\nwait closed shoprewardconfirm");
  ArriveAgain();
  EXPECT_EQ(BadgeOn("OnClickShop"), std::nullopt);
}

// The home and the talks keep the server's hour. The lines of every hour name none, so at seven in
// the evening nobody wishes the player a good morning, however often they are tapped.
TEST_F(HomePage, NoLineOfTheEveningWishesAGoodMorning) {
  Play("skip 7 hours");
  ArriveAgain();
  ASSERT_EQ(AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::GetServerDateTime(), "HH"),
            "19");
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    for (const char* member : {"OnClickMemberL", "OnClickMemberR"}) {
      Play(std::string("tap ") + member + "\nwait seconds 3");
      EXPECT_FALSE(drive::IsTextPartVisible("おはよう")) << member;
    }
  }
}

TEST_F(HomePage, ANewerGreetingSilencesOneWhoseFaceStillLoads) {
  Play("wait idle\nserver fail /Android/ delay 1 always");
  const auto preview = Scene::Find<MypageSettingCharaPreview>();
  ASSERT_NE(preview->MemberIdL(), 0);
  ASSERT_NE(preview->MemberIdR(), 0);
  // The lines are drawn at random, and only some need a face that is not downloaded yet.
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    // In one frame, as if the second tap came while the first member's face still loaded.
    preview->OnClickMemberL();
    preview->OnClickMemberR();
    EXPECT_THAT(WatchMouths(preview, 5), ElementsAre(true, false));
    while (AppliSoundManager::instance->IsPlayingVoice()) Play("wait seconds 0.2");
    Play("wait idle");
  }
}

TEST_F(HomePage, ForcesNoticesAgainWhenTheirListChanges) {
  Arrive(R"([{"id":"a","category":5,"bannerImages":"banner_home_songs"}])");
  EXPECT_THAT(CurrentGameStatus().views, IsEmpty());

  const std::string notices =
      R"([{"id":"a","category":5,"bannerImages":"banner_home_songs||banner_home_gacha|banner_home_story",
           "transition":"TALK"},
          {"id":"b","category":4,"bannerImages":"banner_home_daily"}])";
  Arrive(notices);
  Play("tap OnClickImage(0)\nwait idle");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  Play("tap OnClickImage(2)\nwait open releaseconditionpopup\nback\nwait idle\ntap OnClickClose");
  Arrive(notices);
  EXPECT_THAT(CurrentGameStatus().views, IsEmpty());
}

TEST_F(HomePage, AnnouncesEachReleasedFeatureOnce) {
  Play("tap OnClickGuildAtDisable\nwait text 1部1章3話「いちばん星、点灯」読了\nback\nwait idle");
  ServerData::userStoryMain->All()[0]->readStoryIds = "1010101|1010102|1010103";
  Arrive();
  Play(
      "wait text "
      "「トーク」が使えるようになりました！メンバーから届くメッセージを読んでみましょう。\nback\nwa"
      "it idle\ntap OnClickClose\nwait text "
      "「サークル」に参加できるようになりました！ほかのプロデューサーと協力しましょう。");
  Play("tap OnClickClose\nwait closed contentreleaseview");
  EXPECT_THAT(ServerData::userConfirm->GetIds(ConfirmType::kContentRelease), ElementsAre(1, 2));
  Arrive();
  EXPECT_THAT(CurrentGameStatus().views, IsEmpty());
}

TEST_F(HomePage, PassesOverALoginBonusThatTheTablesLack) {
  OpenPage<LoginBonusScheduler>([](LoginBonusSceneContext& context) {
    context.loginBonusDataList = JsonRows{R"([{"bonusId":99,"day":1},{"bonusId":1,"day":40}])"};
  });
  Play("wait text 40日\nwait seconds 3");
  EXPECT_FALSE(CanTap("OnClickNext"));
  Play("tap OnClickSkip\nwait page mypage_main_content");
}

TEST_F(HomePage, ReleasePopupsOfferOnlyWhatCanBeDone) {
  AppliUiPopupManager::ShowReleaseConditionPopup("4-101-100&2-1-1010101&5-303101");
  Play("wait text あと100人\nwait idle");
  EXPECT_FALSE(CanTap("移動する"));
  Play("back\nwait idle");

  int releases = 0;
  const auto offer = [&](const char* conditions) {
    AppliUiPopupManager::ShowReleaseWithItemPopup(conditions, "楽曲", [&] { ++releases; });
    Play("wait text ボーカルのノートを使って楽曲を解放しますか？\ntap 解放する\nwait idle");
  };
  offer("1-4-140003012-6");
  Play("wait text ボーカルのノートが足りません\nback\nwait idle");
  EXPECT_EQ(releases, 0);
  offer("5-303101&1-4-140003012-5");
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace ostrel
