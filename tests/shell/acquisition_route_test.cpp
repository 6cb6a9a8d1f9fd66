/*
 * Turns route texts into the descriptions a player reads, against a few master rows, and checks
 * that a bad route does not spoil the others.
 */
#include <gmock/gmock.h>

#include "shell/acquisition_route_util.h"
#include "tests/fixtures/master_data.h"

namespace ostrel::AcquisitionRouteUtil {
namespace {

TEST(AcquisitionRoutes, AreDescribedByTheRowsThatTheyNameAndBadOnesAreSkipped) {
  LoadSampleMasterData({{"/gacha", R"([{"id":7,"title":"星"}])"},
                        {"/shop", R"([{"id":1,"name":"交換所"}])"},
                        {"/shop/common/1", R"([{"id":1,"name":"甲"},{"id":2,"name":"乙"}])"}});
  // A shop and an item that no row names still give a description: two empty names around the
  // space. Of the four parts in the last text, only one becomes a route.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {R"(GACHA-{"id":"7"}|)", {"ガチャ「星」"}},
      {R"(SHOP_COMMON-{"shopId":"1","shopCommonId":"2"})", {"交換所 乙"}},
      {R"(SHOP_COMMON-{"shopId":"9","shopCommonId":"2"})", {" "}},
      {R"(GACHA-{"id":7}|GACHA-{|gacha|14)", {"不明"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> descriptions;
    for (const auto& route : GenerateAcquisitionRoutes(text))
      descriptions.push_back(GetRouteDescription(route));
    EXPECT_EQ(descriptions, expected) << text;
  }
}

}  // namespace
}  // namespace ostrel::AcquisitionRouteUtil
