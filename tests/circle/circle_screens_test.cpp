// The plaza, the home and their popups against the stand-in server, with its refusals laid out.
#include <string>

#include <fmt/format.h>

#include "circle/common/guild_common_activity.h"
#include "circle/facade/guild_scenes.h"
#include "data/stores/guild_stores.h"
#include "engine/scene/scene.h"
#include "server/api/call.h"
#include "server/rules/circles.h"
#include "service/user/local_save_player_info.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/rows.h"

namespace ostrel {
namespace {

// Founds a circle that approves, past its first bonus. The two seekers of the sample world find it
// ten minutes later, which the home shows when the player comes back to it.
constexpr char kFoundACircle[] = R"(tap サークルを設立する
wait open guildcommoncreateeditpopup
tap circleNameInputField
type <b>夜明け</b>の会
tap introductionInputField
type みんなで<color=red>楽しく</color>
tap joinTypeDropdown
tap 承認制
tap 設立
wait text <b>夜明け</b>の会を設立しました
wait page guild_home_content
wait open tipspopup
tap 閉じる
wait closed tipspopup
wait open guildloginbonusviewcontent
tap OnClickClose
wait closed guildloginbonusviewcontent
wait idle
)";

// Joins a circle that takes anyone, past the openers of its home.
constexpr char kJoinACircle[] = "include tests/journeys/common/join_a_circle.steps\n";

class CircleScreens : public GameTest {
 protected:
  // As the home page's door does once the circles are released.
  void EnterCircle(const char* page) {
    GuildUtil::ChangeSceneGuild();
    Play(fmt::format("wait page {}\nwait idle\n", page));
  }
};

// Each refusal tells its message, and the popup that asked stays as it was.
TEST_F(CircleScreens, PlazaRefusalsTellTheirMessageAndChangeNothing) {
  EnterCircle("guild_top_content");
  const struct {
    const char* circle;
    const char* button;
    const char* popup;
    int code;
    const char* message;
  } cases[] = {
      {"星見台の夜ふかし組", "参加する", "guildtopjoinconfirmpopup", 603001,
       "脱退から24時間はサークルに加入できません"},
      {"朝焼けプロデュース部", "参加を申請する", "guildtopjoinconfirmpopup", 603002,
       "このサークルは加入申請が上限に達しています"},
      {"星見台の夜ふかし組", "参加する", "guildtopjoinconfirmpopup", 603003,
       "このサークルは満員です"},
      {"日曜ゆるっと会", "参加する", "guildtopjoinconfirmpopup", 603099,
       "処理を完了できませんでした"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.code);
    Play(
        fmt::format("tap {}\ntap {}\nwait open {}\nserver fail guild/plaza/register code {}\n"
                    "tap OK\nwait text {}\nwait idle\n",
                    row.circle, row.button, row.popup, row.code, row.message));
    Play(
        fmt::format("wait open {}\nwait gone-part しました\nwait gone 申請中\ntap キャンセル\n"
                    "wait closed {}\nwait page guild_top_content\n",
                    row.popup, row.popup));
  }
  // A refusal that carries the rows of a membership is no membership either.
  Answer("guild/plaza/register", 603003, R"({"user_guild":[{"id":"x","guildId":"y","status":1}]})");
  Play(
      "tap 星見台の夜ふかし組\ntap 参加する\nwait open guildtopjoinconfirmpopup\ntap OK\n"
      "wait text このサークルは満員です\nwait idle\nwait open guildtopjoinconfirmpopup\n"
      "tap キャンセル\nwait closed guildtopjoinconfirmpopup\nwait page guild_top_content\n");

  // A refused withdrawal keeps the application.
  Play(
      "tap 朝焼けプロデュース部\ntap 参加を申請する\ntap OK\nwait text 申請中\n"
      "wait closed guildtopjoinconfirmpopup\ntap 申請を取り下げる\n"
      "wait open guildtopjoincancelconfirmpopup\n"
      "server fail guild/plaza/unregister code 603000\ntap 取り下げる\n"
      "wait text 処理を完了できませんでした\nwait idle\nwait gone-part 取り下げました\n"
      "wait open guildtopjoincancelconfirmpopup\ntap キャンセル\n"
      "wait closed guildtopjoincancelconfirmpopup\nwait text 申請中\n");

  // The members of a circle that is gone meanwhile: the message, and no empty list.
  Play(
      "tap 朝焼けプロデュース部\nserver fail guild/plaza/members code 603000\ntap メンバーを見る\n"
      "wait text 処理を完了できませんでした\nwait idle\n");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());

