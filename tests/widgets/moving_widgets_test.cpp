/*
 * Steps time by hand and checks widgets whose look changes from frame to frame: typed messages,
 * scrolling texts, a held button and a picture that scales with the screen. The message tests read
 * the label on each step until the message reports its end, so a wrong frame in between fails too.
 * The scrolling tests read the position of the text at chosen moments.
 */
#include "data/stores/user_info.h"
#include "engine/core/screen.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/aspect_scaler.h"
#include "widgets/button/base_button.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/auto_scroll_text.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/marquee_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MovingWidgets : public WidgetTest {
 protected:
  float TextX() const {
    return canvas->GetComponentInChildren<Text>()->GetNode().AnchoredPosition().x;
  }
};

TEST_F(MovingWidgets, AMessageIsTypedWithItsTagsWholeAndEndsOnce) {
  const auto message = Make<MessageComponent>("<text with='MessageComponent'/>");
  const auto label = message->GetComponent<Text>();
  int ends = 0;
  // Starts with an empty string so that back() is valid, and a new entry is added only when the
  // shown text differs from the last.
  std::vector<std::string> seen{""};
  message->Play("<color=#FF0000>あ</color>い", [&] { ++ends; });
  StepUntil([&] {
    EXPECT_EQ(label->GetText(), "<color=#FF0000>あ</color>い");
    if (label->ShownText() != seen.back()) seen.push_back(label->ShownText());
    return message->IsPlayEnd();
  });
  EXPECT_THAT(seen, ElementsAre("", "あ", "あい"));

  message->Play("とばす", [&] { ++ends; });
  // Skipping counts as the end of the message, so the second callback has run once. The second
  // that follows shows that typing does not go on and call it again.
  message->ShowImmediately();
  StepSeconds(1);
  EXPECT_EQ(label->ShownText(), "とばす");
  EXPECT_EQ(ends, 2);
}

// Typed out, "見に行き" stood at the end of the first line until the line was complete, and then
// jumped to the next.
TEST_F(MovingWidgets, AMessageIsTypedIntoTheLinesThatItWillEndIn) {
  const auto message =
      Make<MessageComponent>("<text with='MessageComponent' width='200' font-size='20'/>");
  const auto label = message->GetComponent<Text>();
  const std::string whole = "レッスンを見に行きますか？";
  message->Play(whole);
  StepUntil([&] {
    // Holds from the first typed character on: the line break is settled by the whole message and
    // not by the part shown so far.
    EXPECT_EQ(label->LineCount(), 2) << label->ShownText();
    EXPECT_THAT(whole, testing::StartsWith(label->ShownText()));
    return message->IsPlayEnd();
  });
  EXPECT_EQ(label->ShownText(), whole);
}

TEST_F(MovingWidgets, AMessageShowsThePlayersNamesAsTheyWereWritten) {
  UserModel user;
  user.playerId = "me";
  // The two names are chosen so that they form a tag only when joined: "<" and "br>" meet as
  // "<br>". The placeholder inside the first name must stay as it is too.
  user.lastName = "<size=99><";
  user.firstName = "br>[:nickName]";
  user.nickName = "</b><br>";
  user.tutorialCompletedAt = "2027-01-15 12:00:00";
  ServerData::userInfo->Update(user);
  const auto message = Make<MessageComponent>("<text with='MessageComponent'/>");
  message->Play("<b>[:fullName]</b><br>[:nickName]");
  // Only the break in the message itself becomes a line feed. What came from the names keeps its
  // tags and its placeholder as plain characters.
  const std::string whole = "<size=99><br>[:nickName]\n</b><br>";
  StepUntil([&] {
    EXPECT_THAT(whole, testing::StartsWith(message->GetComponent<Text>()->ShownText()));
    return message->IsPlayEnd();
  });
  EXPECT_EQ(message->GetComponent<Text>()->PlainText(), whole);
}

TEST_F(MovingWidgets, ATickerRunsOnlyWhileItsTextIsTooWide) {
  const auto ticker =
      Make<AutoScrollText>("<auto-scroll-text width='200' _delayTime='1' text:font-size='30'/>");
  ticker->SetText("一二三四五六七八九十");
  StepSeconds(3);
  // Ten characters of size 30 take about 300, more than the 200 available. After the one second
  // delay two seconds of travel remain, which fits 100 a second.
  EXPECT_NEAR(TextX(), -200, 6);
  StepSeconds(1.5);
  // In 1.5 seconds the text moves another 150: it is gone at -300, comes in again at 200 and has
  // covered 50 since then.
  EXPECT_NEAR(TextX(), 150, 10);
  // One character fits, so the text returns to 0 and stays there.
  ticker->SetText("一");
  StepSeconds(3);
  EXPECT_EQ(TextX(), 0);
}

TEST_F(MovingWidgets, AMarqueeComesRoundAgain) {
  const auto marquee = Make<MarqueeText>(
      "<marquee width='200' _delaySec='0' _scrollSpeed='100' text:font-size='30'/>");
  // Two characters are narrower than the width, yet this text moves, unlike the ticker above.
  marquee->SetText("一二");
  StepSeconds(1);
  EXPECT_NEAR(TextX(), -70, 1);
  marquee->SetText("一二三四五六七八九十");
  StepSeconds(3.5);
  EXPECT_NEAR(TextX(), 200, 5);
}

TEST_F(MovingWidgets, AHeldStepButtonRepeatsUpToTheBound) {
  const auto chooser = Make<SelectionInputNumberUnit>("<number-chooser _isfraction='true'/>");
  const auto plus = canvas->Find("increaseButton")->GetComponent<BaseButton>();
  int calls = 0;
  chooser->SetMinMax(0, 10);
  chooser->callBackInteger = [&](int) { ++calls; };
  plus->onLongTap.Emit();
  // The long tap is emitted once and never released, so the button goes on stepping by itself.
  StepSeconds(0.5);
  EXPECT_EQ(chooser->GetNumberInteger(), 2);
  StepSeconds(1.5);
  EXPECT_THAT(TextsOf(chooser), Contains("10/10"));
  // One call for each step from 0 to 10. Reaching the bound stops the repeat and disables the
  // button, so no further calls come.
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(plus->isEnable);

  chooser->SetDecimalPoint(1);
  chooser->SetChangeValue(0.1f, 1);
  chooser->SetMinMax(-0.7f, 1);
  // Seven steps of 0.1 from -0.7 end at zero. Rounding errors of the float steps must not show up
  // as -0.0.
  for (int step = 0; step < 7; ++step) chooser->OnClick(true);
  EXPECT_THAT(TextsOf(chooser), Contains("0.0/1.0"));
}

TEST_F(MovingWidgets, APictureGrowsOnlyOnScreensWiderThanItsDesign) {
  const Node& node = Make<AspectScaler>("<node with='AspectScaler'/>")->GetNode();
  EXPECT_EQ(node.LocalScale().x, 1);
  Screen::Resize({2400, 1080});
  // The scale follows the new screen size only after a frame has run. 2400 by 1080 is a ratio of
  // about 2.22, which makes the picture 2.6 percent larger.
  Step();
  EXPECT_NEAR(node.LocalScale().x, 1.026, 0.001);
}

}  // namespace
}  // namespace ostrel
