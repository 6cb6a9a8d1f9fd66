/*
 * Plays step scripts on a small screen and checks both their effect and the wording of each
 * failure. Play reads the text into lines, makes a step of each and runs it on the session before
 * it goes on to the next. A StepError ends the script and its text is returned, so an empty string
 * means that every step passed. The screen's root component records the taps that reach it, which
 * shows whether a step hit the control it named. The last test needs no such screen and plays
 * against a server in another process.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/dump.h"
#include "tools/drive/runner.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel {

// Records the handler calls in the order they arrive, so a test can compare the whole sequence;
// the other handler throws, as a faulty screen would.
class TapCounter : public Component {
  OSTREL_COMPONENT(TapCounter, Component)

 public:
  void OnTap(int id) { taps.push_back(id); }
  void OnBreak() { throw std::runtime_error("broken on purpose"); }

  std::vector<int> taps;
};

// The template's onClick names these methods as text, so a handler has to be listed here to be
// found.
OSTREL_REGISTER(TapCounter, OnTap, OnBreak);

namespace drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// "lower" stands first in the tree but below "upper" on the screen, and both carry the same label,
// so the tests can tell the two orders apart. The list shows 200 of its 400, with "last" at the
// bottom out of sight, and the cover is inactive until a test needs it.
constexpr const char* kScreen = R"xml(
<template path="test/screen" controller="TapCounter" inset="0">
  <define name="key" controller="BaseButton" with="TouchArea" size="100 60"/>
  <key name="lower" y="-100" onClick="OnTap(2)"><node controller="Text" text="決定"/></key>
  <node name="header" y="100"><key name="upper" onClick="OnTap(1)"><node controller="Text" text="決定"/></key></node>
  <key name="faulty" x="300" onClick="OnBreak"/>
  <node name="list" controller="ScrollRect" x="-300" size="200 200">
    <node height="400"><key name="last" bottom="0" onClick="OnTap(3)"><node controller="Text" text="最後"/></key></node>
  </node>
  <node controller="Text" text="未読 15" x="300" y="200" size="300 60"/>
  <node controller="Text" text=" 二行の\n&lt;b&gt;見出し&lt;/b&gt; " x="300" y="280" size="300 80"/>
  <node name="cover" controller="TouchArea" inset="0" active="false"/>
</template>)xml";

class DriveTest : public testing::Test {
 public:
  // Sets how long a step waits before it fails; the messages below that say "after 3 s" depend on
  // it.
  DriveTest() { session.SetTimeout(3); }

  // The failure, if any.
  std::string Play(const std::string& text) {
    std::istringstream stream(text);
    try {
      // A step is made only when its turn comes, so the lines before a mistyped one have already
      // been played when it fails.
      for (const ScriptLine& line : ReadScript(stream, "script")) ReadStep(line)(session);
    } catch (const StepError& error) {
      return error.what();
    }
    return "";
  }

  // Declared before the session, so it is made first and removed last: the session keeps its data
  // in this folder. The screen comes after both, since it is built on the session's stage.
  TemporaryFolder folder;
  Session session{
      {.dataFolder = folder.Path(),
       .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"}};
  Ref<TapCounter> screen = CompileInline(kScreen)->Instantiate<TapCounter>(session.ClearStage());
};

TEST_F(DriveTest, TapFindsControlsByEveryKindOfNameAndNeverFallsIntoTheirGuard) {
  EXPECT_EQ(Play("tap lower\ntap lower\ntap OnTap(1)\ntap 決定\ntap 決定[2]\ntap header/OnTap"),
            "");
  // The second tap on "lower" follows at once and must still count. Equal labels are numbered from
  // the top of the screen, so the bare label and header/OnTap both reach 1, and [2] reaches 2.
  EXPECT_THAT(screen->taps, ElementsAre(2, 2, 1, 1, 2, 1));
}

TEST_F(DriveTest, TapWaitsUntilTheControlIsUncoveredAndAtRest) {
  const Ref<Node> cover = screen->GetNode().Find("cover");
  cover->SetActive(true);
  EXPECT_THAT(Play("tap 決定"), HasSubstr("no visible, uncovered control"));
  // The dump still lists a covered control but marks it, so a failed tap can be explained.
  EXPECT_THAT(DumpScreen(), HasSubstr("lower OnTap(2) (out of reach)"));

  cover->SetActive(false);
  const Ref<Node> lower = screen->GetNode().Find("lower");
  // The key moves by 30 a frame up to 600, so it travels for 20 frames. A tap aimed at an earlier
  // place would miss it.
  Timer::EveryFrame(lower, [lower] {
    lower->SetAnchoredPosition({std::min(lower->AnchoredPosition().x + 30, 600.0f), -100});
  });
  EXPECT_EQ(Play("tap lower"), "");
  EXPECT_THAT(screen->taps, ElementsAre(2));
}

TEST_F(DriveTest, WhatIsScrolledAwayIsNotSeenUntilItIsDraggedIn) {
  // The label exists in the tree but lies outside the list's view, which counts as not seen.
  EXPECT_THAT(Play("wait text 最後"), HasSubstr("no text reads"));
  EXPECT_EQ(
      Play("drag list 0 -250\ntap 最後\nwheel list -9\nwait gone 最後\nwait control gone last"),
      "");
  // Checks that the step can fail at all: a control within reach must not pass as gone.
  EXPECT_THAT(Play("wait control gone lower"), HasSubstr("\"lower\" can still be tapped"));
  EXPECT_THAT(screen->taps, ElementsAre(3));
}

// A number's check passes on that number, not on a longer one that begins with it; and a check
// that it has gone refuses a part of a text that is still there.
TEST_F(DriveTest, ATextIsCheckedWholeAsThePlayerReadsItUnlessAPartIsAskedFor) {
  // An empty second value means that the step has to pass. The heading is written with a line
  // break, tags and spaces around it, and is matched as the player reads it, without them.
  const std::pair<const char*, const char*> cases[] = {
      {"wait text 未読 15", ""},
      {"wait text 未読 1", "no text reads \"未読 1\" after 3 s; these hold it: \"未読 15\""},
      {"wait text 二行の見出し", ""},
      {"wait text 見出し", "no text reads"},
      {"wait gone 既読", ""},
      {"wait gone 未読 15", "a text still reads \"未読 15\""},
      // Could never fail here: the whole text or the part has to be named.
      {"wait gone 未読 1", "no text reads \"未読 1\" whole, but \"未読 15\" holds it"},
      {"wait text-part 未読 1", ""},
      {"wait text-part 既読", "no text holds \"既読\""},
      {"wait gone-part 未読 1", "a text still holds \"未読 1\""},
      {"wait gone-part 既読", ""},
  };
  for (const auto& [script, failure] : cases) {
    if (*failure) {
      EXPECT_THAT(Play(script), HasSubstr(failure)) << script;
    } else {
      EXPECT_EQ(Play(script), "") << script;
    }
  }
}

TEST_F(DriveTest, AnErrorFailsTheScriptUnlessExpectedAndAnExpectedOneHasToCome) {
  EXPECT_THAT(Play("tap faulty"), HasSubstr("broken on purpose"));
  // A part of the message is enough for an expected error. The second one never comes, but the
  // script still passes, because only the end of the session can tell that.
  EXPECT_EQ(Play("expect error on purpose\ntap faulty\nexpect error never seen"), "");
  EXPECT_THAT([&] { session.Finish(); },
              testing::ThrowsMessage<StepError>(HasSubstr("never seen")));
}

TEST_F(DriveTest, AMistypedStepIsNamedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"# a comment\n\ntapp OK", "script:3: tapp OK: there is no such step"},
      {"wait seconds soon", "is not a number"},
      {"drag list 5", "an argument is missing"},
      {"back twice", "one argument too many"},
      {"size 0x720", "is not a size"},
      {"include nowhere.steps", "script:1: cannot read nowhere.steps"},
  };
  for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));
}

// A real screen has no place beside it, so a touch there would find what no player could; in a
// portrait window the screen is the band of 4:3 in its middle.
TEST_F(DriveTest, ATouchOutsideTheScreenFailsItsStep) {
  // The edges belong to the screen: 1280 passes and 1281 does not. At 1080x1920 the band is 1080 *
  // 3 / 4 = 810 high. The last case relies on the size set by the case before it, so their order
  // matters.
  const std::pair<const char*, const char*> cases[] = {
      {"touch 0 down 1280 0\ntouch 0 up 1280 0", ""},
      {"touch 1 down 1281 360", "1281,360 lies outside the screen of 1280x720"},
      {"touch 1 down 640 -1", "640,-1 lies outside the screen of 1280x720"},
      {"size 1080x1920\ntouch 2 down 540 811", "540,811 lies outside the screen of 1080x810"},
      {"touch 3 down 540 810\ntouch 3 up 540 810", ""},
  };
  for (const auto& [script, failure] : cases) EXPECT_EQ(Play(script), failure) << script;
}

// The server's answers show which time it keeps: stamina comes back on the clock of the client.
TEST(ServerApartTest, TheClientPlaysAgainstItAndItFollowsTheClientsClock) {
  const TemporaryFolder folder;
  Session session(
      {.dataFolder = folder.Path(),
       .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem",
       .isServerApart = true});
  // With the server in another process there is no object to hand out, and the step has to say so.
  EXPECT_THAT([&] { session.Server(); },
              testing::ThrowsMessage<StepError>(HasSubstr("process of its own")));
  constexpr const char* kLive =
      "live start 1001 1\nlive play nothing\ntap NextButton\nwait page mypage_main_content\n";
  // With a live at 10 stamina, 90 + 4 - 10 = 84: the 4 came back during the 20 skipped minutes. A
  // server on its own clock would have seen almost no time pass and given back nothing.
  RunSteps(session, std::string("include tests/journeys/common/login.steps\n") + kLive +
                        "wait text 90/100\nskip 20 minutes\n" + kLive + "wait text 84/100");
  session.Finish();
}

}  // namespace
}  // namespace drive
}  // namespace ostrel