  // Founding, refused with a body, keeps the form and its text.
  Answer("guild/plaza/build", 603001, R"({"guild":[{"id":"x","name":"偽物"}]})");
  Play(
      "tap サークルを設立する\nwait open guildcommoncreateeditpopup\n"
      "tap circleNameInputField\ntype 朝の会\ntap introductionInputField\ntype よろしく\n"
      "tap 設立\nwait text 脱退から24時間はサークルに加入できません\nwait idle\nwait gone-part "
      "設立しました\n"
      "wait open guildcommoncreateeditpopup\nwait text 朝の会\nwait page guild_top_content\n");
}

// A name of fillers and ideographic spaces was founded as a circle, and shown to everyone as
// nothing; a direction character turned the names after it.
TEST_F(CircleScreens, ANameThatShowsNothingIsAskedForAndAControlCharacterIsNotTyped) {
  EnterCircle("guild_top_content");
  Play(
      "tap サークルを設立する\nwait open guildcommoncreateeditpopup\ntap introductionInputField\n"
      "type よろしく\ntap circleNameInputField\ntype \u3164\u3000\u3000\u3164\ntap 設立\n"
      "wait text サークル名を入力してください\nexpect requests 0 guild/plaza/build\n");
  Play(
      "tap circleNameInputField\nerase\ntype 朝\u202Eの会\ntap 設立\n"
      "wait text 朝の会を設立しました\nwait page guild_home_content\n");
}

// The plaza's list, refused as the page opens and on a refresh: its circles can still be tapped.
TEST_F(CircleScreens, ARefusedPlazaListLeavesThePlazaWithinReach) {
  Play("server fail guild/plaza/list code 100001 after 1");
  GuildUtil::ChangeSceneGuild();
  Play(
      "wait page guild_top_content\ntap 閉じる\nwait idle\ntap 朝焼けプロデュース部\n"
      "wait text 参加を申請する\n");
  Play(
      "server fail guild/plaza/list code 100001\ntap OnClickRefresh\ntap 閉じる\nwait idle\n"
      "tap 星見台の夜ふかし組\nwait text 参加する\nexpect requests 3 guild/plaza/list\n");
}

TEST_F(CircleScreens, HomeRefusalsTellTheirMessageAndChangeNothing) {
  EnterCircle("guild_top_content");
  Play(kFoundACircle);
  Play(
      "skip 10 minutes\ntap OnClickTradingSpace\nwait page guild_trade_content\ntap OnClickBack\n"
      "wait page guild_home_content\nwait idle\n");
  // What players wrote is shown as they wrote it.
  Play(
      "wait text <b>夜明け</b>の会\ntap OnClickMemberList\nwait open guildcommonmemberlistpopup\n"
      "tap 参加申請\nwait open guildhomeapplylistpopup\nwait text 2/30\n");
  Play(
      "server fail guild/house/decide_registration code 603004\ntap OnClickApprove[1]\n"
      "wait open guildcommonconfirmpopup\ntap OK\nwait text サークルが満員のため承認できません\n"
      "wait idle\nwait gone-part 承認しました\nwait text 2/30\nwait text みお\n");
  Play(
      "tap OnClickApprove[1]\nwait open guildcommonconfirmpopup\ntap OK\n"
      "wait text 「みお」さんの参加を承認しました\nwait text 1/30\ntap 閉じる\n"
      "wait closed guildhomeapplylistpopup\nwait text 2/30\n");
  Play(
      "tap 管理\nwait open guildhomeleadermanagementpopup\n"
      "server fail guild/house/role code 603011\ntap サブリーダーを任命\n"
      "wait open guildhomemanagementconfirmpopup\ntap OK\nwait text この役職は定員に達しています\n"
      "wait closed guildhomemanagementconfirmpopup\nwait idle\nwait gone-part 任命しました\n"
      "wait open guildhomeleadermanagementpopup\n");
  Play(
      "server fail guild/house/kick code 603000\ntap 除名する\n"
      "wait open guildhomemanagementconfirmpopup\ntap OK\nwait text 処理を完了できませんでした\n"
      "wait closed guildhomemanagementconfirmpopup\nwait idle\nwait gone-part 除名しました\n"
      "tap 閉じる\nwait closed guildhomeleadermanagementpopup\nwait text 2/30\nwait text みお\n"
      "tap 閉じる\nwait closed guildcommonmemberlistpopup\n");

  // The information counts what the server counts, also after an expulsion.
  Play(
      "tap OnClickInfo\nwait open guildhomeinfopopup\nwait text 2/30\n"
      "wait text みんなで<color=red>楽しく</color>\ntap 閉じる\nwait closed guildhomeinfopopup\n"
      "tap OnClickMemberList\nwait open guildcommonmemberlistpopup\ntap 管理\n"
      "wait open guildhomeleadermanagementpopup\ntap 除名する\n"
      "wait open guildhomemanagementconfirmpopup\ntap OK\nwait text 「みお」さんを除名しました\n"
      "wait closed guildhomeleadermanagementpopup\ntap 閉じる\n"
      "wait closed guildcommonmemberlistpopup\ntap OnClickInfo\nwait open guildhomeinfopopup\n"
      "wait text 1/30\n");

  // An edit refused with a body changes neither the form nor the circle.
  Answer("guild/house/edit", 603051, R"({"guild":[{"id":"x","name":"乗っ取り"}]})");
  Play(
      "tap 編集\nwait open guildcommoncreateeditpopup\ntap 変更\n"
      "wait text 進行中のトレードが残っています\nwait idle\nwait gone-part 変更しました\n"
      "wait open guildcommoncreateeditpopup\ntap キャンセル\n"
      "wait closed guildcommoncreateeditpopup\nwait gone-part 乗っ取り\n");
  Play(
      "server fail guild/house/delete code 603000\ntap 解散\n"
      "wait open guildhomedeleteconfirmpopup\ntap 解散する\nwait text 処理を完了できませんでした\n"
      "wait closed guildhomedeleteconfirmpopup\nwait idle\nwait gone-part 解散しました\n"
      "wait page guild_home_content\nwait open guildhomeinfopopup\n");
  // The notices too show the name as it was written.
  Play(
      "tap 解散\nwait open guildhomedeleteconfirmpopup\ntap 解散する\n"
      "wait text 「<b>夜明け</b>の会」を解散しました\nwait page guild_top_content\n");
}

