#include "tools/drive/cover.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/asset/content_layout.h"
#include "engine/scene/node.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/marks.h"
#include "tools/drive/runner.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

SessionOptions InFolder(const TemporaryFolder& folder) {
  return {.dataFolder = folder.Path(),
          .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"};
}

struct Over {
  const char* what;
  const char* drawing;
  // Empty where the words stay readable.
  const char* found;
};

// A label of 400x60 in the middle of the screen, and one drawing after it.
TEST(Cover, WhatIsDrawnAcrossAText) {
  const Over cases[] = {
      {"a badge on its words",
       R"(<node with="Panel" name="badge" fill="#FF3366" x="-150" size="60 40"/>)",
       "「ステータス」 lies beneath"},
      {"sparks that can fly onto its words",
       R"(<node x="-100"><ParticleSystem burst="8" life="1" speed="100" diameter="8"/></node>)",
       "「ステータス」 lies beneath"},
      {"another text run into it",
       R"(<node controller="BaseRichText" text="となりの名前" x="60" size="400 60"/>)",
       "lies beneath 「となりの名前」"},
      {"a badge beside it", R"(<node with="Panel" fill="#FF3366" x="300" size="80 50"/>)", ""},
      {"a shade over the whole screen", R"(<node with="Panel" fill="#00000099" inset="0"/>)", ""},
      {"a clear blocker over the whole screen",
       R"(<node with="Panel" fill="#00000000" inset="0"/>)", ""},
      {"a panel that spans the words whole",
       R"(<node with="Panel" fill="#FFFFFF" size="500 100"/>)", ""},
      {"a ring without a fill",
       R"(<node with="Panel" fill="#FFFFFF00" border="3" border-color="#FFFFFF" x="-150" size="72"/>)",
       ""},
      {"a faint glow", R"(<node with="Panel" fill="#FFFFFF10" x="-150" size="60 40"/>)", ""},
      {"a badge that a slide carries across its words", R"(<node inset="0">
         <Animator><state name="slide"><track node="badge" dy="0: 0; 1: 10"/></state></Animator>
         <node with="Panel" name="badge" fill="#FF3366" x="-150" size="60 40"/></node>)",
       ""},
      {"a badge that a slide has left on its words", R"(<node inset="0">
         <Animator><state name="slide"><track node="badge" dy="0: 0; 0.01: 10"/></state></Animator>
         <node with="Panel" name="badge" fill="#FF3366" x="-150" size="60 40"/></node>)",
       "「ステータス」 lies beneath"},
  };
  for (const Over& over : cases) {
    SCOPED_TRACE(over.what);
    TemporaryFolder folder;
    Session session{InFolder(folder)};
    CompileInline(fmt::format(R"xml(
<template path="test/screen" inset="0">
  <node controller="BaseRichText" text="ステータス" size="400 60"/>
  {}
</template>)xml",
                              over.drawing))
        ->Instantiate(session.ClearStage());
    session.RunFrames(2);
    const std::vector<std::string> found = CoveredTextsInSight();
    if (*over.found) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_THAT(found.front(), HasSubstr(over.found));
    } else {
      EXPECT_THAT(found, IsEmpty());
    }
  }
}

// The check runs after every step of a script.
TEST(Cover, AStepAfterWhichABadgeLiesOnAWordFails) {
  TemporaryFolder folder;
  Session session{InFolder(folder)};
  CompileInline(R"xml(
<template path="test/screen" inset="0">
  <node controller="BaseRichText" text="ステータス" size="400 60"/>
  <node with="Panel" name="badge" fill="#FF3366" x="-150" size="60 40"/>
</template>)xml")
      ->Instantiate(session.ClearStage());
  try {
    RunSteps(session, "wait frames 1");
    FAIL() << "the step passed";
  } catch (const StepError& error) {
    EXPECT_THAT(error.what(), HasSubstr("「ステータス」 lies beneath"));
    EXPECT_THAT(error.what(), HasSubstr("badge"));
  }
}

// A stamp shown before it is stamped goes and comes back where it stood; a cell that moves out of
// sight and back, a stamp that a swing draws at no size, and what a press changes, do not count.
TEST(Marks, AMarkThatGoesWhereItStoodAndComesBackIsFound) {
  TemporaryFolder folder;
  Session session{InFolder(folder)};
  const Ref<Node> screen = CompileInline(R"xml(
<template path="test/screen" inset="0">
  <node name="mask" size="400 200" with="Mask">
    <node name="stamp" controller="BaseRichText" text="達成" size="200 60"/>
    <node name="cell" controller="BaseRichText" text="セル" y="-60" size="200 60"/>
  </node>
</template>)xml")
                               ->Instantiate(session.ClearStage());
  MarkWatch marks;
  session.runFrame = [&](Engine& engine) {
    engine.Step();
    marks.Look(session.presses.size());
  };
  Node& stamp = *screen->Find("stamp");
  Node& cell = *screen->Find("cell");
  session.RunFrames(5);
  EXPECT_THAT(marks.TakeFound(), IsEmpty());

  // The cell moves out of the mask and back.
  cell.SetLocalPosition({0, -400, 0});
  session.RunFrames(5);
  cell.SetLocalPosition({0, -60, 0});
  session.RunFrames(5);
  EXPECT_THAT(marks.TakeFound(), IsEmpty());

  // A swing takes the stamp through nothing where it stands: it is drawn at no size for a frame.
  stamp.SetLocalScale({0, 0, 1});
  session.RunFrames(1);
  stamp.SetLocalScale({1, 1, 1});
  session.RunFrames(5);
  EXPECT_THAT(marks.TakeFound(), IsEmpty());

  // The stamp goes where it stood and comes back.
  stamp.SetActive(false);
  session.RunFrames(10);
  stamp.SetActive(true);
  session.RunFrames(2);
  const std::vector<std::string> found = marks.TakeFound();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_THAT(found.front(), HasSubstr("「達成」 showed, went for"));

  // A press takes it away, and its answer brings it back.
  session.RunFrames(5);
  session.presses.emplace_back();
  session.RunFrames(1);
  stamp.SetActive(false);
  session.RunFrames(10);
  stamp.SetActive(true);
  session.RunFrames(2);
  EXPECT_THAT(marks.TakeFound(), IsEmpty());

  // Gone for longer than a second, it is news of its own.
  session.RunFrames(5);
  stamp.SetActive(false);
  session.RunFrames(90);
  stamp.SetActive(true);
  session.RunFrames(2);
  EXPECT_THAT(marks.TakeFound(), IsEmpty());
}

}  // namespace
}  // namespace ostrel::drive
