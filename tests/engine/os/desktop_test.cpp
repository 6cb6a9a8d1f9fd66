#include "engine/os/desktop.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

TEST(Desktop, OpensWebAddressesOnly) {
  ASSERT_FALSE(Desktop::IsPresent());
  EXPECT_TRUE(Desktop::OpenUrl("HTTPS://example.test/?a=$(b)").Result());
  for (const char* url :
       {"", "file:///etc/passwd", "--help", " http://a", "http://", "http://a\nb"}) {
    EXPECT_FALSE(Desktop::OpenUrl(url).Result()) << url;
  }
  EXPECT_EQ(Desktop::LastOpenedUrl(), "HTTPS://example.test/?a=$(b)");
}

using DesktopOpener = EngineTest;

// A machine without a browser has an opener that fails, or none at all.
TEST_F(DesktopOpener, SaysWhetherABrowserCouldBeOpened) {
  const struct {
    const char* opener;
    bool opens;
  } cases[] = {{"true", true}, {"false", false}, {"ostrel-no-such-opener", false}};
  for (const auto& [opener, opens] : cases) {
    // A loaded machine may take its time to start even a program that fails at once.
    Desktop::SetUrlOpener(opener, std::chrono::minutes(1));
    EXPECT_EQ(Await(Desktop::OpenUrl("https://example.test/")), opens) << opener;
  }
}

}  // namespace
}  // namespace ostrel