// A circle's name and description that an older server took at any length open in the form cut to
// what the fields and the server take, so that the edit goes through.
TEST_F(CircleScreens, TheFormHoldsNoMoreOfANameOrADescriptionThanTheServerTakes) {
  EnterCircle("guild_top_content");
  Play(kFoundACircle);
  const auto repeated = [](std::string_view piece, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += piece;
    return text;
  };
  // As another leader's edit would have left it, and the next answer that names the circle.
  Rows<GuildModel> changed;
  Server().Transact([&](server::Call& call) {
    for (const auto& circle : call.World().TableOf<GuildModel>().All()) {
      if (circle->name != "<b>夜明け</b>の会") continue;
      const auto row = server::CircleOf(call, circle->id);
      row->name = repeated("夜", 40);
      row->description = repeated("よ", 300);
      changed.push_back(std::make_shared<GuildModel>(*row));
    }
  });
  ASSERT_EQ(changed.size(), 1u);
  ServerData::userGuild->UpdateGuildInfo(changed);
  Play(fmt::format(
      "tap OnClickInfo\nwait open guildhomeinfopopup\ntap 編集\n"
      "wait open guildcommoncreateeditpopup\nwait text {}\nwait text {}\nwait text (100/100)\n"
      "tap circleNameInputField\ntype 夜\nwait text {}\n"
      "tap 変更\nwait text サークル情報を変更しました\nwait closed guildcommoncreateeditpopup\n",
      repeated("夜", 12), repeated("よ", 100), repeated("夜", 12)));
  EXPECT_EQ(ServerData::userGuild->GuildInfo()->name, repeated("夜", 12));
}

// Expelled meanwhile: the home does not open on the old circle but on the plaza.
TEST_F(CircleScreens, AHomeWhoseCircleIsRefusedLeadsToThePlaza) {
  EnterCircle("guild_top_content");
  Play(kJoinACircle);
  Destination::Mypage();
  Play("wait page mypage_main_content\nwait idle\nserver fail guild/plaza/detail code 603000\n");
  EnterCircle("guild_top_content");
  // With the history cleared, going back leaves the circles.
  Play("wait text 日曜ゆるっと会\nback\nwait page mypage_main_content\n");
}

// Expelled while on another circle page: going back to the home leads to the plaza, without the
// error that a member's request would bring.
TEST_F(CircleScreens, AHomeThatNoLongerCountsThePlayerLeadsToThePlaza) {
  EnterCircle("guild_top_content");
  Play(kJoinACircle);
  Play("tap OnClickTradingSpace\nwait page guild_trade_content\nwait idle\n");
  Server().Transact([](server::Call& call) {
    server::Player* me = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
    ASSERT_NE(me, nullptr);
    call.ActAs(*me);
    const auto membership = server::MyMembership(call);
    ASSERT_NE(membership, nullptr);
    membership->status = server::CircleRule::kLeft;
  });
  Play("back\nwait page guild_top_content\nwait idle\nback\nwait page mypage_main_content\n");
}

