#include "tools/drive/sweep.h"

#include <sstream>

#include <gmock/gmock.h>

#include "circle/facade/guild_scenes.h"
#include "engine/anim/node_tweens.h"
#include "engine/asset/content_layout.h"
#include "engine/core/bytes.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/shell_destinations.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/runner.h"
#include "tools/drive/script.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"
#include "widgets/button/base_button.h"

namespace ostrel {

// A reply that goes to the server, and a gear that opens a panel. What the reply does once its
// first has been sent is the desk's fault to show: it sends again, does nothing, or only fetches
// a voice under a download's cover. A share goes to the server too, and opens a sheet over the
// desk as it sends, which a close takes away where the sheet has one; so does a post, which closes
// the panel that held it. A desk that polls goes dead once its tab has sent, and from then on sends
// a theme's update by itself every so often, as a page whose timer runs on under dead controls.
// A switch steps through the desk's three parts, each asking for its own, and its part of talks
// does what the reply does once it has been sent.
class ReplyDesk : public Component {
  OSTREL_COMPONENT(ReplyDesk, Component)

 public:
  enum class Later { kSends, kNothing, kFetchesAVoice };

  Task<> OnReply() {
    if (_isPolling) co_return;
    if (std::exchange(_isSent, true) && later != Later::kSends) {
      if (later == Later::kNothing) co_return;
      Cover().SetActive(true);
      co_await WebRequest::Get(serverUrl + "/assets/1/Android/vo/ice")->Send();
      Cover().SetActive(false);
      co_return;
    }
    const auto request = WebRequest::Post(serverUrl + "/api/talk/update");
    co_await request->Send();
  }
  Task<> OnSwitch() {
    static constexpr const char* kParts[] = {"お便り", "お題", "お知らせ"};
    _part = (_part + 1) % 3;
    GetNode().Find("part")->GetComponent<Text>()->SetText(kParts[_part]);
    if (_part != 1) {
      co_await WebRequest::Post(serverUrl + "/api/talk/theme/update")->Send();
    } else if (!std::exchange(_isSent, true) || later == Later::kSends) {
      co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send();
    }
  }
  void OnGear() {
    if (!_isPolling) GetNode().Find("panel")->SetActive(!GetNode().Find("panel")->ActiveSelf());
  }
  // A tab that is brought to the front, and says so to the server; at the front, it does nothing.
  Task<> OnTab() {
    if (GetNode().Find("page")->ActiveSelf() || _isPolling) co_return;
    GetNode().Find("page")->SetActive(true);
    co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send();
    if (pollSeconds > 0) Poll();
  }

  Task<> OnShare() {
    GetNode().Find("sheet")->SetActive(true);
    GetNode().Find("close")->SetActive(isSheetClosable);
    if (std::exchange(_isSent, true) && later != Later::kSends) co_return;
    co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send();
  }
  void OnCloseSheet() { GetNode().Find("sheet")->SetActive(false); }
  // A finish that leaves the sheet over the desk for good, says so to the server, and then asks for
  // the next talk.
  Task<> OnFinish() {
    GetNode().Find("sheet")->SetActive(true);
    GetNode().Find("close")->SetActive(false);
    co_await WebRequest::Post(serverUrl + "/api/talk/theme/update")->Send();
    co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send();
  }
  // A post from the panel that the gear opens, which it closes as it sends.
  Task<> OnPost() {
    GetNode().Find("panel")->SetActive(false);
    if (std::exchange(_isSent, true) && later != Later::kSends) co_return;
    co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send();
  }

  std::string serverUrl;
  Later later = Later::kSends;
  bool isSheetClosable = true;
  double pollSeconds = 0;

 private:
  Node& Cover() const { return *GetNode().Find("cover"); }

  Task<> Poll() {
    _isPolling = true;
    for (;;) {
      co_await Delay(pollSeconds, DestroyToken());
      co_await WebRequest::Post(serverUrl + "/api/talk/theme/update")->Send();
    }
  }

  bool _isSent = false;
  bool _isPolling = false;
  int _part = 0;
};

OSTREL_REGISTER(ReplyDesk, OnReply, OnSwitch, OnGear, OnTab, OnShare, OnCloseSheet, OnFinish,
                OnPost);

// A desk whose back key sends, as a page does that says where the player leaves it.
class BackDesk : public ReplyDesk {
  OSTREL_COMPONENT(BackDesk, ReplyDesk)

 private:
  void Update() override {
    if (Input::WasBackReleased()) SendBack();
  }
  Task<> SendBack() { co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send(); }
};

OSTREL_REGISTER(BackDesk);

// A cell of a list whose every cell lies at the same path: the chosen one sends nothing, another
// sends its choice.
class ChoiceCell : public Component {
  OSTREL_COMPONENT(ChoiceCell, Component)

 public:
  Task<> OnClick() {
    if (_chosen) co_return;
    co_await WebRequest::Post(serverUrl + "/api/talk/theme/update")->Send();
  }

  static inline std::string serverUrl;
  bool _chosen = false;
};

OSTREL_REGISTER(ChoiceCell, _chosen, OnClick);

// A counter that exchanges goods for room coins: 交換 sends the exchange under a 交換中 notice, and
// its answer takes the notice away and 160 coins off the figure. Each press draws a ticket, which
// its answer shows, as a live's start draws its bonus notes. The goods lie at the foot of a list
// that the player scrolls down to, under the counter's tab. What follows a refusal of the first
// exchange is the counter's fault to show, each as a page of the game has once had it, or the way
// of a page that the sweep once misjudged.
class ExchangeCounter : public Component {
  OSTREL_COMPONENT(ExchangeCounter, Component)

 public:
  enum class Plant {
    kNone,
    // The exchange sends the counter's list in place of its own request.
    kSendsAnother,
    // It sends, in place of its own, one whose path begins as its own does.
    kSendsALongerPath,
    // The refused exchange goes out again every second, for ever, with no press.
    kSendsForEver,
    // The answers no longer reach the figure.
    kLosesAnswers,
    // The next answer is swallowed: the notice stays, and the figure too.
    kSwallowsNext,
    // The exchange answers once more, and then never.
    kDiesAfterOne,
    // The list springs back to its top.
    kScrollsBack,
    // The counter asks by itself for its next goods, on the exchange's path: not the exchange.
    kAsksForTheNext,
  };

  void OnTab() { GetNode().Find("list")->SetActive(true); }

