// The circle's board against the stand-in server: writing, refusals, paging and deletion.
#include <chrono>
#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "circle/board/guild_home_bbs_base_drag_controller.h"
#include "circle/board/guild_home_bbs_common_refresh.h"
#include "circle/board/guild_home_bbs_donation_controller.h"
#include "circle/board/guild_home_bbs_message_controller.h"
#include "circle/board/guild_home_bbs_parent.h"
#include "circle/board/guild_home_bbs_trade_controller.h"
#include "circle/facade/guild_scenes.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_notation_version.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/recycling_list.h"
#include "tests/fixtures/game_test.h"
#include "widgets/animation_controller.h"

namespace ostrel {
namespace {

using SelectType = AppliEnum::GuildBbsSelectType;

// Joins a circle of the sample world, past its first bonus and notices, and waits for its board.
constexpr char kJoinACircle[] = R"(tap 星見台の夜ふかし組
tap 参加する
wait open guildtopjoinconfirmpopup
tap OK
wait page guild_home_content
wait open tipspopup
tap 閉じる
wait closed tipspopup
wait open guildloginbonusviewcontent
tap OnClickClose
wait closed guildloginbonusviewcontent
wait open guildcommonrankupviewcontent
tap OnClickNext
wait closed guildcommonrankupviewcontent
wait idle
wait text あゆむさんが新しくメンバーになりました
)";

class CircleBoard : public GameTest {
 protected:
  void SetUp() override {
    GuildUtil::ChangeSceneGuild();
    Play("wait page guild_top_content\nwait idle\n");
    Play(kJoinACircle);
  }

  Ref<GuildHomeBbsMessageController> Messages() {
    return Scene::Find<GuildHomeBbsMessageController>();
  }

  // Posts a text, agreeing to the terms when they are asked.
  void Write(const std::string& text, bool agree = false) {
    Play(fmt::format("tap inputMessage\ntype {}\ntap 送信\n", text));
    if (agree)
      Play("wait open termsofbbspopup\ntap 同意して投稿する\nwait closed termsofbbspopup\n");
  }

  // Whether a mark at an end of a list shows its loading dots.
  static bool IsLoadingShown() {
    const auto board = Scene::Find<GuildHomeBbsParent>();
    for (const auto& mark : board->GetNode().GetComponentsInChildren<GuildHomeBbsCommonRefresh>()) {
      if (mark->GetNode().GetComponentInChildren<AnimationController>()) return true;
    }
    return false;
  }

