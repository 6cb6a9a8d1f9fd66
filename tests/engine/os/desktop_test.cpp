#include "engine/os/desktop.h"

#include <chrono>
#include <thread>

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
    // A loaded machine may take its time to start even a program that fails at once, and the
    // opener runs on the wall clock while frames run on the game's: frames wait for it here.
    Desktop::SetUrlOpener(opener, std::chrono::minutes(1));
    Task<bool> opening = Desktop::OpenUrl("https://example.test/");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!opening.IsDone() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(opening.IsDone()) << opener;
    EXPECT_EQ(opening.Result(), opens) << opener;
  }
}

}  // namespace
}  // namespace ostrel