  Task<> OnExchange() {
    if (_isRefused && plant == Plant::kDiesAfterOne && ++_latePresses > 1) co_return;
    const bool isSwallowed = _isRefused && plant == Plant::kSwallowsNext && !_hasSwallowed;
    const char* path = "/api/talk/update";
    if (_isRefused && plant == Plant::kSendsAnother) path = "/api/talk/theme/update";
    if (_isRefused && plant == Plant::kSendsALongerPath) path = "/api/talk/update/history";
    const int ticket = Random::Range(1, 1000);
    Notice().SetActive(true);
    const auto request = WebRequest::Post(serverUrl + path);
    request->SetUpload(ToBytes("exchange"));
    co_await request->Send();
    if (request->Result() == WebResult::kConnectionError) {
      _isRefused = true;
      Notice().SetActive(false);
      if (plant == Plant::kSendsForEver) SendForEver();
      if (plant == Plant::kAsksForTheNext) {
        const auto next = WebRequest::Post(serverUrl + "/api/talk/update");
        next->SetUpload(ToBytes("next goods"));
        co_await next->Send();
      }
      if (plant == Plant::kScrollsBack) {
        GetNode().Find("list")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(1);
      }
      co_return;
    }
    if (isSwallowed) {
      _hasSwallowed = true;
      co_return;
    }
    Notice().SetActive(false);
    if (_isRefused && plant == Plant::kLosesAnswers) co_return;
    _coins -= 160;
    GetNode().Find("coins")->GetComponent<Text>()->SetText(std::to_string(_coins));
    GetNode().Find("ticket")->GetComponent<Text>()->SetText(TicketText(ticket));
  }

  static std::string TicketText(int ticket) { return fmt::format("くじ {}", ticket); }

  std::string serverUrl;
  Plant plant = Plant::kNone;

 private:
  Node& Notice() const { return *GetNode().Find("notice"); }

  Task<> SendForEver() {
    for (;;) {
      co_await Delay(1, DestroyToken());
      co_await WebRequest::Post(serverUrl + "/api/talk/update")->Send();
    }
  }

  int _coins = 500;
  bool _isRefused = false;
  bool _hasSwallowed = false;
  int _latePresses = 0;
};

OSTREL_REGISTER(ExchangeCounter, OnTab, OnExchange);

// A shop that asks for its goods by itself as it opens, and once they have come greets the
// player with one of its greetings, drawn, as a title plays a call drawn among its voices. 入店
// shows once the ask has ended either way; where it was turned away, 入店 asks again on its way in
// and greets no one. 交換 draws a ticket and shows it.
class GreetingShop : public Component {
  OSTREL_COMPONENT(GreetingShop, Component)

 public:
  Task<> OnEnter() {
    if (!_hasGoods && !co_await AskForGoods()) co_return;
    GetNode().Find("counter")->SetActive(true);
  }
  void OnExchange() {
    GetNode().Find("ticket")->GetComponent<Text>()->SetText(
        ExchangeCounter::TicketText(Random::Range(1, 1000)));
  }

  static inline std::string serverUrl;

 private:
  void Start() override { Open(); }
  Task<> Open() {
    if (co_await AskForGoods()) {
      static constexpr const char* kGreetings[] = {"いらっしゃい", "ようこそ", "こんにちは"};
      GetNode().Find("greeting")->GetComponent<Text>()->SetText(kGreetings[Random::Range(0, 3)]);
    }
    GetNode().Find("enter")->SetActive(true);
  }
  Task<bool> AskForGoods() {
    const auto request = WebRequest::Post(serverUrl + "/api/talk/update");
    request->SetUpload(ToBytes("goods"));
    co_await request->Send();
    _hasGoods = request->Result() != WebResult::kConnectionError;
    co_return _hasGoods;
  }

