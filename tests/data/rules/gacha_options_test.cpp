// Which gachas the top page lists, in which order, with which options, and what each costs.
#include "data/rules/gacha_options.h"

#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_info.h"
#include "engine/json/json.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel::GachaUtil {
namespace {

// A window that keeps the gachas open while the tests run. Gacha 7 has dates of its own, already
// past.
constexpr char kOpen[] = R"("startAt":"2020-01-01 00:00:00","endAt":"2099-12-31 23:59:59")";

// The type also decides which detail table belongs to the gacha: a Step gacha with id 6 reads
// /gacha/step/6.
std::string Gacha(int id, int sortId, const char* type) {
  return fmt::format(R"({{"id":{},"sortId":{},"type":"{}",{}}})", id, sortId, type, kOpen);
}

class GachaOptionsTest : public EngineTest {
 protected:
  GachaOptionsTest() {
    LoadMasterTables({
        {"/gacha",
         "[" + Gacha(1, 5, "Common") + "," + Gacha(2, 5, "Common") + "," + Gacha(3, 1, "Ticket") +
             "," + Gacha(4, 9, "Common") + "," + Gacha(5, 1, "Tutorial") + "," +
             Gacha(6, 2, "Step") + "," +
             R"({"id":7,"type":"Common","startAt":"2020-01-01 00:00:00","endAt":"2020-02-01 00:00:00"}])"},
        {"/gacha/common/1", R"([{"id":11,"times":10,"price":3000,"priceUnit":300,"ticketId":9}])"},
        {"/gacha/common/2", R"([{"id":21,"times":1,"price":300}])"},
        {"/gacha/ticket/3", R"([{"id":31,"times":1,"ticketId":8}])"},
        {"/gacha/common/4", R"([{"id":41,"times":1,"price":150,"freeLimit":1}])"},
        {"/gacha/tutorial/5", R"([{"id":51,"times":10}])"},
        {"/gacha/step/6", R"([{"id":64,"step":4,"isLoop":0},{"id":61,"step":1},{"id":60,"step":0},
                              {"id":62,"step":2,"isLoop":0},{"id":63,"step":3}])"},
        {"/gacha/common/7", R"([{"id":71,"times":1}])"},
    });
    // A completed tutorial hides gacha 5 and lets the others be listed. A test for the time before
    // it overwrites this user.
    ServerData::userInfo->Update(
        FromJson<UserModel>(R"({"playerId":"me","tutorialCompletedAt":"2026-01-01 00:00:00"})"));
  }

  // The id joins gacha and detail, so draws of several steps of one gacha stay separate rows when
  // they are merged.
  static void Drawn(int gachaId, int detailId, int draws, int free = 0) {
    auto row = MakeRow(UserGachaCountModel{
        .gachaId = gachaId, .gachaDetailId = detailId, .drawCount = draws, .freeDrawCount = free});
    row->id = fmt::format("{}-{}", gachaId, detailId);
    ServerData::userGachaCount->Merge({row});
  }
  // Each ticket is a row of its own, so the number held is the number of rows, and each needs a
  // different id.
  static void Tickets(int ticketId, int number) {
    Rows<UserTicketModel> rows;
    for (int i = 0; i < number; ++i) {
      rows.push_back(MakeRow(UserTicketModel{.ticketId = ticketId}));
      rows.back()->id = fmt::format("t{}-{}", ticketId, i);
    }
    ServerData::userTicket->Merge(rows);
  }
  static std::vector<int> Listed() {
    std::vector<int> ids;
    // The ids go in ascending, so any other order in the result is the work of GetGachaDataList.
    for (const auto& data : GetGachaDataList({1, 2, 3, 4, 5, 6, 7, 99}))
      ids.push_back(data.dtoGacha->id);
    return ids;
  }
  static std::vector<int> StepOptions() {
    std::vector<int> ids;
    for (const auto& option : GachaData(6).dtoGachaDetailList) ids.push_back(option->id);
    return ids;
  }
};

TEST_F(GachaOptionsTest, FreeDrawsComeFirstThenSortIdThenId) {
  // Closed, unknown, tutorial and ticket gachas without tickets are left out.
  EXPECT_EQ(Listed(), (std::vector<int>{4, 6, 1, 2}));
  // The one free draw is now used, so gacha 4 falls back to its sortId 9 and comes last. The
  // ticket brings in gacha 3 with sortId 1. Gachas 1 and 2 share sortId 5 and go by id.
  Drawn(4, 41, 1, 1);
  Tickets(8, 1);
  EXPECT_EQ(Listed(), (std::vector<int>{3, 6, 1, 2, 4}));
}

TEST_F(GachaOptionsTest, BeforeTheTutorialOnlyTutorialGachasAreListed) {
  // Without tutorialCompletedAt the user counts as still in the tutorial, which turns the
  // selection round.
  ServerData::userInfo->Update(FromJson<UserModel>(R"({"playerId":"me"})"));
  EXPECT_EQ(Listed(), (std::vector<int>{5}));
}

TEST_F(GachaOptionsTest, AStepGachaShowsItsFirstUndrawnOrLoopingStep) {
  // Detail 60 has step 0 and is shown beside the current step whatever has been drawn. The table
  // starts with step 4, so the current step is found by its number, not by its place in the table.
  EXPECT_EQ(StepOptions(), (std::vector<int>{60, 61}));
  Drawn(6, 61, 1);
  Drawn(6, 62, 1);
  Drawn(6, 63, 1);
  // Steps 1 to 3 are drawn, which moves the option on to step 4.
  EXPECT_EQ(StepOptions(), (std::vector<int>{60, 64}));
  Drawn(6, 64, 1);
  EXPECT_EQ(StepOptions(), (std::vector<int>{60, 64}));  // The last step, drawn.
}

TEST_F(GachaOptionsTest, TicketsTakeTheirValueOffThePrice) {
  const auto gacha = MasterDataAccessor::gacha.Get(1);
  const auto option = GetDtoGachaDetail(1, 11);
  struct Case {
    int tickets;
    ConsumeData consume;
  };
  // A ticket is worth the priceUnit of 300, so 3 tickets leave 3000 - 900 = 2100. Ten cover the
  // whole price, so of 12 only 10 are used and the price stops at 0.
  for (const Case& c : {Case{0, {3000, 0}}, {3, {2100, 3}}, {12, {0, 10}}}) {
    // The store keeps its rows from one case to the next, so it is emptied to leave exactly the
    // number the case names.
    ServerData::userTicket->Replace({});
    Tickets(9, c.tickets);
    EXPECT_EQ(GetConsumeData(*gacha, *option), c.consume) << c.tickets;
  }
  // A ticket gacha always costs its tickets, and a free draw nothing.
  EXPECT_EQ(GetConsumeData(*MasterDataAccessor::gacha.Get(3), *GetDtoGachaDetail(3, 31)),
            (ConsumeData{0, 1}));
  // The freeLimit of 1 has no recorded draw against it, so the price of 150 isn't charged.
  EXPECT_TRUE(
      GetConsumeData(*MasterDataAccessor::gacha.Get(4), *GetDtoGachaDetail(4, 41)).IsFree());
}

}  // namespace
}  // namespace ostrel::GachaUtil