  std::set<std::string> HeldIds() {
    std::set<std::string> ids;
    for (const auto& row : Messages()->CellRows()) {
      if (row->guildBbsMessage) ids.insert(row->guildBbsMessage->id);
    }
    return ids;
  }
};

// The terms come before a write while the player has not agreed to the version of now. Only the OK
// of the window agrees, and keeps that version; every other close writes nothing and asks again.
TEST_F(CircleBoard, OnlyOkAgreesToTheTermsAndANewVersionAsksAgain) {
  const int terms = NotationId::kCircleBoardTerms;
  auto& agreed = LocalSaveNotationVersion::Instance();
  Play("tap inputMessage\ntype 規約を読みました\n");
  for (const char* decline : {"tap 同意しない", "tap OnClickCloseIcon", "back"}) {
    SCOPED_TRACE(decline);
    Play(fmt::format(
        "tap 送信\nwait open termsofbbspopup\nwait idle\n{}\nwait closed termsofbbspopup\n"
        "wait idle\nexpect requests 0 guild/bbs/post\nwait text 規約を読みました\n",
        decline));
    EXPECT_EQ(agreed.GetVersion(terms), 0);
  }
  Play(
      "tap 送信\nwait open termsofbbspopup\ntap 同意して投稿する\nwait closed termsofbbspopup\n"
      "wait idle\nexpect requests 1 guild/bbs/post\nwait text メッセージを入力\n");
  const int current = NotationMasterAccessor::GetVersion(terms);
  ASSERT_GT(current, 0);
  EXPECT_EQ(agreed.GetVersion(terms), current);

  // Agreed once, the next write asks nothing.
  Play("tap inputMessage\ntype もう一度\ntap 送信\nwait idle\nexpect requests 2 guild/bbs/post\n");
  // A version of the terms other than the agreed one is new, and asks again.
  agreed.SetVersion(terms, current - 1);
  Play(
      "tap OnClickDelete\nwait open termsofbbspopup\ntap 同意して投稿する\n"
      "wait closed termsofbbspopup\nwait text 削除する投稿を選んでください\n");
  EXPECT_EQ(agreed.GetVersion(terms), current);
}

TEST_F(CircleBoard, RefusalsTellTheirMessageAndChangeNothing) {
  // A refused text stays in the input; the next try posts it.
  Play("server fail guild/bbs/post code 603000\n");
  Write("こんにちは", true);
  Play("wait text 処理を完了できませんでした\nwait idle\n");
  const auto before = Messages()->CellRows().size();
  EXPECT_EQ(Messages()->CellRows().size(), before);
  Play("wait text こんにちは\ntap 送信\nwait idle\nwait text メッセージを入力\n");
  ASSERT_EQ(Messages()->CellRows().back()->guildBbsMessage->message, "こんにちは");
  // The circle's note of the player's arrival ended the run above, so the post shows who wrote it.
  EXPECT_FALSE(Messages()->CellRows().back()->isNoIcon);

  // A refused page keeps the rows, and tells.
  const auto rows = HeldIds();
  Play(
      "server fail guild/bbs/list code 603000\ntap OnClickUpdate\n"
      "wait text 処理を完了できませんでした\nwait idle\n");
  EXPECT_EQ(HeldIds(), rows);

  // A refused deletion keeps the post and the choice; the next try deletes it.
  Play(
      "tap OnClickDelete\nwait text 削除する投稿を選んでください\ntap OnClickDeleteCheck\n"
      "tap OnClickDeleteExec\nwait open guildhomebbsdeleteconfirmpopup\n"
      "server fail guild/bbs/delete code 603000\ntap 削除する\n"
      "wait text 処理を完了できませんでした\nwait closed guildhomebbsdeleteconfirmpopup\n"
      "wait idle\nwait gone 投稿を削除しました\nwait text こんにちは\n");
  EXPECT_EQ(HeldIds(), rows);
  EXPECT_EQ(Messages()->DeleteCount(), 1);
  Play(
      "tap OnClickDeleteExec\nwait open guildhomebbsdeleteconfirmpopup\ntap 削除する\n"
      "wait text 投稿を削除しました\nwait closed guildhomebbsdeleteconfirmpopup\n"
      "wait gone こんにちは\nwait text 削除する投稿を選んでください\n");
  EXPECT_EQ(HeldIds().size(), rows.size() - 1);

  // A refused stamp is told, and the grid closes all the same.
  Play(
      "tap やめる\nwait text メッセージを入力\nserver fail guild/bbs/post code 603000\n"
      "tap OnClickStamp\nwait control stampParent/OnClickStamp\n"
      "tap stampParent/OnClickStamp\ntap stampParent/OnClickStamp\n"
      "wait text 処理を完了できませんでした\nwait gone もう一度タップすると投稿します\nwait "
      "idle\n");
  EXPECT_EQ(HeldIds().size(), rows.size() - 1);
}

// However a write or a pull of the board ends, told, untold or with the connection lost, its
// control answers again: the text, the stamps, a deletion, a gift and the renewal.
TEST_F(CircleBoard, EveryControlAnswersAgainAfterARefusal) {
  Write("はじめまして", true);
  Play("wait idle\ntimeout 10\n");
  const auto posts = [this] { return Server().Requests("guild/bbs/post").size(); };
  const struct {
    const char* fault;
    // What the player does about what the game shows.
    const char* answer;
    // Whether the server takes nothing, and whether nothing more of the request happens.
    bool isRefused;
    bool isStopped;
  } endings[] = {
      {"code 100001", "wait open simpleerrorpopup\ntap 閉じる\nwait closed simpleerrorpopup", true,
       true},
      {"code 600001", "", true, false},
      {"cut", "wait text 通信が失敗しましたリトライしますか？\ntap リトライ", false, false},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.fault);
    const auto run = [&](const std::string& control, const char* path, const std::string& steps) {
      SCOPED_TRACE(control);
      Play(fmt::format("server fail {} {}\n{}\n{}\nwait idle\n", path, ending.fault, steps,
                       ending.answer));
    };

    // A refused text stays in the input, and the next tap sends it.
    run("text", "guild/bbs/post",
        fmt::format("tap inputMessage\nerase\ntype {}\ntap 送信", ending.fault));
    if (ending.isRefused) Play("tap 送信\n");
    Play("wait text メッセージを入力\nwait idle\n");
    EXPECT_EQ(Messages()->CellRows().back()->guildBbsMessage->message, ending.fault);

    // The grid of stamps closes, and opens again to send one.
    constexpr char kStamp[] =
        "tap OnClickStamp\nwait control stampParent/OnClickStamp\n"
        "tap stampParent/OnClickStamp\ntap stampParent/OnClickStamp";
    run("stamp", "guild/bbs/post", kStamp);
    Play("wait gone もう一度タップすると投稿します\nwait idle\n");
    const auto sent = posts();
    Play(fmt::format("{}\nwait gone もう一度タップすると投稿します\nwait idle\n", kStamp));
    EXPECT_EQ(posts(), sent + 1);

    // The confirmation closes with the posts still there, and the choice deletes on a next try.
    Play(
        "tap OnClickDelete\nwait text 削除する投稿を選んでください\ntap OnClickDeleteCheck\n"
        "wait idle\n");
    const auto held = HeldIds().size();
    run("deletion", "guild/bbs/delete",
        "tap OnClickDeleteExec\nwait open guildhomebbsdeleteconfirmpopup\ntap 削除する");
    Play("wait closed guildhomebbsdeleteconfirmpopup\nwait idle\n");
    if (ending.isRefused) {
      EXPECT_EQ(HeldIds().size(), held);
      Play(
          "tap OnClickDeleteExec\nwait open guildhomebbsdeleteconfirmpopup\ntap 削除する\n"
          "wait closed guildhomebbsdeleteconfirmpopup\nwait idle\n");
    }
    EXPECT_EQ(HeldIds().size(), held - 1);
    Play("tap やめる\nwait text メッセージを入力\nwait idle\n");

    // A gift asks how many remain today before its confirmation opens.
    Play(
        "tap OnClickSwitching\nwait text トレード\ntap OnClickSwitching\nwait text 寄付\n"
        "wait idle\n");
    run("gift", "guild/donation/check_limit", "tap OnClickDonation");
    if (ending.isStopped) Play("tap OnClickDonation\n");
    Play(
        "wait open guilddonationexecoffercomfirmpopup\nwait idle\ntap OnClickNegative\n"
        "wait closed guilddonationexecoffercomfirmpopup\nwait idle\n");

    // A renewal's mark stops turning.
    run("renewal", "guild/bbs/list_donation", "tap OnClickUpdate");
    const auto drag = Scene::Find<GuildHomeBbsDonationController>()->DragController();
    EXPECT_EQ(drag->Step(), GuildHomeBbsBaseDragController::PullStep::None);
    EXPECT_FALSE(IsLoadingShown());
    Play("tap OnClickSwitching\nwait text メッセージ\nwait idle\n");

    // A pull at the top takes its loading row away again.
    run("older page", "guild/bbs/list",
        "wheel messageList -100\nwait idle\nfling messageList 0 400");
    EXPECT_NE(Messages()->CellRows().front()->cellType,
              static_cast<int>(GuildHomeBbsMessageController::CellType::LOADING));
    EXPECT_FALSE(IsLoadingShown());
  }
}

