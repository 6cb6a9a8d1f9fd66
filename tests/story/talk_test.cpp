#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "data/api/requests/talk_requests.h"
#include "data/stores/story_stores.h"
#include "engine/scene/scene.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/scene_scheduler.h"
#include "story/talk/talk_message_units.h"
#include "story/talk/talk_room_message_manager.h"
#include "story/talk/talk_room_page.h"
#include "story/talk/talk_schedulers.h"
#include "story/talk/talk_top_page.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tools/drive/sight.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// Hikari's first talk asks at row 5: row 6 leads to rows 8 and 9, row 7 to rows 10 and 11.
constexpr int kHikariRoom = 101;
constexpr int kHikariTalk = 10101;
constexpr int kAkaneTalk = 10201;

class Talk : public GameTest {
 protected:
  void OpenRoom(int talkRoomId, int talkId = 0) {
    OpenPage<TalkRoomScheduler>([&](TalkRoomSceneContext& context) {
      context.talkRoomId = talkRoomId;
      context.talkId = talkId;
    });
    Play("wait page talk_room");
  }

  static Ref<TalkRoomMessageManager> Conversation() {
    return Scene::Find<TalkRoomMessageManager>();
  }

  // The texts of the bubbles in sight.
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> texts;
    for (const auto& cell : Scene::FindAll<TalkListCell>()) {
      const auto& row = cell->BoundRow();
      if (cell->Index() >= 0 && row && row->data.master) texts.push_back(row->data.master->message);
    }
    return texts;
  }

  static void SetTalk(int talkId, int status, const std::string& replies = "") {
    ServerData::userTalk->Merge(JsonRows{fmt::format(
        R"([{{"id":"t{0}","talkId":{0},"talkRoomId":{1},"status":{2},"replyMessageIds":"{3}",
             "startAt":"2027-01-15 12:00:00"}}])",
        talkId, talkId / 100, status, replies)});
  }
};

// A bubble cuts each line of its message into display lines of fifteen units from its start, and
// its height follows their count.
TEST_F(Talk, DisplayLinesHoldFifteenUnitsAndHeightsFollowThem) {
  const std::string fifteen = "あいうえおかきくけこさしすせそ";
  const std::string fourteen = "あいうえおかきくけこさしすせ";
  const std::pair<std::string, std::string> cuts[] = {
      {fifteen, fifteen},
      {fifteen + "た", fifteen + "\nた"},
      {"あ<br><br>い", "あ\nい"},
      {std::string(32, 'x'), std::string(15, 'x') + "\n" + std::string(15, 'x') + "\nxx"},
      // A player's name keeps its escaped brackets whole, and a character of two units is not
      // split.
      {fourteen + EscapeMarkup("<b>"), fourteen + "<\u2060\nb>"},
      {fourteen + "😀い", fourteen + "\n😀い"},
  };
  for (const auto& [message, lines] : cuts) {
    EXPECT_EQ(BaseTalkMessageUnit::GetDisplayMessage({.message = message}), lines) << message;
  }

  // The cut lines are shown as they are, and the step that shows them passes.
  OpenRoom(kHikariRoom);
  Play("wait text ここがわたしたちのステージになるんだって思ったら、走りたくなっちゃって");
  const auto linesOf = [](std::string_view message) -> std::vector<std::string> {
    for (const auto& cell : Scene::FindAll<TalkMessageTextUnit>()) {
      const auto& row = cell->BoundRow();
      if (cell->Index() < 0 || !row || row->data.master->message != message) continue;
      const auto label = cell->GetNode().GetComponentInChildren<BaseRichText>();
      EXPECT_LE(label->GetNode().Size().x, 300);
      return label->LineTexts();
    }
    ADD_FAILURE() << message << " is not in sight";
    return {};
  };
  EXPECT_THAT(linesOf("ドームの屋根、みんなでみがいたんです！<br>ピカピカでしょ？"),
              ElementsAre("ドームの屋根、みんなでみがいた\n", "んです！\n", "ピカピカでしょ？"));
  EXPECT_THAT(linesOf("ここがわたしたちのステージになるんだって思ったら、走りたくなっちゃって"),
              ElementsAre("ここがわたしたちのステージにな\n", "るんだって思ったら、走りたくな\n",
                          "っちゃって"));

  Ref<TalkMessageTextUnit> unit;
  for (const auto& cell : Scene::FindAll<TalkListCell>()) {
    if (const auto text = cell.As<TalkMessageTextUnit>()) unit = text;
  }
  ASSERT_TRUE(unit);
  const auto measure = [&](std::string message) {
    return unit->Measure({.master = std::make_shared<DTOTalkMessage>(
                              DTOTalkMessage{.message = std::move(message)})});
  };
  EXPECT_FLOAT_EQ(measure("はい"), 93.6f);
  EXPECT_FLOAT_EQ(measure(fifteen), 93.6f);
  EXPECT_FLOAT_EQ(measure(fifteen + "た"), 118.61f);
  EXPECT_FLOAT_EQ(measure("ここがわたしたちのステージになるんだって"), 118.61f);
  EXPECT_FLOAT_EQ(measure("ドームの屋根、みんなでみがいたんです！<br>ピカピカでしょ？"), 143.62f);
  EXPECT_FLOAT_EQ(measure(std::string(46, 'x')), 93.6f + 3 * 25.01f);
}

