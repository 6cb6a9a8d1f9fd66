/*
 * Opens small pages in a driven session, each at a given window size, and checks what RefitFaults
 * reports once it has tried them at other shapes. A table pairs each drawing with its opening size
 * and a part of the fault text that it should give. Each row gets its own folder and session, so
 * no page or window size carries over to the next.
 */
#include "tools/drive/refit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/asset/content_layout.h"
#include "engine/core/screen.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/session.h"

namespace ostrel::drive {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Shaped {
  const char* what;
  Vec2 opened;
  const char* screen;
  // Empty where it stands at every shape as it would have opened there.
  const char* found;
};

// What is fixed at the size or the place that it had when its page opened is what a resize finds.
TEST(Refit, WhatKeepsTheShapeThatItOpenedInIsFound) {
  constexpr Vec2 k16x9{1280, 720};
  constexpr Vec2 k4x3{1024, 768};
  // The bar's centre lies at -360 + 80 / 2 = -320 on a screen 720 high, which is why the loose
  // label's y of -320 puts it on the bar at first. The last case opens at 4:3, as its fault needs
  // a screen that then gets lower for its width.
  const Shaped cases[] = {
      {"a backdrop of the size of the screen that it opened on", k16x9,
       R"(<node with="Panel" name="ground" fill="#334466" size="1280 720"/>)",
       "the backdrop stage/screen/ground covers only"},
      {"a backdrop stretched over the screen", k16x9,
       R"(<node with="Panel" name="ground" fill="#334466" inset="0"/>)", ""},
      {"a label left where the bar under it stood", k16x9,
       R"(<node with="Panel" name="bar" fill="#FFFFFF" left="100" right="100" bottom="0" height="80"/>
          <node controller="BaseRichText" text="ガチャ" size="200 40" y="-320"/>)",
       "has left the panel stage/screen/bar"},
      {"a label that goes with its bar", k16x9,
       R"(<node with="Panel" name="bar" fill="#FFFFFF" left="100" right="100" bottom="0" height="80">
            <node controller="BaseRichText" text="ガチャ" size="200 40"/>
          </node>)",
       ""},
      {"a label left below a screen that grew lower", k4x3,
       R"(<node controller="BaseRichText" text="ガチャ" size="400 40" y="-420"/>)",
       "outside the screen"},
  };
  for (const Shaped& shaped : cases) {
    SCOPED_TRACE(shaped.what);
    // Declared before the session, so that the folder outlives it.
    TemporaryFolder folder;
    Session session{
        {.dataFolder = folder.Path(),
         .screenSize = shaped.opened,
         .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"}};
    // The last part of the path names the page's root, hence stage/screen/ in the expected texts.
    CompileInline(
        fmt::format(R"xml(<template path="test/screen" inset="0">{}</template>)xml", shaped.screen))
        ->Instantiate(session.ClearStage());
    session.RunFrames(2);
    // Width to height is about 2.37, 1.33 and 0.56 here, against 1.78 for a page opened at 1280 by
    // 720.
    const std::vector<std::string> found =
        RefitFaults(session, {{2560, 1080}, {1024, 768}, {720, 1280}});
    // Tests the first character, not the pointer: "" expects no fault at all.
    if (*shaped.found) {
      // Stops the whole test on an empty list, since front() needs an element. Only the first
      // fault is compared, so more may follow it.
      ASSERT_FALSE(found.empty());
      EXPECT_THAT(found.front(), HasSubstr(shaped.found));
    } else {
      EXPECT_THAT(found, IsEmpty());
    }
    // Whatever it found, the window has its own shape again.
    EXPECT_EQ(Screen::WindowSize(), shaped.opened);
  }
}

}  // namespace
}  // namespace ostrel::drive