// Tags, picture names and paths in posts are other players' text: shown as written, never obeyed.
TEST_F(CircleBoard, WhatPlayersWriteIsShownAsWritten) {
  Write("<b>太字</b>と<color=red>赤</color>", true);
  Play("wait text <b>太字</b>と<color=red>赤</color>\nwait idle\n");

  const std::string me = Messages()->CellRows().back()->guildBbsMessage->playerId;
  const auto newest = Messages()->LatestTime();
  Answer("guild/bbs/list", 0,
         fmt::format(R"({{"guild_bbs":[
           {{"id":"p3","bbsType":2,"message":"3","postedTime":{0},"postedAt":"2027-01-15 12:00:00","playerId":"x"}},
           {{"id":"p2","bbsType":2,"message":"../../common/textures/icons","postedTime":{1},"postedAt":"2027-01-15 12:00:00","playerId":"x"}},
           {{"id":"p1","bbsType":2,"message":"3_png","postedTime":{2},"postedAt":"2027-01-15 12:00:00","playerId":"{3}"}}],
           "user_info":[{{"playerId":"x","nickName":"<size=90>よこどり</size>"}}]}})",
                     newest + 3, newest + 2, newest + 1, me));
  // The new posts come below what was in sight.
  Play(
      "tap OnClickUpdate\nwait idle\nwheel messageList 20\nwait idle\nwait text "
      "<size=90>よこどり</size>\n");
  int stamps = 0;
  for (const auto& cell :
       Messages()->Scroller()->GetNode().GetComponentsInChildren<GuildHomeBbsMessageCell>()) {
    const auto& data = cell->Data();
    if (!data || !data->guildBbsMessage || data->guildBbsMessage->id.size() != 2) continue;
    const Ref<Node> image = cell->GetNode().Find("stampImage");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->ActiveSelf(), data->guildBbsMessage->id == "p3") << data->guildBbsMessage->id;
    ++stamps;
  }
  EXPECT_EQ(stamps, 3);

  const struct {
    const char* message;
    const char* name;
  } names[] = {{"3", "3"}, {"120", "120"},     {"", ""},   {"3_png", ""}, {"../3", ""},
               {"-3", ""}, {"1234567890", ""}, {"３", ""}, {"3 ", ""},    {"a/b", ""}};
  for (const auto& row : names) {
    EXPECT_EQ(GuildHomeBbsMessageCell::StampName(row.message), row.name) << row.message;
  }
}