  bool _hasGoods = false;
};

OSTREL_REGISTER(GreetingShop, OnEnter, OnExchange);

namespace drive {
namespace {

using testing::HasSubstr;

constexpr const char* kDesk = R"xml(
<template path="test/desk" controller="ReplyDesk" inset="0">
  <define name="key" controller="BaseButton" with="TouchArea" size="100 60"/>
  <key name="gear" x="-300" onClick="OnGear"/>
  <key name="reply" x="300" onClick="OnReply"/>
  <key name="tab" y="-200" onClick="OnTab"/>
  <key name="switch" x="300" y="-200" onClick="OnSwitch" active="false">
    <node name="part" controller="Text" text="お便り"/>
  </key>
  <key name="page" y="-100" active="false"/>
  <key name="panel" y="200" active="false"/>
  <node name="cover" controller="TouchArea" inset="0" active="false"/>
  <node name="badge" with="CanvasGroup" active="false"><key x="-300" y="200" onClick="OnGear"/></node>
</template>)xml";

SessionOptions OptionsIn(const TemporaryFolder& folder) {
  return {.dataFolder = folder.Path(),
          .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"};
}

// Plays `steps` until the refusal strikes; whether it did.
bool IsRefusedBy(Session& session, const std::string& steps) {
  try {
    RunSteps(session, steps);
  } catch (const Refused&) {
    return true;
  }
  return false;
}

// Fades the desk's badge in and out for ever, from nothing, as the items that copies became do
// over a draw's cards.
void Blink(ReplyDesk& desk) {
  const Ref<CanvasGroup> badge = desk.GetNode().Find("badge")->GetComponent<CanvasGroup>();
  Sequence(desk)
      .Append(TweenAlpha(badge, 1, 1))
      .Append(TweenAlpha(badge, 0, 1))
      .SetLoops(Tween::kForever);
}

// Logs in and plays `steps`; `press` then sends what `refusal` turns away from inside a popup that
// the closing takes away, and the road that led to it has to bring it to send again.
void ExpectTheRoadToReachTheSenderAgain(const std::string& steps, const char* refusal,
                                        const std::string& press) {
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  RunSteps(session, "include tests/journeys/common/login.steps\n" + steps);
  const SweepOptions options{.refusal = ReadRefusal(refusal)};
  SweepWatch watch(session, options, 0);
  ASSERT_TRUE(IsRefusedBy(session, press + "\nwait idle"));
  EXPECT_TRUE(watch.GoesOn()) << watch.Verdict();
  EXPECT_THAT(watch.Verdict(), HasSubstr("the control that sent it, reached again by "));
  session.Finish();
}

// The gear answers whatever the reply does; only the reply's own answer lets the player go on. A
// tab that the refusal left at the front has had its answer, and the page's way on is judged: a
// request that the game sends by itself answers for none of its controls, whether its timer runs
// fast or slow. A cover that shows nothing, left over the reply, is named as what takes its press.
// A switch that names the next part since its press is pressed round its parts, and answers only
// where it comes to the refused part and asks for it again; one that never does leaves the page's
// way on to be judged. A badge that fades in and out by itself, from nothing at the press, leaves
// the reply where it was.
TEST(Sweep, TheControlWhoseRequestWasRefusedHasToAnswerAgain) {
  struct Case {
    ReplyDesk::Later later;
    const char* control;
    bool goesOn;
    const char* verdict;
    bool isCovered = false;
    double pollSeconds = 0;
    bool isBlinking = false;
  };
  const Case cases[] = {
      {ReplyDesk::Later::kSends, "reply", true,
       "answers on -: the control that sent it [by the sender in reach]"},
      {ReplyDesk::Later::kNothing, "reply", false, "deaf: the control that sent it stays dead"},
      {ReplyDesk::Later::kFetchesAVoice, "reply", false,
       "deaf: the control that sent it stays dead"},
      {ReplyDesk::Later::kNothing, "tab", true,
       "answers on -: stage/desk/gear 0 OnGear [by the page's other controls]"},
      {ReplyDesk::Later::kSends, "reply", false,
       "under stage/desk/cover, which lies over it [by a sender that nothing leads back to]", true},
      {ReplyDesk::Later::kNothing, "tab", false,
       "stuck: nothing answers on - [by the page's other controls]", false, 1},
      {ReplyDesk::Later::kNothing, "tab", false,
       "stuck: nothing answers on - [by the page's other controls]", false, 4},
      {ReplyDesk::Later::kSends, "switch", true,
       "answers on -: the control that sent it, stepped round its parts [by the sender in reach]"},
      {ReplyDesk::Later::kNothing, "switch", true,
       "answers on -: stage/desk/gear 0 OnGear [by the page's other controls]"},
      {ReplyDesk::Later::kSends, "reply", true,
       "answers on -: the control that sent it [by the sender in reach]", false, 0, true},
  };
  for (const Case& test : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    const Ref<ReplyDesk> desk = CompileInline(kDesk)->Instantiate<ReplyDesk>(session.ClearStage());
    desk->serverUrl = session.Server().Url();
    desk->later = test.later;
    desk->pollSeconds = test.pollSeconds;
    desk->GetNode().Find(test.control)->SetActive(true);
    if (test.isBlinking) {
      desk->GetNode().Find("badge")->SetActive(true);
      desk->GetNode().Find("badge")->GetComponent<CanvasGroup>()->SetAlpha(0);
    }
    const SweepOptions options{.refusal = ReadRefusal("0 /api/talk/update 0 code 100001")};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(
        IsRefusedBy(session, fmt::format("wait frames 1\ntap {}\nwait frames 10", test.control)));
    if (test.isCovered) desk->GetNode().Find("cover")->SetActive(true);
    if (test.isBlinking) Blink(*desk);
    EXPECT_EQ(watch.GoesOn(), test.goesOn) << test.verdict;
    EXPECT_THAT(watch.Verdict(), HasSubstr(test.verdict));
    session.Finish();
  }
}

// The cells of a list lie at one path, and the first is the chosen one: the cell that was refused
// is tried again, not the first of its name. A request that the back key sent after a finger
// press is the back key's, and the back key has to send it again.
TEST(Sweep, WhatSentTheRefusedRequestIsTriedAgainByItsPlaceOrItsKey) {
  constexpr const char* kCells = R"xml(
<template path="test/cells" controller="ReplyDesk" inset="0">
  <node name="cells">
    <choice-cell name="node" x="-200" chosen="true"/>
    <choice-cell name="node" x="200"/>
  </node>
</template>)xml";
  constexpr const char* kCell = R"xml(
<template controller="ChoiceCell">
  <node name="pressable" controller="BaseButton" with="TouchArea" size="100 60" onClick="OnClick"/>
</template>)xml";
  struct Case {
    const char* name;
    bool isList;
    const char* refusal;
    const char* steps;
    const char* verdict;
  };
  const Case cases[] = {
      {"the second cell", true, "0 /api/talk/theme/update 0 code 100001", "tap OnClick[2]",
       "answers on -: the control that sent it"},
      {"the back key after a press", false, "0 /api/talk/update 1 code 100001",
       "tap reply\nwait frames 10\nback", "answers on -: the back key that sent it"},
  };
  for (const Case& test : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    ChoiceCell::serverUrl = session.Server().Url();
    Ref<ReplyDesk> desk;
    if (test.isList) {
      desk = CompileInline(kCells, {{"widgets/choice_cell.xml", kCell}})
                 ->Instantiate<ReplyDesk>(session.ClearStage());
    } else {
      desk = CompileInline(R"xml(<template path="test/back" controller="BackDesk" inset="0">
  <node name="reply" controller="BaseButton" with="TouchArea" size="100 60" onClick="OnReply"/>
</template>)xml")
                 ->Instantiate<ReplyDesk>(session.ClearStage());
      desk->later = ReplyDesk::Later::kNothing;
    }
    desk->serverUrl = session.Server().Url();
    const SweepOptions options{.refusal = ReadRefusal(test.refusal)};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(IsRefusedBy(session, fmt::format("wait frames 1\n{}\nwait frames 10", test.steps)))
        << test.name;
    EXPECT_TRUE(watch.GoesOn()) << test.name;
    EXPECT_THAT(watch.Verdict(), HasSubstr(test.verdict)) << test.name;
    session.Finish();
  }
}

// A share whose sheet the refusal leaves over the desk: the sheet's close leads back to the share,
// which has to send again. Where it only opens the sheet again, or where the sheet cannot be
// closed, the page is deaf, though the sheet's gear answers. A post that closes the panel that held
// it is reached again by the gear that opens the panel, and has to send again. A finish whose own
// request went through has had its answer, and the sheet's gear answers for what followed.
TEST(Sweep, ASenderUnderWhatItsPressChangedIsReachedAgainByLeavingItOrByTheRoadToIt) {
  constexpr const char* kSheet = R"xml(
<template path="test/sheet" controller="ReplyDesk" inset="0">
  <define name="key" controller="BaseButton" with="TouchArea" size="100 60"/>
  <key name="share" onClick="OnShare"/>
  <key name="finish" y="-200" onClick="OnFinish"/>
  <node name="sheet" controller="TouchArea" inset="0" active="false">
    <key name="gear" x="-300" onClick="OnGear"/>
    <key name="close" x="300" onClick="OnCloseSheet"/>
    <key name="panel" y="200" active="false"/>
  </node>
</template>)xml";
  constexpr const char* kTray = R"xml(
<template path="test/tray" controller="ReplyDesk" inset="0">
  <define name="key" controller="BaseButton" with="TouchArea" size="100 60"/>
  <key name="gear" x="-300" onClick="OnGear"/>
  <key name="reply" x="300" onClick="OnReply"/>
  <node name="panel" inset="0" active="false">
    <key name="post" y="200" onClick="OnPost"/>
  </node>
</template>)xml";
  struct Case {
    const char* desk;
    const char* steps;
    ReplyDesk::Later later;
    bool isSheetClosable;
    const char* verdict;
  };
  const Case cases[] = {
      {kSheet, "tap share", ReplyDesk::Later::kSends, true,
       "answers on -: the control that sent it, reached again by leaving stage/sheet/sheet, which "
       "lies over it by stage/sheet/sheet/close"},
      {kSheet, "tap share", ReplyDesk::Later::kNothing, true,
       "deaf: the control that sent it stays dead on -: stage/sheet/share 0 OnShare at 640.0 "
       "360.0, reached again by leaving stage/sheet/sheet, which lies over it by "
       "stage/sheet/sheet/close"},
      {kSheet, "tap share", ReplyDesk::Later::kSends, false,
       "deaf: the control that sent it cannot be reached again on -: stage/sheet/share"},
      {kSheet, "tap finish", ReplyDesk::Later::kSends, false,
       "answers on -: stage/sheet/sheet/gear"},
      {kTray, "tap gear\ntap post", ReplyDesk::Later::kSends, true,
       "answers on -: the control that sent it, reached again by stage/tray/gear"},
      {kTray, "tap gear\ntap post", ReplyDesk::Later::kNothing, true,
       "deaf: the control that sent it stays dead on -: the control that sent it, reached again by "
       "stage/tray/gear"},
  };
  for (const Case& test : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    const Ref<ReplyDesk> desk =
        CompileInline(test.desk)->Instantiate<ReplyDesk>(session.ClearStage());
    desk->serverUrl = session.Server().Url();
    desk->later = test.later;
    desk->isSheetClosable = test.isSheetClosable;
    const SweepOptions options{.refusal = ReadRefusal("0 /api/talk/update 0 code 100001")};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(IsRefusedBy(session, fmt::format("wait frames 1\n{}\nwait frames 10", test.steps)));
    EXPECT_EQ(watch.GoesOn(), std::string_view(test.verdict).starts_with("answers"))
        << watch.Verdict();
    EXPECT_THAT(watch.Verdict(), HasSubstr(test.verdict));
    session.Finish();
  }
}

