/*
 * Checks the texts of a present's cell and the order in which received rewards are presented. The
 * cell tests log in to a test server, because the expiry is measured against server time, and call
 * PresentBoxCell's static functions on hand-made data. The last test plays the whole receipt in
 * the game with a prepared answer.
 */
#include <chrono>

#include "data/common/appli_date_time_util.h"
#include "mypage/present/present_box_cell.h"
#include "tests/fixtures/game_test.h"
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
  // 47 hours hold one whole day and are near; 48 hours hold exactly two and are not.
  const struct {
    seconds left;
    bool isNear;
  } cases[] = {{hours(47), true}, {hours(1), true}, {hours(48), false}, {hours(24 * 30), false}};
  for (const auto& [left, isNear] : cases) {
    SCOPED_TRACE(left.count());
    const auto data = ExpiringIn(left);
    EXPECT_EQ(Cell::IsLimitNear(data), isNear);
    // Only the opening words are compared, since the rest varies with the time left.
    EXPECT_TRUE(Cell::LimitText(data).starts_with("あと"));
  }
  // Data without an expiry date has no limit, which must not be mistaken for one already passed.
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
  // The present's own message is still set here, yet the text is empty: the reason row is required
  // before either message is used.
  data.reasonId = 9999;
  EXPECT_EQ(Cell::ReasonText(data), "") << "a present whose reason row is missing";
}

using PresentBox = GameTest;

// Rewards of the ranks that a receipt raised are no part of the list of what was received: the
// rank-up's own presentation shows them once the list closes.
TEST_F(PresentBox, RankUpRewardsWaitForTheirOwnPresentation) {
  Play("tap OnClickPresentBox\nwait text 5/100\nwait idle");
  // The rewards differ only in masterId and reasonId, and just one of them may appear in the first
  // list.
  Answer("present/receive", 0, R"({"reward": [
      {"type": 4, "masterId": 140002001, "number": 1, "reasonId": 2},
      {"type": 4, "masterId": 140002002, "number": 1, "reasonId": 18},
      {"type": 4, "masterId": 140002003, "number": 1, "reasonId": 36}]})");
  // The script waits for the list's text and for idle before it checks that the other names are
  // absent; checked earlier, they would be absent simply because nothing was drawn yet.
  Play(R"(tap OnClickReceiveAll
wait open rewardlistpopup
wait text 手作りチラシ
wait idle
wait gone-part ライブポスター
wait gone-part 記念メダル
tap OK
wait open artistrankupviewcontent
tap OnClickTouchMask
wait closed artistrankupviewcontent
wait text 総合武将ランク報酬
wait text 記念メダル
tap OK
wait idle
wait gone-part ライブポスター)");
}

}  // namespace
}  // namespace ostrel
