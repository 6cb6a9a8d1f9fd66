#include "engine/os/desktop.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(Desktop, OpensWebAddressesOnly) {
  ASSERT_FALSE(Desktop::IsPresent());
  EXPECT_TRUE(Desktop::OpenUrl("HTTPS://example.test/?a=$(b)"));
  for (const char* url :
       {"", "file:///etc/passwd", "--help", " http://a", "http://", "http://a\nb"}) {
    EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
  }
  EXPECT_EQ(Desktop::LastOpenedUrl(), "HTTPS://example.test/?a=$(b)");
}

}  // namespace
}  // namespace ostrel