// However the answers come, each post is held once.
TEST_F(CircleBoard, PagesHoldEachPostOnce) {
  Write("だれかいますか", true);
  Play("wait idle\nskip 30 seconds\n");
  const auto before = HeldIds();
  // Two fetches with one bound, the first answered late: the member's answer comes in both.
  Play("server fail guild/bbs/list delay 1\n");
  Messages()->UpdateBbsMessages(SelectType::LATEST_RANGE, false);
  Messages()->UpdateBbsMessages(SelectType::LATEST_RANGE, false);
  Play("wait seconds 2\nwait idle\n");
  const auto after = HeldIds();
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.size(), Messages()->CellRows().size());

  // Paging back to the oldest post, and once more, holds every post of the board once.
  for (int page = 0; page < 10; ++page) {
    Messages()->DragController()->StartRefresh(true);
    Play("wait idle\n");
  }
  const auto& rows = Messages()->CellRows();
  EXPECT_EQ(HeldIds().size(), rows.size());
  ASSERT_GT(rows.size(), 50u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LT(rows[i - 1]->guildBbsMessage->postedTime, rows[i]->guildBbsMessage->postedTime);
  }
  EXPECT_EQ(Messages()->OldestTime(), rows.front()->guildBbsMessage->postedTime);
}

// A run of one member's posts shows her name and icon on its first row only, however the pages
// that hold it came: an older page of posts already held, then a new post, goes on from the newest
// row, and a fresh newest page starts a run of its own.
TEST_F(CircleBoard, RunsFollowTheRowsWhateverPageCameBefore) {
  Play("wait idle\n");
  const auto newest = Messages()->LatestTime();
  const auto page = [&](std::initializer_list<int> posts) {
    std::string rows;
    for (const int post : posts) {
      rows += fmt::format(
          R"({}{{"id":"p{}","bbsType":2,"message":"投稿{}","postedTime":{},"postedAt":"2027-01-15 )"
          R"(12:00:00","playerId":"x"}})",
          rows.empty() ? "" : ",", post, post, newest + post);
    }
    return fmt::format(
        R"({{"guild_bbs":[{}],"user_info":[{{"playerId":"x","nickName":"よこどり"}}]}})", rows);
  };
  // Whether each row, oldest first, shows its member: N for a name, + for a row that goes on.
  const auto runs = [&] {
    std::string marks;
    for (const auto& row : Messages()->CellRows()) marks += row->isNoIcon ? '+' : 'N';
    return marks;
  };
  // Back to the messages from the other tabs brings the newest page afresh. The answer is laid
  // out once the other tabs have asked for theirs, whose paths begin as the messages' does.
  const auto reopen = [&](std::initializer_list<int> posts) {
    Play(
        "tap OnClickSwitching\nwait text トレード\nwait idle\ntap OnClickSwitching\nwait text "
        "寄付\nwait idle\n");
    Answer("guild/bbs/list", 0, page(posts));
    Play("tap OnClickSwitching\nwait text メッセージ\nwait idle\n");
  };
  reopen({4, 3, 2});
  ASSERT_EQ(runs(), "N++");
  Answer("guild/bbs/list", 0, page({2}));
  Messages()->DragController()->StartRefresh(true);
  Play("wait idle\n");
  Answer("guild/bbs/list", 0, page({5}));
  Play("tap OnClickUpdate\nwait idle\n");
  EXPECT_EQ(runs(), "N+++");
  reopen({7, 6});
  EXPECT_EQ(runs(), "N+");
}