// Presses that change the views as they send. The home page's present box opens its view as its
// list is asked for: once the refusal is closed, the back key leaves the view, and the present box
// has to ask again. A live's OK closes the view of the notes' speed as the live is asked for: the
// start opens the view again, and the OK has to ask again. A present box or a start that stays
// dead after a refusal leaves the page deaf, though other controls answer.
TEST(Sweep, ASenderWhosePressChangedTheViewsIsReachedAgainByLeavingOrReopeningThem) {
  struct Case {
    const char* steps;
    const char* refusal;
    const char* press;
    // A control that the fault leaves dead after the refusal, if any.
    const char* deadHandler;
    const char* page;
    // How the verdict goes on after the page.
    const char* verdict;
  };
  constexpr const char* kHome = "misc/prefabs/page/mypage/mypage_main_content_prefab";
  constexpr const char* kDeck = "misc/prefabs/page/quest/deck/quest_deck_content_prefab";
  constexpr const char* kToTheDeck =
      "include tests/journeys/common/music_list.steps\ntap 宵闇カーテンコール\ntap EASY\n"
      "tap ダウンロード\ntap 決定\nwait page quest_deck\ntap OnClickStart\n"
      "wait open notesspeedsetting";
  const Case cases[] = {
      {"", "0 /api/present/list 0 code 100001", "tap OnClickPresentBox", nullptr, kHome,
       "the control that sent it, reached again by leaving presentboxviewcontent_prefab by the "
       "back key"},
      {"", "0 /api/present/list 0 code 100001", "tap OnClickPresentBox", "OnClickPresentBox", kHome,
       "/errand 1 OnClickPresentBox at 64.0 246.0, reached again by leaving "
       "presentboxviewcontent_prefab by the back key"},
      {kToTheDeck, "0 /api/quest/main/start 0 code 100001", "tap OnClickOk", nullptr, kDeck,
       "the control that sent it, reached again by "
       "mainscene/appliPrefabsSceneController/root/contentRoot/quest_deck_content_prefab/node/"
       "node/node/startButton 1 OnClickStart"},
      {kToTheDeck, "0 /api/quest/main/start 0 code 100001", "tap OnClickOk", "OnClickStart", kDeck,
       "/startButton 1 OnClickStart at 938.0 668.0 on the road to it brings nothing again"},
  };
  for (const Case& test : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    RunSteps(session, fmt::format("include tests/journeys/common/login.steps\n{}", test.steps));
    const SweepOptions options{.refusal = ReadRefusal(test.refusal)};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(IsRefusedBy(session, fmt::format("{}\nwait idle", test.press))) << test.verdict;
    if (test.deadHandler) {
      for (const Ref<Node>& node : VisibleNodes()) {
        const std::vector<std::string> handlers = HandlersOf(*node);
        if (std::ranges::find(handlers, test.deadHandler) != handlers.end()) {
          node->GetComponent<BaseButton>()->SetEnable(false);
        }
      }
    }
    EXPECT_EQ(watch.GoesOn(), !test.deadHandler) << watch.Verdict();
    const std::string_view judged =
        test.deadHandler ? "deaf: the control that sent it stays dead on" : "answers on";
    EXPECT_THAT(watch.Verdict(), HasSubstr(fmt::format("{} {}: ", judged, test.page)));
    EXPECT_THAT(watch.Verdict(), HasSubstr(test.verdict));
    session.Finish();
  }
}

// A present box whose list is refused on the home page: the title is where a code of its range
// leads, and no place for a lost connection to leave the player.
TEST(Sweep, APlayerThrownToTheTitleGoesOnOnlyWhereTheFaultLeadsThere) {
  const std::pair<const char*, const char*> cases[] = {
      {"code 300001", "answers on misc/prefabs/page/top/top_main_content_prefab"},
      {"cut",
       "thrown to the title from misc/prefabs/page/mypage/mypage_main_content_prefab by cut"},
  };
  for (const auto& [fault, verdict] : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    RunSteps(session, "include tests/journeys/common/login.steps");
    const SweepOptions options{.refusal =
                                   ReadRefusal(fmt::format("0 /api/present/list 0 {}", fault))};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(IsRefusedBy(session, "tap OnClickPresentBox\nwait idle"));
    // As a game would that took the refusal for a reason to start again.
    if (std::string_view(fault) == "cut") ReturnToTitle();
    EXPECT_EQ(watch.GoesOn(), std::string_view(fault) != "cut") << fault;
    EXPECT_THAT(watch.Verdict(), HasSubstr(verdict));
    session.Finish();
  }
}

// A confirmation that is refused inside the popup that the closing takes away: the presses that
// opened it are made again, however many they were, and its button has to send again. A skill
// growth's 決定 opens its confirmation; the exchange's good opens its count, which eleven turns of
// +1 and -1 leave as it was. An opener that stays dead after a refusal leaves the page deaf,
// though the page's other controls answer.
TEST(Sweep, ASenderInAPopupThatClosedIsReachedAgainByTheRoadToIt) {
  struct Case {
    const char* steps;
    const char* refusal;
    const char* press;
    const char* page;
    // The handler of the opener, or a node's name.
    const char* opener;
  };
  std::string turns;
  for (int turn = 0; turn < 11; ++turn) turns += "tap +1\ntap -1\n";
  const std::string toTheExchange =
      "tap OnClickShop\nwait page shop_content\ntap CDスタンド\nwait open shopbuyitemconfirm\n" +
      turns;
  const Case cases[] = {
      {"include tests/journeys/common/music_list.steps\ntap 決定\nwait page quest_deck\n"
       "hold slot1/cardUnit\nwait page card_detail\nwait open tipspopup\ntap 閉じる\n"
       "wait closed tipspopup\ntap スキル\ntap omakase\ntap decision\nwait open skill_up_confirm",
       "0 /api/card/skill/level/up 0 code 100001", "tap positiveButton",
       "misc/prefabs/page/card/detail/card_detail_main_content_prefab", "decision"},
      {toTheExchange.c_str(), "0 /api/shop/common/buy 0 code 100001", "tap 交換する",
       "misc/prefabs/page/shop/shop_content_prefab", "OnClickBuy"},
  };
  for (const Case& test : cases) {
    for (const bool isOpenerDead : {false, true}) {
      const TemporaryFolder folder;
      Session session(OptionsIn(folder));
      RunSteps(session, fmt::format("include tests/journeys/common/login.steps\n{}", test.steps));
      const SweepOptions options{.refusal = ReadRefusal(test.refusal)};
      SweepWatch watch(session, options, 0);
      ASSERT_TRUE(IsRefusedBy(session, fmt::format("{}\nwait idle", test.press))) << test.refusal;
      if (isOpenerDead) {
        for (const Ref<Node>& node : VisibleNodes()) {
          const std::vector<std::string> handlers = HandlersOf(*node);
          if (node->Name() == test.opener ||
              std::ranges::find(handlers, test.opener) != handlers.end()) {
            node->GetComponent<BaseButton>()->SetEnable(false);
          }
        }
      }
      EXPECT_EQ(watch.GoesOn(), !isOpenerDead) << watch.Verdict();
      EXPECT_THAT(watch.Verdict(),
                  HasSubstr(fmt::format(
                      "{} {}: ",
                      isOpenerDead ? "deaf: the control that sent it stays dead on" : "answers on",
                      test.page)));
      EXPECT_THAT(watch.Verdict(),
                  HasSubstr(isOpenerDead ? "on the road to it brings nothing again"
                                         : "the control that sent it, reached again by "));
      EXPECT_THAT(watch.Verdict(),
                  testing::EndsWith("[by the road to the popup or view that closed with it]"));
      session.Finish();
    }
  }
}

