// The checks that read the screen after every step, in a script and in steps run from code.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/asset/content_layout.h"
#include "engine/scene/node.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/runner.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

using testing::HasSubstr;

struct Fault {
  const char* what;
  // Beside a label that reads ステータス, in the middle of the screen.
  const char* drawing;
  // The steps after the fixture has been shown.
  const char* steps;
  // What the failure says; none where the steps pass.
  const char* found;
  // Steps run from code do not wait for rest, so they cannot see this one.
  bool onlyAtRest = false;
};

const Fault kFaults[] = {
    {"an amount without separators",
     R"(<node controller="BaseRichText" text="所持 12345" y="-200" size="400 60"/>)",
     "wait frames 2", "12345"},
    {"a badge on its words",
     R"(<node with="Panel" name="badge" fill="#FF3366" x="-150" size="60 40"/>)", "wait frames 2",
     "「ステータス」 lies beneath"},
    {"a mark that goes where it stood and comes back by itself",
     R"(<node y="200" size="200 60">
          <Animator><state name="blink"><track node="stamp" active="0: true; 0.3: false; 0.5: true"/></state></Animator>
          <node name="stamp" controller="BaseRichText" text="達成" inset="0"/>
        </node>)",
     "wait seconds 1", "「達成」 showed, went for"},
    {"a badge that comes onto its words once the step has ended",
     R"(<node with="Panel" name="badge" fill="#FF3366" x="-750" size="60 40">
          <Animator><state name="in"><track dx="0: 0; 0.1: 0; 0.15: 600"/></state></Animator>
        </node>)",
     "wait frames 1", "once at rest, 「ステータス」 lies beneath", true},
    // What the watch of marks lets pass.
    {"a mark that fades out and in again, to be noticed",
     R"(<node y="200" size="200 60">
          <Animator><state name="pulse" loop="true" length="1"><track node="stamp" alpha="0: 1; 0.45: 0; 0.55: 0; 1: 1"/></state></Animator>
          <node name="stamp" with="CanvasGroup" inset="0"><node controller="BaseRichText" text="×2" inset="0"/></node>
        </node>)",
     "wait seconds 2", nullptr},
    {"a button that goes from over one of its own kind and comes back",
     R"(<node y="200" size="200 60">
          <node controller="BaseRichText" text="スキップ" inset="0"/>
          <Animator><state name="blink"><track node="twin" active="0: true; 0.3: false; 0.5: true"/></state></Animator>
          <node name="twin" controller="BaseRichText" text="スキップ" inset="0"/>
        </node>)",
     "wait seconds 1", nullptr},
};

// "fixture N" puts that fault on a stage of its own.
const StepFamily kFixtureSteps{
    {"fixture", "N", "Shows a label with one of the faults of the checks' test.",
     [](Arguments& words) -> Action {
       return [index = words.Integer()](Session& session) {
         CompileInline(fmt::format(R"xml(
<template path="test/screen" inset="0">
  <node controller="BaseRichText" text="ステータス" size="400 60"/>
  {}
</template>)xml",
                                   kFaults[index].drawing))
             ->Instantiate(session.ClearStage());
       };
     }},
};

SessionOptions InFolder(const TemporaryFolder& folder) {
  return {.dataFolder = folder.Path(),
          .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"};
}

std::string StepsFor(int index) {
  return fmt::format("fixture {}\n{}", index, kFaults[index].steps);
}

// Steps run from code check the moment that they leave, without a wait for rest, and watch the
// marks as a script does.
TEST(StepChecks, AStepAfterWhichAFaultStandsFailsInStepsRunFromCode) {
  for (int index = 0; index < std::ssize(kFaults); ++index) {
    if (kFaults[index].onlyAtRest) continue;
    SCOPED_TRACE(kFaults[index].what);
    TemporaryFolder folder;
    Session session{InFolder(folder)};
    try {
      RunSteps(session, StepsFor(index));
      EXPECT_FALSE(kFaults[index].found) << "the steps passed";
    } catch (const StepError& error) {
      ASSERT_TRUE(kFaults[index].found) << error.what();
      EXPECT_THAT(error.what(), HasSubstr(kFaults[index].found));
    }
  }
}

TEST(StepChecks, AStepAfterWhichAFaultStandsFailsInAScript) {
  for (int index = 0; index < std::ssize(kFaults); ++index) {
    SCOPED_TRACE(kFaults[index].what);
    TemporaryFolder folder;
    std::istringstream text(StepsFor(index));
    const Script script = ReadScript(text, "script");
    testing::internal::CaptureStderr();
    const bool isDone = RunScript(script, InFolder(folder), folder.Path() / "failure.png");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(isDone, !kFaults[index].found) << printed;
    if (kFaults[index].found) EXPECT_THAT(printed, HasSubstr(kFaults[index].found));
  }
}

}  // namespace
}  // namespace ostrel::drive
