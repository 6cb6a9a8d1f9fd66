// The help and contact pages, on a machine that has no browser.
#include <gmock/gmock.h>

#include "engine/os/desktop.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using WebPage = GameTest;

TEST_F(WebPage, SaysSoWhenNoBrowserCouldBeOpened) {
  Desktop::SetUrlOpener("false", std::chrono::minutes(1));
  Play("tap OnClickMenu\ntap ヘルプ\nwait text-part 127.0.0.1\ntap open-browser");
  Play("wait text ブラウザを開けませんでした。下のアドレスをブラウザで開いてください。");
  // The address stays on the page, to be typed in elsewhere.
  Play("wait text-part 127.0.0.1");
  EXPECT_THAT(Desktop::LastOpenedUrl(), testing::HasSubstr("127.0.0.1"));
}

}  // namespace
}  // namespace ostrel
