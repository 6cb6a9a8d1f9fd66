#include <chrono>

#include "data/common/appli_date_time_util.h"
#include "mypage/present/present_box_cell.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using Cell = PresentBoxCell;

class PresentBoxCellTest : public ServerTest {
 protected:
  void SetUp() override { LogIn(); }

  static Cell::Data ExpiringIn(std::chrono::seconds left) {
    Cell::Data data;
    data.expiredAt =
        AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::GetServerDateTime() + left);
    return data;
  }
};

TEST_F(PresentBoxCellTest, TheExpiryTurnsPinkBelowTwoWholeDays) {
  using namespace std::chrono;
  const struct {
    seconds left;
    bool isNear;
  } cases[] = {{hours(47), true}, {hours(1), true}, {hours(48), false}, {hours(24 * 30), false}};
  for (const auto& [left, isNear] : cases) {
    SCOPED_TRACE(left.count());
    const auto data = ExpiringIn(left);
    EXPECT_EQ(Cell::IsLimitNear(data), isNear);
    EXPECT_TRUE(Cell::LimitText(data).starts_with("あと"));
  }
  EXPECT_EQ(Cell::LimitText({}), "期限なし");
  EXPECT_FALSE(Cell::IsLimitNear({}));
}

TEST_F(PresentBoxCellTest, TheReasonTextNeedsItsRowAndPrefersThePresentsOwn) {
  LoadMasterTables(
      {{"/reason", R"([{"id":2,"name":"ログインボーナス","message":"毎日のごほうびです"}])"}});
  Cell::Data data;
  data.reasonId = 2;
  EXPECT_EQ(Cell::ReasonText(data), "毎日のごほうびです");
  data.message = "特別なお届けものです";
  EXPECT_EQ(Cell::ReasonText(data), "特別なお届けものです");
  data.reasonId = 9999;
  EXPECT_EQ(Cell::ReasonText(data), "") << "a present whose reason row is missing";
}

}  // namespace
}  // namespace ostrel