// A text cut into lines beforehand, outside a bubble, fails the step that brings it into sight
// wherever its cuts fall inside words.
TEST_F(Talk, ATextCutIntoLinesBeforehandFailsTheStepThatShowsIt) {
  OpenRoom(kHikariRoom);
  const std::string roomName = MasterDataAccessor::talkRoom.Get(kHikariRoom)->name;
  Play("wait text " + roomName);
  Ref<BaseRichText> label;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    if (drive::ReadingOf(*node) == roomName) label = node->GetComponent<BaseRichText>();
  }
  ASSERT_TRUE(label);
  label->SetText("ここがわたしたちのステージにな\nるんだって思ったら、走りたくな\nっちゃって");
  try {
    Play("wait frames 1");
    ADD_FAILURE() << "the cut text went unnoticed";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("ステージにな|るんだって"));
    EXPECT_THAT(error.what(), testing::HasSubstr("走りたくな|っちゃって"));
  }
  label->SetText("ドームの屋根、\nみんなでみがいたんです！");
  Play("wait frames 1");
}

TEST_F(Talk, RoomsAndTalksWaitingForThePlayerComeFirstAndTiesGoToTheLatest) {
  SetTalk(10101, 3);
  SetTalk(10201, 5);
  SetTalk(10301, 2);
  SetTalk(10401, 1);
  ServerData::userTalk->Merge(JsonRows{
      R"([{"id":"t10402","talkId":10402,"talkRoomId":104,"status":1,"startAt":"2027-01-16 09:00:00"}])"});
  ServerData::userTalkRoom->Replace(JsonRows{R"([
      {"id":"a","talkRoomId":101,"lastTalkId":10101},
      {"id":"b","talkRoomId":102,"lastTalkId":10201},
      {"id":"c","talkRoomId":103,"lastTalkId":10301},
      {"id":"d","talkRoomId":104,"lastTalkId":10402}])"});
  std::vector<int> order;
  for (const auto& room : TalkTopPrefabSceneController::SortRooms(ServerData::userTalkRoom->All()))
    order.push_back(room->talkRoomId);
  EXPECT_EQ(order, (std::vector<int>{104, 103, 102, 101}));

  // In a room, a finished talk goes below one that waits, and one without its row comes last.
  const auto listed = [] {
    std::vector<int> talks;
    for (const auto& talk : TalkRoomPrefabSceneController::ListedTalks(112))
      talks.push_back(talk->id);
    return talks;
  };
  SetTalk(11201, 1);
  SetTalk(11203, 1);
  EXPECT_EQ(listed(), (std::vector<int>{11201, 11203, 11202})) << "ties keep table order";
  SetTalk(11201, 3);
  EXPECT_EQ(listed(), (std::vector<int>{11203, 11201, 11202}));
}

// Opened for a room that the player has no row of, the page has no latest talk to show; a talk
// tapped in its list still opens.
TEST_F(Talk, ARoomWithoutThePlayersRowOpensWithAnEmptyConversation) {
  ServerData::userTalkRoom->Replace(JsonRows{"[]"});
  Answer("talk/list", 0, "{}");
  OpenRoom(kHikariRoom);
  Play("wait idle");
  EXPECT_TRUE(Bubbles().empty());
  Play("tap OnClick\nwait text ドームの屋根、みんなでみがいたんです！ピカピカでしょ？");
}