// A trade put up from the choice of goods, whose confirmation closes as the trades are asked for
// again, and that list refused. The put-up went through and has had its answer: the road to it,
// which would put up a second trade, is not taken. The page's own controls answer, and the player
// is not brought back.
TEST(Sweep, APressWhoseOwnRequestWentThroughIsNotMadeAgainOnTheRoad) {
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  // The trades come with the page, and the goods with the choice, before the list that is refused.
  const SweepOptions options{.refusal = ReadRefusal("0 /api/guild/trade/list 2 code 100001")};
  SweepWatch watch(session, options, 0);
  RunSteps(session, "include tests/journeys/common/login.steps\nplayer room-item 1001 2");
  GuildUtil::ChangeSceneGuild();
  RunSteps(session,
           "wait page guild_top_content\nwait idle\n"
           "include tests/journeys/common/join_a_circle.steps");
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
  RunSteps(session,
           "wait page guild_trade_content\nwait idle\ntap 出品する\n"
           "wait open guildtradeselectitempopup\nwait idle\ntap OnClickCell[5]\n"
           "tap OnClickGiveItem\nwait idle\ntap OnClickCell[1]\ntap 確認へ\n"
           "wait open guildtradeexecconfirmpopup\nwait idle");
  ASSERT_TRUE(IsRefusedBy(session, "tap OnClickPositive\nwait idle"));
  EXPECT_TRUE(watch.GoesOn()) << watch.Verdict();
  EXPECT_FALSE(watch.IsBack()) << watch.Verdict();
  EXPECT_THAT(watch.Verdict(), testing::EndsWith("[by the page's other controls]"));
  const std::vector<std::string> paths = session.Server().RequestPaths(0);
  EXPECT_EQ(std::ranges::count(paths, "/api/guild/trade/exec_trade"), 1);
  session.Finish();
}

// Two players ask to join a new circle, and the first, みお, is approved. Where the approval
// itself is turned away, the road back opens the applications again and presses みお's 承認 once
// more. Where the refresh of the members after it is, みお's row is gone from the list, and the
// row that stands in its place is ひなた's: the road presses no other player's 承認, and the
// player is not brought back.
TEST(Sweep, ARoadPressesOnlyACellThatReadsAsTheOnePressed) {
  struct Case {
    const char* refusal;
    bool isBack;
    const char* verdict;
  };
  const Case cases[] = {
      {"0 /api/guild/house/decide_registration 0 code 100001", true,
       "/guild-home-apply-cell/panel/row/button 0 OnClickApprove at "},
      {"0 /api/guild/house/members 2 code 100001", false,
       "OnClickApplyManagement at 713.5 154.0, on the road to the control that sent it, after "
       "which no cell reads 「みお"},
  };
  for (const Case& test : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    const SweepOptions options{.refusal = ReadRefusal(test.refusal)};
    SweepWatch watch(session, options, 0);
    RunSteps(session,
             "include tests/journeys/common/register.steps\nplayer read-stories 1010103\n"
             "include tests/journeys/common/start.steps\ntap OnClickGuild\n"
             "wait page guild_top_content\nwait idle\ntap サークルを設立する\n"
             "wait open guildcommoncreateeditpopup\nwait idle\ntap circleNameInputField\n"
             "type 夜明けの会\ntap introductionInputField\ntype みんなで遊びましょう\n"
             "tap joinTypeDropdown\ntap 承認制\nwait idle\ntap 設立\n"
             "wait page guild_home_content\nwait open tipspopup\ntap 閉じる\n"
             "wait closed tipspopup\nwait open guildloginbonusviewcontent\ntap OnClickClose\n"
             "wait closed guildloginbonusviewcontent\nwait idle\ntap OnClickMemberList\n"
             "wait open guildcommonmemberlistpopup\nwait idle\ntap 閉じる\n"
             "wait closed guildcommonmemberlistpopup\nskip 10 minutes\n"
             "tap OnClickTradingSpace\nwait page guild_trade_content\ntap OnClickBack\n"
             "wait page guild_home_content\nwait idle\ntap OnClickMemberList\n"
             "wait open guildcommonmemberlistpopup\nwait idle\ntap 参加申請\n"
             "wait open guildhomeapplylistpopup\nwait idle\ntap OnClickApprove[1]\n"
             "wait open guildcommonconfirmpopup\nwait idle");
    ASSERT_TRUE(
        IsRefusedBy(session, "tap OK\nwait text 「みお」さんの参加を承認しました\nwait idle"))
        << test.refusal;
    EXPECT_TRUE(watch.GoesOn()) << watch.Verdict();
    EXPECT_EQ(watch.IsBack(), test.isBack) << watch.Verdict();
    EXPECT_THAT(watch.Verdict(), HasSubstr(test.verdict));
    if (test.isBack) {
      session.SetTimeout(10);
      RunSteps(session,
               "wait text 「みお」さんの参加を承認しました\nwait idle\n"
               "tap OnClickRejection[1]\nwait open guildcommonconfirmpopup\ntap OK\n"
               "wait text 「ひなた」さんの参加を拒否しました\nwait text 参加申請はありません");
    }
    session.Finish();
  }
}