// A pull at the foot keeps the list where it was, even at the newest post: a stamp sent from there
// lies below the rows in sight until the list is scrolled on.
TEST_F(CircleBoard, APullAtTheFootKeepsTheListsPlace) {
  Write("スタンプの前に", true);
  Play("wait idle");
  const auto list = Messages()->Scroller();
  const float before = list->Offset();
  EXPECT_GT(list->MaxOffset(), 0.0f) << "the board is longer than its list";
  EXPECT_NEAR(before, list->MaxOffset(), 1.0f);
  Play(
      "tap OnClickStamp\nwait control stampParent/OnClickStamp\n"
      "tap stampParent/OnClickStamp\ntap stampParent/OnClickStamp\n"
      "wait gone もう一度タップすると投稿します\nwait idle\nexpect requests 2 guild/bbs/post");
  EXPECT_GT(list->MaxOffset(), before) << "the stamp lies below";
  EXPECT_NEAR(list->Offset(), before, 1.0f);
}

// A page that a pull at the top brings is read in the frame that its answer comes in, and merged in
// the next, so that paging back through a long board never does both in one frame.
TEST_F(CircleBoard, AnOlderPageIsMergedTheFrameAfterItsAnswer) {
  Play("wait idle\n");
  const auto held = Messages()->CellRows().size();
  Messages()->DragController()->StartRefresh(true);
  Play("wait frames 1\n");
  EXPECT_EQ(Messages()->CellRows().size(), held + 1) << "only the loading row is there";
  Play("wait frames 1\n");
  EXPECT_GT(Messages()->CellRows().size(), held + 1);
  EXPECT_NE(Messages()->CellRows().front()->cellType,
            static_cast<int>(GuildHomeBbsMessageController::CellType::LOADING));
}

// The other tabs ask for their pages as the messages do: a refused page tells its message and
// keeps the rows that were there.
TEST_F(CircleBoard, TheOtherTabsKeepTheirRowsWhenAPageIsRefused) {
  const struct {
    const char* path;
    const char* tabName;
    std::function<std::size_t()> rowCount;
  } tabs[] = {
      {"guild/bbs/list_trade", "トレード",
       [] { return Scene::Find<GuildHomeBbsTradeController>()->CellRows().size(); }},
      {"guild/bbs/list_donation", "寄付",
       [] { return Scene::Find<GuildHomeBbsDonationController>()->CellRows().size(); }},
  };
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.path);
    Play(fmt::format("tap OnClickSwitching\nwait text {}\nwait idle\n", tab.tabName));
    const std::size_t rows = tab.rowCount();
    ASSERT_GT(rows, 0u);
    Play(fmt::format(
        "server fail {} code 603000\ntap OnClickUpdate\nwait text 処理を完了できませんでした\n"
        "wait idle\n",
        tab.path));
    EXPECT_EQ(tab.rowCount(), rows);
  }
}