// A covered talk says on its cover that it is not open yet, and again in a toast when tapped: a
// talk that nothing has brought yet, and one that the talk before it has brought, to come later.
TEST_F(Talk, ACoveredTalkSaysItIsNotOpenYet) {
  const auto toldTimes = [](std::string_view text) {
    return std::ranges::count_if(drive::VisibleNodes(), [&](const Ref<Node>& node) {
      return drive::ReadingOf(*node) == text;
    });
  };
  constexpr char kLocked[] = "このトークはまだ解放されていません";
  const auto tapTheCover = [&] {
    Play(std::string("wait idle\nwait text ") + kLocked);
    const auto covers = toldTimes(kLocked);
    Play("tap OnClickDisable\nwait frames 30");
    EXPECT_EQ(toldTimes(kLocked), covers + 1) << "the covers and the toast";
  };
  OpenRoom(kHikariRoom);
  tapTheCover();
  Play(
      "tap ひかりが思いきり走れるライブ\nwait open rewardlistpopup\ntap OK\n"
      "wait closed rewardlistpopup\nwait idle");
  // The toast of the first tap has gone by now.
  Play("wait seconds 3");
  tapTheCover();
}

// The answer to a reply comes back while another talk is being read: it ends there, and never
// reaches into the rows or the bubbles of the new talk.
TEST_F(Talk, AnAnswerThatComesBackAfterAnotherTalkWasChosenStopsThere) {
  OpenRoom(kHikariRoom);
  Play("tap 客席が星でいっぱいのライブ\nwait text +10");
  Conversation()->ShowTalk(kAkaneTalk);
  Play(
      "wait text 今日のわたしのターン、遅れてなかった？\nwait control 完璧だったよ\nwait seconds "
      "2");
  EXPECT_EQ(Conversation()->ShownTalkId(), kAkaneTalk);
  for (const auto& text : Bubbles()) EXPECT_NE(text, "それ、ぜったいかなえます！");
  EXPECT_EQ(ServerData::userTalk->GetReplyMessageIds(kHikariTalk), (std::vector<int>{6}));

  Play("tap 完璧だったよ\nwait text ……そういうの、いいから");
}

TEST_F(Talk, WhenTheServerDoesNotListTheReplyTheTalkGoesOnFromTheOneTapped) {
  OpenRoom(kHikariRoom);
  Play("tap ひかりが思いきり走れるライブ\nwait text +10");
  // The server's row has come and lacks the reply.
  SetTalk(kHikariTalk, 2);
  Play("wait text えへへ、ステージの端から端まで走っちゃいますよ！");
  EXPECT_THAT(Bubbles(), testing::Contains("ひかりが思いきり走れるライブ"));
}

// Each bubble's text is laid out to measure it. A talk of a thousand rows opens at its end with a
// few of them laid out in each frame, keeps the bubbles on screen where they are while the earlier
// rows come in above them, and shows them all with the cells of one screen.
TEST_F(Talk, AThousandRowsOpenAtTheEndAFewAFrameWithTheCellsOfOneScreen) {
  const auto message = [](int id) {
    return fmt::format("{}通目のメッセージ、ちゃんと届いていますか？", id);
  };
  std::string rows = "[";
  for (int id = 1; id <= 1000; ++id) {
    rows +=
        fmt::format(R"({}{{"id":{},"memberId":{},"messageType":{},"message":"{}","jumpTo":{}}})",
                    id == 1 ? "" : ",", id, id % 3 ? 101 : 0, id % 50 ? 1 : 4,
                    id % 50 ? message(id) : "101_1", id == 1000 ? 0 : id + 1);
  }
  LoadSampleMasterData({{"/talk/message/10101", rows + "]"}});
  SetTalk(kHikariTalk, 3);
  const auto placeOf = [](const std::string& text) -> std::optional<float> {
    for (const auto& cell : Scene::FindAll<TalkListCell>()) {
      const auto& row = cell->BoundRow();
      if (cell->Index() >= 0 && row && row->data.master && row->data.master->message == text)
        return cell->GetNode().WorldPosition().y;
    }
    return std::nullopt;
  };
  OpenPage<TalkRoomScheduler>(
      [&](TalkRoomSceneContext& context) { context.talkRoomId = kHikariRoom; });
  std::int64_t mostShaped = 0;
  std::optional<float> lastPlace;
  for (int frame = 0; frame < 90; ++frame) {
    const std::int64_t before = ShapedTextCount();
    Play("wait frames 1");
    mostShaped = std::max(mostShaped, ShapedTextCount() - before);
    const auto place = placeOf(message(999));
    // Offsets of a hundred thousand units keep a hundredth of one.
    if (lastPlace) EXPECT_NEAR(place.value_or(0), *lastPlace, 0.01f) << "moved in frame " << frame;
    if (place) lastPlace = place;
  }
  ASSERT_TRUE(lastPlace) << "the talk opened at its end";
  EXPECT_LT(mostShaped, 250) << "a frame laid out much of the talk";
  Play("wait idle");
  EXPECT_GT(Conversation()->RowCount(), 1000);
  EXPECT_LT(Scene::FindAll<TalkListCell>().size(), 40u);

  Play("wheel scrollRect -400\nwait idle");
  EXPECT_THAT(Bubbles(), testing::Not(testing::Contains(message(999))));
  Play("wheel scrollRect -100000\nwait idle\nwait text " + message(1));
  EXPECT_LT(Scene::FindAll<TalkListCell>().size(), 40u);
}