// A page whose every control the refusal took away, as a fault might that destroys the content of
// a page, is deaf: only a page that never held a control answers by the back key alone. The
// favourite song is chosen in a popup of the profile's history tab.
TEST(Sweep, APageThatTheRefusalEmptiedIsDeaf) {
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  RunSteps(session,
           "include tests/journeys/common/login.steps\ntap OnClickMenu\ntap プロフィール\n"
           "wait page profile_top\ntap 履歴\ntap OnClickFavoriteMusic(1)\n"
           "wait open profiletopmusiceditpopup\ntap musicList/pressable[2]");
  const SweepOptions options{.refusal =
                                 ReadRefusal("0 /api/profile/edit/favorite/music 0 code 100001")};
  SweepWatch watch(session, options, 0);
  ASSERT_TRUE(IsRefusedBy(session, "tap 変更する\nwait idle"));
  AppliUiChangeSceneManager::instance->GetController()
      ->GetCurrentPage()
      ->GetNode()
      .DestroyChildren();
  EXPECT_FALSE(watch.GoesOn()) << watch.Verdict();
  EXPECT_THAT(watch.Verdict(), HasSubstr("deaf: nothing to press is left on "));
  EXPECT_THAT(watch.Verdict(), HasSubstr("[by a page that held controls before the refusal]"));
  session.Finish();
}

// The birthday that the paid shop asks first, refused as it is registered: closing its popups
// leaves the shop for the home page, and the road from there, the currency's button and the
// birthday's OK, has to bring the 登録する to send again; no control of the home page stands in
// for it. A 登録する that stays dead after its first send, in every confirmation opened since,
// leaves the home page deaf.
TEST(Sweep, ASenderOnAPageThatTheRefusalLeftIsReachedAgainByTheRoadFromWhereThePlayerStands) {
  for (const bool isSenderDead : {false, true}) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    RunSteps(session,
             "include tests/journeys/common/login.steps\ntap OnClickCurrency\n"
             "wait open birthdayregister\ntap OK\nwait open birthdayconfirm");
    const SweepOptions options{.refusal = ReadRefusal("0 /api/birthday/register 0 code 100001")};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(IsRefusedBy(session, "tap 登録する\nwait idle"));
    if (isSenderDead) {
      session.runFrame = [frame = session.runFrame](Engine& engine) {
        frame(engine);
        for (const Ref<Node>& node : VisibleNodes()) {
          if (ReadingOf(*node) != "登録する") continue;
          for (Node* above = node.Get(); above; above = above->ParentPointer()) {
            if (const auto button = above->GetComponent<BaseButton>()) {
              button->SetEnable(false);
              break;
            }
          }
        }
      };
    }
    EXPECT_EQ(watch.GoesOn(), !isSenderDead) << watch.Verdict();
    EXPECT_THAT(watch.Verdict(),
                HasSubstr(isSenderDead ? "deaf: the control that sent it stays dead on "
                                       : "the control that sent it, reached again by "));
    EXPECT_THAT(watch.Verdict(), HasSubstr("OnClickCurrency"));
    EXPECT_THAT(watch.Verdict(),
                testing::EndsWith("[by the road from the page that the refusal led to]"));
    session.Finish();
  }
}

constexpr const char* kCounter = R"xml(
<template path="test/counter" controller="ExchangeCounter" inset="0">
  <define name="key" controller="BaseButton" with="TouchArea" size="160 60"/>
  <key name="tab" x="-400" y="250" onClick="OnTab"><node controller="Text" text="ルームグッズ"/></key>
  <node name="coins" controller="Text" text="500" x="400" y="250" size="200 60"/>
  <node name="notice" controller="Text" text="交換中" x="400" y="150" size="200 60" active="false"/>
  <node name="ticket" controller="Text" text="" x="400" y="50" size="200 60"/>
  <node name="list" controller="ScrollRect" size="300 300" active="false">
    <node height="900">
      <key name="goods" bottom="0" onClick="OnExchange"><node controller="Text" text="交換"/></key>
    </node>
  </node>
</template>)xml";

// The counter, in a session of its own.
Ref<ExchangeCounter> OpenTheCounter(Session& session, ExchangeCounter::Plant plant) {
  const Ref<ExchangeCounter> counter =
      CompileInline(kCounter)->Instantiate<ExchangeCounter>(session.ClearStage());
  counter->serverUrl = session.Server().Url();
  counter->plant = plant;
  return counter;
}

// The ticket of the first exchange, where nothing is refused.
std::string TheFirstTicket(const std::string& scroll) {
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  const Ref<ExchangeCounter> counter = OpenTheCounter(session, ExchangeCounter::Plant::kNone);
  RunSteps(session, "wait frames 1\ntap ルームグッズ\n" + scroll +
                        "\nwait idle\ntap 交換\nwait gone 交換中\nwait text 340");
  const std::string ticket = ReadingOf(*counter->GetNode().Find("ticket"));
  session.Finish();
  return ticket;
}

// Plays the counter's journey with its first exchange refused, as a run of the sweep plays it:
// the page is judged, and where the player is brought back, the journey's steps after the one
// that sent the exchange follow, the ticket drawn as where nothing is refused among them. What
// failed, or "" where the journey went on to its end; the verdict goes into `verdict`.
std::string PlayTheCounterRefused(ExchangeCounter::Plant plant, const std::string& scroll,
                                  std::string& verdict, bool keepsTheTurns = true) {
  const std::string ticket = TheFirstTicket(scroll);
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  OpenTheCounter(session, plant);
  const SweepOptions options{.refusal = ReadRefusal("0 /api/talk/update 0 cut")};
  SweepWatch watch(session, options, 0);
  session.SetTimeout(3);
  try {
    RunSteps(session, "wait frames 1\ntap ルームグッズ\n" + scroll + "\nwait idle");
    if (!keepsTheTurns) session.turns.clear();
    if (!IsRefusedBy(session, "tap 交換")) return "never refused";
    const bool goesOn = watch.GoesOn();
    verdict = watch.Verdict();
    if (!goesOn) return verdict;
    if (!watch.IsBack()) return "not brought back";
    RunSteps(session, fmt::format("wait gone 交換中\nwait text 340\nwait text {}\ntap 交換\n"
                                  "wait gone 交換中\nwait text 180",
                                  ticket));
  } catch (const StepError& error) {
    return error.what();
  }
  session.Finish();
  return "";
}

// A refused exchange, sent again by its own press, and the rest of the journey: each fault that a
// page has once had after a refusal fails the run with its reason, where the page was once taken
// to answer. A list that springs back is scrolled again on the road, by the wheel or the drag
// that the player had taken; without the turn kept, nothing leads back to the goods. The press
// made again draws the ticket that the first press drew. Another request of the exchange's path,
// which the counter sends by itself, is not the exchange sent again: its own press still is; nor
// is one whose path only begins as the exchange's does.
TEST(Sweep, ARefusedRunGoesOnToTheJourneysEndAsItWouldHave) {
  using enum ExchangeCounter::Plant;
  struct Case {
    ExchangeCounter::Plant plant;
    const char* failure;
    const char* scroll = "wheel list 10";
    bool keepsTheTurns = true;
    const char* verdict = "answers on -: the control that sent it";
  };
  const Case cases[] = {
      {kNone, ""},
      {kSendsAnother, "which sends /api/talk/theme/update in place of its own", "wheel list 10",
       true, "deaf: the control that sent it stays dead on -: "},
      {kSendsALongerPath, "which sends /api/talk/update/history in place of its own",
       "wheel list 10", true, "deaf: the control that sent it stays dead on -: "},
      {kSendsForEver, "/api/talk/update is sent again and again with no press: 3 times in "},
      {kLosesAnswers, "wait text 340: "},
      {kSwallowsNext, "wait gone 交換中: "},
      {kDiesAfterOne, "wait text 180: "},
      {kScrollsBack, "", "wheel list 10", true, ", the wheel at "},
      {kScrollsBack, "", "drag list 0 -600", true, ", a drag from "},
      {kScrollsBack, "deaf: ", "wheel list 10", false, "deaf: "},
      {kAsksForTheNext, ""},
  };
  for (const Case& test : cases) {
    std::string verdict;
    const std::string failure =
        PlayTheCounterRefused(test.plant, test.scroll, verdict, test.keepsTheTurns);
    const std::string name = fmt::format("plant {}, {}", static_cast<int>(test.plant), test.scroll);
    if (*test.failure == '\0') {
      EXPECT_EQ(failure, "") << name;
    } else {
      EXPECT_THAT(failure, HasSubstr(test.failure)) << name;
    }
    if (test.plant != kSendsForEver) EXPECT_THAT(verdict, HasSubstr(test.verdict)) << name;
  }
}