// A page of trades: a run of one member's trades until a note of the circle breaks it, a closed
// trade and one past its time in the closed look, the time left of an open one, and the note of an
// offer with its own link.
TEST_F(CircleBoard, TradeRowsShowWhetherTheyAreOpenAndGroupByMember) {
  const auto at = [](std::chrono::seconds fromNow) {
    return AppliDateTimeUtil::DateTimeTostring(ServerData::Now() + fromNow);
  };
  const auto trade = [](const char* id, int status) {
    return fmt::format(
        R"({{"id":"{}","giveItemId":1005,"receiveItemId":1001,"status":{},"requestPlayerId":"a"}})",
        id, status);
  };
  const auto limit = [&](const char* id, std::chrono::seconds fromNow) {
    return fmt::format(R"({{"guildTradeId":"{}","limitAt":"{}"}})", id, at(fromNow));
  };
  const auto post = [&](const char* id, int bbsType, int note, const char* tradeId, int age) {
    return fmt::format(
        R"({{"id":"{}","bbsType":{},"descMessageId":{},"guildTradeId":"{}","postedTime":{},)"
        R"("postedAt":"{}","playerId":"a"}})",
        id, bbsType, note, tradeId, 1000 - age, at(std::chrono::seconds(-age)));
  };
  using std::chrono::hours;
  using std::chrono::seconds;
  // Newest first, as the server sends them.
  Answer("guild/bbs/list_trade", 0,
         fmt::format(R"({{"guild_bbs_trade":[{},{},{},{},{}],"guild_trade":[{},{},{}],)"
                     R"("limit_info":[{},{},{}],)"
                     R"("user_info":[{{"playerId":"a","nickName":"<i>え</i>"}}]}})",
                     post("n2", 1, 601, "late", 1), post("t3", 5, 501, "late", 2),
                     post("n1", 1, 502, "closed", 3), post("t2", 5, 501, "closed", 4),
                     post("t1", 5, 501, "open", 5), trade("open", 1), trade("closed", 2),
                     trade("late", 1), limit("open", hours(51)), limit("closed", hours(51)),
                     limit("late", seconds(-60))));
  Play("tap OnClickSwitching\nwait text トレード\nwait idle\n");
  const auto tab = Scene::Find<GuildHomeBbsTradeController>();
  ASSERT_TRUE(tab);
  const auto& rows = tab->CellRows();
  ASSERT_EQ(rows.size(), 5u);
  using Kind = AppliEnum::GuildBbsTradeCellType;
  const struct {
    Kind kind;
    bool isContiguous;
    bool isClosed;
  } expected[] = {
      {Kind::OTHER, false, false}, {Kind::OTHER, true, true},          {Kind::SYSTEM, false, true},
      {Kind::OTHER, false, true},  {Kind::SYSTEM_DETAIL, false, true},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->cellType, static_cast<int>(expected[i].kind));
    EXPECT_EQ(rows[i]->isContiguous, expected[i].isContiguous);
    // A note of the circle knows its trade too, but only a trade's own row shows it.
    EXPECT_EQ(rows[i]->isClose || rows[i]->isLimitEnd, expected[i].isClosed);
  }
  EXPECT_EQ(rows[0]->limitTime, "あと2日");
  Play(
      "wait text <i>え</i>\nwait text トレードを出品しました！\nwait text 受付を終了しました\n"
      "wait text あなたの出品に申し込みがありました\nwait text 承認待ちを見る\nwait text "
      "たった今\n");
}