// A refused bonus or notice list brings nothing: the home and the plaza do not give or tell again
// what an earlier visit's answers brought.
TEST_F(CircleScreens, RefusedOpenersReplayNothingOfAnEarlierVisit) {
  EnterCircle("guild_top_content");
  Play(kJoinACircle);
  Destination::Mypage();
  Play(
      "wait page mypage_main_content\nwait idle\nserver fail guild/bonus code 603000\n"
      "server fail guild/house/notification code 603000\n");
  EnterCircle("guild_home_content");
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen());
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  Play(
      "server fail guild/plaza/notification code 603000\ntap OnClickMemberList\n"
      "wait open guildcommonmemberlistpopup\nwheel scrollRectView 10\ntap 脱退\n"
      "wait open guildhomemanagementconfirmpopup\ntap OK\nwait page guild_top_content\n"
      "wait idle\n");
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen());
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
}

// The member list opens with the members as the page holds them, and asks the server for nothing:
// the page's copy follows the circle's store, and a server that would refuse the members stands in
// no one's way.
TEST_F(CircleScreens, TheMemberListShowsThePagesMembersWithoutARequest) {
  EnterCircle("guild_top_content");
  Play(kJoinACircle);
  Play(
      "expect requests 1 guild/house/members\nserver fail guild/house/members code 100001\n"
      "tap OnClickMemberList\nwait open guildcommonmemberlistpopup\nwait idle\n"
      "expect count 貢献度 3\ntap 閉じる\nwait closed guildcommonmemberlistpopup\nwait idle\n"
      "expect requests 1 guild/house/members");
  const auto store = ServerData::userGuild.Get();
  store->UpdateMembers({store->Members().front()});
  Play(
      "tap OnClickMemberList\nwait open guildcommonmemberlistpopup\nwait idle\n"
      "expect count 貢献度 1\nexpect requests 1 guild/house/members");
}

// However the day's bonus closes, the notices that wait come next, and once.
TEST_F(CircleScreens, TheBackKeyOnTheBonusStillPlaysTheNoticesOnce) {
  EnterCircle("guild_top_content");
  Play(
      "tap 星見台の夜ふかし組\ntap 参加する\ntap OK\nwait page guild_home_content\n"
      "wait open tipspopup\ntap 閉じる\nwait closed tipspopup\n"
      "wait open guildloginbonusviewcontent\nwait gone-part 参加しました\nwait seconds 3\nback\n"
      "wait closed guildloginbonusviewcontent\n"
      "wait open guildcommonrankupviewcontent\n");
  // Neither the back key nor a tap beside it skips the rest; the join, which the plaza told first,
  // is not told again after it.
  Play(
      "back\nwait control OnClickNext\ntap OnClickNext\nwait closed guildcommonrankupviewcontent\n"
      "wait idle\nwait gone-part 参加しました\n");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen());
}

// The highest kind first, those of one kind in the server's order, each after the last has closed.
TEST_F(CircleScreens, NoticesPlayByKindOneAfterAnother) {
  EnterCircle("guild_top_content");
  const auto store = ServerData::userGuildNotification.Get();
  store->Update(Rows<GuildModel>(JsonRows{R"([{"id":"a","name":"一番星の会"}])"}));
  const Rows<GuildActivityModel> activities = JsonRows{R"([
      {"id":"1","activityId":3,"guildId":"a"},{"id":"2","activityId":6,"targetGeneralId":"t"},
      {"id":"3","activityId":5},{"id":"4","activityId":3,"guildId":"gone"}])"};
  Scene::Find<GuildCommonActivityController>()->Initialize(&activities);
  // The trade's view, whose trade is not known, shows the first member on both sides; the rank-up
  // follows once it has closed.
  Play(
      "wait open guildtradesuccessviewcontent\nwait seconds 3\ntap OnClickClose\n"
      "wait closed guildtradesuccessviewcontent\nwait open guildcommonrankupviewcontent\n"
      "tap OnClickNext\n"
      "wait open guildcommonactivitypopup\nwait text 「一番星の会」への参加申請は\ntap OK\n"
      "wait text 「」への参加申請は\ntap OK\nwait closed guildcommonactivitypopup\nwait idle\n");
  EXPECT_EQ(Scene::Find<GuildCommonActivityController>()->Index(), 4);
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
}

}  // namespace
}  // namespace ostrel