// A daily mission's 挑戦する, brought into sight by a turn of the wheel or a drag, leads home,
// whose check is refused and passed over in silence. The road back from the home page opens the
// missions again at the tab chosen last and with the list at its start, and scrolls it again: the
// 挑戦する that it presses is that very mission's, which leads home and checks again. Without the
// turn, the cell of that name nearest the press is another mission's, which leads to a page of its
// own and sends nothing: that is no dead sender either, and the home page is not deaf.
TEST(Sweep, ARoadScrollsAgainToTheCellThatSent) {
  struct Case {
    const char* scroll;
    bool knowsTheTurn;
    const char* verdict;
    const char* page;
  };
  const Case cases[] = {
      {"wheel challengeListScroll 5", true,
       ", the wheel at 760.0 404.0 by 5 [by the road from the page that the refusal led to]",
       "mypage"},
      {"wheel challengeListScroll 5", false,
       ", which leads elsewhere [by the road from the page that the refusal led to]", "card_list"},
      {"drag challengeListScroll 0 -300", true,
       ", a drag from 760.0 404.0 by 0.0 -300.0 [by the road from the page that the refusal led "
       "to]",
       "mypage"},
  };
  for (const Case& test : cases) {
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    // The check of the home page goes out twice as the player signs in.
    const SweepOptions options{.refusal = ReadRefusal("0 /api/home/check 2 code 600001")};
    SweepWatch watch(session, options, 0);
    RunSteps(session,
             "include tests/journeys/common/login.steps\ntap OnClickMissionIcon\n" +
                 fmt::format("wait page challenge_top\ntap デイリー\n{}\nwait idle", test.scroll));
    if (!test.knowsTheTurn) session.turns.clear();
    ASSERT_TRUE(IsRefusedBy(session, "tap 挑戦する[3]\nsettle home"));
    EXPECT_TRUE(watch.GoesOn()) << watch.Verdict();
    EXPECT_THAT(watch.Verdict(), HasSubstr("OnClickMissionIcon"));
    EXPECT_THAT(watch.Verdict(), testing::EndsWith(test.verdict));
    session.SetTimeout(10);
    RunSteps(session, fmt::format("wait page {}", test.page));
    session.Finish();
  }
}

// The first sign-in at the title turned away, or the title's own preparation as it opens: the road
// back starts at the title's touch, which sends the sign-in again on its way, or the page's own
// touch, which prepares again and is the press that the journey was waiting to make; either has
// brought the player back, though the sign-in leads elsewhere than it led the first time. A step
// that was still waiting to tap that very touch has had its tap made on the way, by whatever name
// it calls it; another has not.
TEST(Sweep, ARoadWhosePressSendsTheRefusedRequestAgainHasBroughtThePlayerBack) {
  struct Case {
    const char* refusal;
    const char* waiting;
    const char* verdict;
    const char* after;
  };
  const Case cases[] = {
      {"0 /api/session/create 0 code 100001", "",
       "OnClickTouchMask at 640.0 360.0, on the road to the control that sent it, which sends it "
       "again",
       "tap ダウンロード\nwait page download_content\nwait page top_main_content"},
      {"0 /api/resource/get 0 code 100001", "tap OnClickTouchMask",
       "OnClickTouchMask [by the page's other controls]",
       "tap 同意する\nwait control ダウンロード"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.refusal);
    const TemporaryFolder folder;
    Session session(OptionsIn(folder));
    const SweepOptions options{.refusal = ReadRefusal(test.refusal)};
    SweepWatch watch(session, options, 0);
    ASSERT_TRUE(IsRefusedBy(session, "include tests/journeys/common/login.steps"));
    EXPECT_TRUE(watch.GoesOn(test.waiting)) << watch.Verdict();
    EXPECT_TRUE(watch.IsBack()) << watch.Verdict();
    EXPECT_THAT(watch.Verdict(), HasSubstr(test.verdict));
    for (const auto& [step, isMade] : {std::pair{"tap OnClickTouchMask", true},
                                       {"tap touchMask", true},
                                       {"tap touchMask[1]", true},
                                       {"tap ダウンロード", false},
                                       {"tap until mypage OnClickTouchMask", false},
                                       {"wait page top_main_content", false}}) {
      EXPECT_EQ(watch.WasMadeOnTheRoad(step), isMade) << step;
    }
    RunSteps(session, test.after);
    session.Finish();
  }
}

constexpr const char* kShop = R"xml(
<template path="test/shop" controller="GreetingShop" inset="0">
  <define name="key" controller="BaseButton" with="TouchArea" size="160 60"/>
  <node name="greeting" controller="Text" text="" y="250" size="200 60"/>
  <key name="enter" x="-300" onClick="OnEnter" active="false"><node controller="Text" text="入店"/></key>
  <key name="counter" x="300" onClick="OnExchange" active="false"><node controller="Text" text="交換"/></key>
  <node name="ticket" controller="Text" text="" x="300" y="-150" size="200 60"/>
</template>)xml";

// "greeting shop" opens the shop.
const StepFamily kShopSteps{
    {"greeting shop", "", "Opens a shop that greets the player once its goods have come.",
     [](Arguments&) -> Action {
       return [](Session& session) {
         GreetingShop::serverUrl = session.Server().Url();
         CompileInline(kShop)->Instantiate(session.ClearStage());
       };
     }},
};

// The ticket that the shop's journey draws where nothing is refused.
std::string TheShopsTicket() {
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  RunSteps(session, "greeting shop\ntap 入店\ntap 交換\nwait text-part くじ");
  std::string ticket;
  ForEachVisibleText([&](const Node& node, const Text&) {
    if (std::string reading = ReadingOf(node); reading.starts_with("くじ")) ticket = reading;
  });
  session.Finish();
  return ticket;
}