TEST_F(Talk, DueTalksGoInOneRequestAndEachArrivesWithABanner) {
  PostRequest<TalkUpdateRequest>({.talkId = 10101, .status = 3});
  PostRequest<TalkUpdateRequest>({.talkId = 10201, .status = 3});
  Play("wait idle\nskip 29 minutes\nwait seconds 2");
  Play("expect requests 0 talk/ready");
  Play("skip 1 minutes\nwait request talk/ready");
  Play("wait text 「いま坂の下まで走ってきました！」\nwait text 「さっきの動画、見た？」");
  Play("expect requests 1 talk/ready");
}

// Every answer announces the rooms, even without rows: the grid stays where the player left it.
TEST_F(Talk, TheTopStaysWhereItWasAfterAnswersThatChangeNoOrder) {
  OpenPage<TalkTopScheduler>();
  Play("wait page talk_top\nwheel talkRoomGridView 20\nwait idle");
  const auto grid =
      Scene::Find<TalkTopPrefabSceneController>()->GetNode().GetComponentInChildren<GridView>();
  const float offset = grid->Offset();
  ASSERT_GT(offset, 0);
  PostRequest<TalkListRequest>({.talkRoomId = kHikariRoom});
  Play("wait request talk/list\nwait idle");
  EXPECT_EQ(grid->Offset(), offset);
}

TEST_F(Talk, NoTalkIsReportedReadyWhileThePageHidesBanners) {
  PostRequest<TalkUpdateRequest>({.talkId = kHikariTalk, .status = 3});
  Play("wait idle");
  const auto page = Scene::Find<BasePrefabSceneController>();
  page->SetNotification(false);
  Play("skip 2 hours\nwait seconds 3\nexpect requests 0 talk/ready");
  page->SetNotification(true);
  Play("wait request talk/ready\nwait text 「いま坂の下まで走ってきました！」");
}

TEST_F(Talk, APictureGoesAgainWithTheNextUpdateWhenOneIsRefused) {
  OpenRoom(kHikariRoom);
  Play("wait control 客席が星でいっぱいのライブ\nserver fail talk/update code 600001");
  Play(
      "tap 客席が星でいっぱいのライブ\nwait text それ、ぜったいかなえます！\nwait request "
      "talk/update");
  Play("wait open rewardlistpopup");
  EXPECT_EQ(ServerData::userTalk->GetImageIds(kHikariTalk), (std::vector<std::string>{"dome_day"}));
}

// A reply whose refusal the player closes is still to be given: the next tap sends it again.
TEST_F(Talk, AReplyRefusedWithAPopupCanBeChosenAgain) {
  OpenRoom(kHikariRoom);
  Play("wait control 客席が星でいっぱいのライブ\nserver fail talk/update code 100001");
  Play("tap 客席が星でいっぱいのライブ\ntap 閉じる\nwait idle\nexpect requests 1 talk/update");
  Play("tap 客席が星でいっぱいのライブ\nwait text それ、ぜったいかなえます！");
  Play("expect requests 2 talk/update");
}

}  // namespace
}  // namespace ostrel
