#include "tools/drive/monkey.h"

#include <gmock/gmock.h>

#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/session.h"

namespace ostrel {

// A story's trap: a tap anywhere shows the next line, a button the line before, and every other
// line has a word to look up. The way out lies in a menu that takes a while to open, and that any
// touch closes again.
class StoryTrap : public Component {
  OSTREL_COMPONENT(StoryTrap, Component)

 public:
  void OnTouch() { Close(); }
  void OnNext() { ShowLine(_line + 1); }
  void OnPrevious() { ShowLine(_line - 1); }
  void OnMenu() {
    _opening = Timer::After(this, 0.6, [this] { Menu().SetActive(true); });
  }
  void OnLeave() { hasLeft = true; }

  bool hasLeft = false;

 private:
  Node& Menu() const { return *GetNode().Find("menu"); }
  void Close() {
    _opening.Cancel();
    Menu().SetActive(false);
  }
  void ShowLine(int line) {
    _line = line;
    GetNode().Find("word")->SetActive(line % 2 != 0);
  }

  Subscription _opening;
  int _line = 0;
};

OSTREL_REGISTER(StoryTrap, OnTouch, OnNext, OnPrevious, OnMenu, OnLeave);

namespace drive {
namespace {

constexpr const char* kStory = R"xml(
<template path="test/story" controller="StoryTrap" inset="0">
  <define name="key" controller="PointerEvents" with="TouchArea" size="100 60" onDown="OnTouch"/>
  <key name="stage" inset="0" onClick="OnNext"/>
  <key name="previous" x="-500" y="300" onClick="OnPrevious"/>
  <key name="open" x="500" y="300" onClick="OnMenu"/>
  <key name="word" x="-500" active="false"/>
  <node name="menu" x="500" y="200" active="false">
    <node name="skip" controller="PointerEvents" with="TouchArea" size="100 60" onClick="OnLeave"/>
  </node>
</template>)xml";

// Pressing the least tried control at short intervals, it used to stay until its steps ran out.
// It goes round after its first sixty presses or so, and then leaves within a few moves.
TEST(Monkey, LeavesAStoryWhereItGoesRoundAmongAFewControls) {
  for (const std::uint32_t seed : {1, 2, 3, 4}) {
    const TemporaryFolder folder;
    Session session(
        {.dataFolder = folder.Path(),
         .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"});
    session.SetTimeout(3);
    const Ref<StoryTrap> story =
        CompileInline(kStory)->Instantiate<StoryTrap>(session.ClearStage());
    RunMonkey(session, {.steps = 110, .seed = seed});
    EXPECT_TRUE(story->hasLeft) << "seed " << seed;
  }
}

}  // namespace
}  // namespace drive
}  // namespace ostrel