// Plays the shop's journey as the sweep plays it, and whether it passed; what it printed goes into
// `printed`.
bool PlayTheShop(const std::string& ticket, const SweepOptions& sweep, std::string& printed) {
  const TemporaryFolder folder;
  std::istringstream text("greeting shop\ntap 入店\ntap 交換\nwait text " + ticket);
  const Script script = ReadScript(text, "shop");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const bool isDone = RunScript(script, OptionsIn(folder), folder / "failure.png", sweep);
  std::fflush(nullptr);
  printed = testing::internal::GetCapturedStdout();
  printed += testing::internal::GetCapturedStderr();
  return isDone;
}

// The shop's own ask as it opens, turned away: 入店 asks again on its way in, and has brought the
// player back. The greeting that the journey drew once its goods came is drawn on no road, so the
// journey's next press, 交換, is made with the dice that the journey made it with, which a run
// that refuses nothing keeps, and draws the journey's ticket; without them it draws another.
TEST(Sweep, AJourneysPressAfterTheRoadBackDrawsAsTheJourneyDrew) {
  const std::string ticket = TheShopsTicket();
  ASSERT_THAT(ticket, testing::StartsWith("くじ "));
  const TemporaryFolder folder;
  const std::filesystem::path dice = folder / "shop.dice";
  std::string printed;
  ASSERT_TRUE(PlayTheShop(ticket, {.diceFile = dice}, printed)) << printed;
  for (const bool knowsTheDice : {true, false}) {
    const SweepOptions sweep{.refusal = ReadRefusal("0 /api/talk/update 0 cut"),
                             .diceFile = knowsTheDice ? dice : std::filesystem::path()};
    EXPECT_EQ(PlayTheShop(ticket, sweep, printed), knowsTheDice) << printed;
    EXPECT_THAT(printed, HasSubstr("OnEnter [by the page's other controls]"));
    EXPECT_THAT(printed, HasSubstr(knowsTheDice ? "sweep: went on to the journey's end"
                                                : "wait text " + ticket + ": "));
  }
}

// The guide's mission leads away and back, to the missions with the guide chosen, where デイリー
// stands below it in the wheel; a daily mission chosen there leads home, whose check is refused.
// The road back opens the missions again with the daily ones chosen, so that ウィークリー stands
// where デイリー stood: its press goes to what reads デイリー, the mark of the chosen kind, and the
// 挑戦する that it reaches is that very daily mission's, which leads home and checks again.
TEST(Sweep, ARoadPressesTheTabOfItsNameWhereverItsWheelStands) {
  const TemporaryFolder folder;
  Session session(OptionsIn(folder));
  const SweepOptions options{.refusal = ReadRefusal("0 /api/home/check 2 code 600001")};
  SweepWatch watch(session, options, 0);
  RunSteps(session,
           "include tests/journeys/common/login.steps\ntap OnClickMissionIcon\n"
           "wait page challenge_top\ntap ガイド\nwait text ガチャでカードを10枚迎えよう\n"
           "tap 挑戦する\nwait page quest_music_list\n"
           "tap until challenge_top OK 閉じる OnClickClose OnClickBack\n"
           "wait text ガチャでカードを10枚迎えよう\ntap デイリー\nwheel challengeListScroll 5\n"
           "wait idle");
  ASSERT_TRUE(IsRefusedBy(session, "tap 挑戦する[3]\nsettle home"));
  EXPECT_TRUE(watch.GoesOn()) << watch.Verdict();
  EXPECT_THAT(watch.Verdict(),
              HasSubstr("/focusOnScroll/cells/common-tab/tab 0 OnClick at 132.0 534.7"));
  EXPECT_THAT(watch.Verdict(),
              testing::EndsWith(", the wheel at 760.0 404.0 by 5 [by the road from the page that "
                                "the refusal led to]"));
  session.SetTimeout(10);
  RunSteps(session, "wait page mypage");
  session.Finish();
}

// Stamina restored with an item whose reward was described by a long press on the way: the road
// presses it long again, where a tap would bring nothing.
TEST(Sweep, ARoadMakesALongPressLongAgain) {
  ExpectTheRoadToReachTheSenderAgain(
      "tap OnClickStaminaBuy\ntap アイテム\ntap OnClick(true)[1]\ntap 最大[2]\n"
      "hold iconUnit[1]\nwait open itemdetailtype1\ntap 閉じる\nwait closed itemdetailtype1",
      "0 /api/stamina/recovery 0 code 100001", "tap OK");
}

// A mail address set for a transfer whose confirmation is refused: the form that led to it is
// filled again on the road, as a player fills it again, where its 次へ stays off while empty.
TEST(SweepInAKeyring, ARoadThatFilledAFormFillsItAgain) {
  ExpectTheRoadToReachTheSenderAgain(
      "tap OnClickMenu\ntap データ引き継ぎ\nwait page data_transfer_content\n"
      "tap OnClickMail\nwait open mailpasswordinputpopup\n"
      "tap inputFieldMail\ntype mio@example.jp\ntap inputFieldPassword\ntype star2027\n"
      "tap inputFieldPasswordConfirm\ntype star2027\ntap 次へ\nwait open mailpasswordconfirmpopup",
      "0 /api/link/connect 0 code 100001", "tap 設定する");
}

// A road that left a place and came back to it, as two sign-ins turned away before the one that
// went through, goes on from its last visit there; presses made in one place, as a form's fields,
// all stay.
TEST(Sweep, ARoadLeavesOutItsRoundTrips) {
  const std::vector<std::pair<const char*, const char*>> road = {
      {"menu", "title"},    {"mail", "choice"}, {"field", "form"}, {"login", "form"},
      {"close", "refusal"}, {"mail", "choice"}, {"field", "form"}, {"login", "form"},
      {"close", "refusal"}, {"mail", "choice"}, {"field", "form"}, {"field2", "form"},
      {"login", "form"}};
  std::vector<Session::Press> presses;
  for (const auto& [key, place] : road) presses.push_back({.key = key, .place = place});
  std::vector<std::string> kept;
  for (const Session::Press* press : WithoutRoundTrips(presses.begin(), presses.end())) {
    kept.push_back(press->key + "@" + press->place);
  }
  EXPECT_THAT(kept, testing::ElementsAre("menu@title", "mail@choice", "field@form", "field2@form",
                                         "login@form"));
}

TEST(Sweep, TheTitleIsTheRuleForTheRangesWhosePopupsLeadThere) {
  constexpr int kCloseOnlyMaintenance = 700001;
  const std::tuple<const char*, bool, bool> cases[] = {
      {"code 100001", true, false}, {"code 100001", false, true},    {"code 300001", true, true},
      {"code 400001", true, true},  {"code 500001", true, true},     {"code 600001", true, false},
      {"code 700002", true, true},  {"code 700001", true, false},    {"code 700001", false, true},
      {"code 800001", true, true},  {"status 500", true, true},      {"cut", true, false},
      {"answer {}", true, false},   {"answer garbage", true, false}, {"damage", true, false},
  };
  for (const auto& [fault, isTutorialDone, leads] : cases) {
    EXPECT_EQ(LeadsToTitle(fault, isTutorialDone, kCloseOnlyMaintenance), leads)
        << fault << (isTutorialDone ? "" : " in the tutorial");
  }
}

}  // namespace
}  // namespace drive
}  // namespace ostrel