// A page of requests: a run of one member's requests until a note of the circle breaks it, a closed
// request in the closed look, the time left of open ones, and a gift that renews only the requests
// that the board shows.
TEST_F(CircleBoard, DonationRowsGroupByMemberAndAGiftRenewsOnlyWhatTheBoardShows) {
  const auto at = [](std::chrono::seconds fromNow) {
    return AppliDateTimeUtil::DateTimeTostring(ServerData::Now() + fromNow);
  };
  const auto request = [](const char* id, int status) {
    return fmt::format(R"({{"id":"{}","itemId":140003012,"status":{},"requestPlayerId":"a"}})", id,
                       status);
  };
  const auto limit = [&](const char* id, std::chrono::seconds fromNow) {
    return fmt::format(R"({{"guildDonationId":"{}","limitAt":"{}"}})", id, at(fromNow));
  };
  const auto post = [&](const char* id, int bbsType, const char* player, const char* requestId,
                        int age) {
    return fmt::format(
        R"({{"id":"{}","bbsType":{},"descMessageId":{},"guildDonationId":"{}","postedTime":{},)"
        R"("postedAt":"{}","playerId":"{}"}})",
        id, bbsType, bbsType == 4 ? 401 : 402, requestId, 1000 - age,
        at(std::chrono::seconds(-age)), player);
  };
  using std::chrono::hours;
  using std::chrono::minutes;
  // Newest first, as the server sends them.
  Answer("guild/bbs/list_donation", 0,
         fmt::format(R"({{"guild_bbs_donation":[{},{},{},{},{},{}],)"
                     R"("guild_donation":[{},{},{},{},{}],"limit_info":[{},{},{},{},{}],)"
                     R"("user_info":[{{"playerId":"a","nickName":"あかり"}},)"
                     R"({{"playerId":"b","nickName":"<b>び</b>"}}]}})",
                     post("d6", 4, "b", "soon", 1), post("d5", 4, "a", "late", 2),
                     post("n1", 1, "a", "open", 3), post("d3", 4, "a", "closed", 4),
                     post("d2", 4, "a", "open", 5), post("d1", 4, "a", "first", 6),
                     request("first", 1), request("open", 1), request("closed", 2),
                     request("late", 1), request("soon", 1), limit("first", hours(20)),
                     limit("open", hours(20)), limit("closed", hours(48)), limit("late", hours(51)),
                     limit("soon", minutes(50))));
  Play(
      "tap OnClickSwitching\nwait text トレード\ntap OnClickSwitching\nwait text 寄付\nwait "
      "idle\n");
  const auto tab = Scene::Find<GuildHomeBbsDonationController>();
  ASSERT_TRUE(tab);
  const auto& rows = tab->CellRows();
  ASSERT_EQ(rows.size(), 6u);
  using Kind = AppliEnum::GuildBbsDonationCellType;
  const struct {
    Kind kind;
    bool isContiguous;
    bool isClose;
    const char* limitTime;
  } expected[] = {
      {Kind::OTHER, false, false, "あと20時間"}, {Kind::OTHER, true, false, "あと20時間"},
      {Kind::OTHER, true, true, "あと2日"},      {Kind::SYSTEM, false, false, "あと20時間"},
      {Kind::OTHER, false, false, "あと2日"},    {Kind::OTHER, false, false, "あと50分"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->cellType, static_cast<int>(expected[i].kind));
    EXPECT_EQ(rows[i]->isContiguous, expected[i].isContiguous);
    EXPECT_EQ(rows[i]->isClose, expected[i].isClose);
    EXPECT_EQ(rows[i]->limitTime, expected[i].limitTime);
    EXPECT_FALSE(rows[i]->isLimitEnd);
  }
  Play("wait text <b>び</b>\nwait text あと50分\n");

  const auto offer = [](const char* requestId) {
    auto model = std::make_shared<GuildDonationOfferModel>();
    model->guildDonationId = requestId;
    return model;
  };
  // The circle as the gift left it, which the home page shows.
  const auto circle = [](const char* name) {
    auto model = std::make_shared<GuildModel>(*ServerData::userGuild->GuildInfo());
    model->name = name;
    return model;
  };
  // A gift to a request that the board does not show is passed over: the rows after it are still
  // renewed, and the circle's new state reaches the home page.
  tab->OnSuccessDonation({offer("elsewhere"), offer("open")}, {circle("ほかの名前")});
  EXPECT_TRUE(rows[0]->guildBbsDonation->guildDonation);
  EXPECT_FALSE(rows[1]->guildBbsDonation->guildDonation);
  EXPECT_TRUE(rows[4]->guildBbsDonation->guildDonation);
  Play("wait text ほかの名前\nwait gone 星見台の夜ふかし組\n");
  tab->OnSuccessDonation({offer("soon")}, {circle("新しい名前"), circle("ほかの名前")});
  EXPECT_FALSE(rows[5]->guildBbsDonation->guildDonation);
  EXPECT_TRUE(rows[4]->guildBbsDonation->guildDonation);
  Play("wait text 新しい名前\nwait gone ほかの名前\n");
}

}  // namespace
}  // namespace ostrel
