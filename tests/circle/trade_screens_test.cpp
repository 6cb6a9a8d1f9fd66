// The trading space and the donations against the stand-in server: each refusal tells its message
// and changes nothing on screen, and what the player holds is read afresh after a gift.
#include <string>

#include <fmt/format.h>

#include "circle/facade/guild_scenes.h"
#include "circle/trade/guild_trade_page.h"
#include "circle/trade/guild_trade_select_item_popup.h"
#include "data/api/models/item_models.h"
#include "data/api/models/room_models.h"
#include "data/stores/room_stores.h"
#include "engine/scene/scene.h"
#include "server/api/call.h"
#include "server/rules/circle_trades.h"
#include "server/rules/game_day.h"
#include "service/user/local_save_player_info.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

constexpr char kJoinACircle[] = R"(wait page guild_top_content
wait idle
include tests/journeys/common/join_a_circle.steps
)";

class TradeScreens : public GameTest {
 protected:
  void JoinACircle() {
    GuildUtil::ChangeSceneGuild();
    Play(kJoinACircle);
  }
};

// Every trade action, refused with and without a body: the message shows, the success text does
// not, and the rows stay as they were.
TEST_F(TradeScreens, TradeRefusalsTellTheirMessageAndChangeNothing) {
  Play("player room-item 1001 2\nplayer room-item 1002 1\n");
  JoinACircle();
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
  Play("wait page guild_trade_content\nwait idle\n");

  // The limit of open trades keeps the choice open, with both items still chosen.
  Play(
      "tap 出品する\nwait open guildtradeselectitempopup\nwait idle\ntap OnClickCell[5]\n"
      "tap OnClickGiveItem\nwait idle\ntap OnClickCell[1]\ntap 確認へ\n"
      "wait open guildtradeexecconfirmpopup\n");
  Answer("guild/trade/exec_trade", 603021, R"({"user_room_item_trading":[]})");
  Play(
      "tap OnClickPositive\nwait text トレードの上限に達しています\n"
      "wait closed guildtradeexecconfirmpopup\nwait idle\nwait gone 出品しました\n"
      "wait open guildtradeselectitempopup\nwait text 星くまのぬいぐるみ\nwait text "
      "応援ペンライト\n"
      "tap 閉じる\nwait closed guildtradeselectitempopup\nwait gone あなたの出品\n");
  // A refused list of owned goods opens no choice; inside the choice, it lists nothing of that
  // type and keeps nothing, and a late answer stays with its own type.
  Play(
      "server fail guild/trade/list_item code 603000\ntap 出品する\n"
      "wait text 処理を完了できませんでした\nwait idle\n");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  Play(
      "tap 出品する\nwait open guildtradeselectitempopup\nwait idle\ntap OnClickGiveItem\n"
      "wait idle\nwait gone 出品できるアイテムがありません\n"
      "server fail guild/trade/list_item code 603000\ntap 家具\n"
      "wait text 処理を完了できませんでした\nwait text 出品できるアイテムがありません\n"
      "tap グッズ\nwait idle\nwait gone 出品できるアイテムがありません\n"
      "server fail guild/trade/list_item delay 3\ntap 家具\nwait frames 2\ntap グッズ\n"
      "wait seconds 4\nwait gone 出品できるアイテムがありません\ntap 家具\n"
      "wait text 出品できるアイテムがありません\ntap 閉じる\n"
      "wait closed guildtradeselectitempopup\n");
  // Each type is asked for once a choice, a refused one again.
  Play("expect requests 5 guild/trade/list_item\n");

  // The choice told the client of the goods; the rows learn of them with the next list.
  Play(
      "tap 申請中\nwait text 申請中のアイテムがありません\ntap 出品中\nwait text "
      "ななせさんの出品\n");

  const struct {
    const char* path;
    int code;
    const char* body;  // null for none
    const char* steps;
    const char* message;
    const char* success;
  } cases[] = {
      {"guild/trade/exec_offer", 603041, nullptr,
       "tap OnClickTrade[1]\nwait open guildtradeapplyconfirmpopup\n",
       "このトレードは取り下げられました", "申請しました"},
      {"guild/trade/exec_offer", 603041, R"({"guild_bbs_trade":[]})",
       "tap OnClickTrade[1]\nwait open guildtradeapplyconfirmpopup\n",
       "このトレードは取り下げられました", "申請しました"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} {}", row.path, row.body ? "with a body" : "without"));
    Play(row.steps);
    if (row.body) {
      Answer(row.path, row.code, row.body);
    } else {
      Play(fmt::format("server fail {} code {}\n", row.path, row.code));
    }
    Play(fmt::format("tap OnClickPositive\nwait text {}\nwait idle\nwait gone {}\n", row.message,
                     row.success));
    EXPECT_FALSE(AppliUiViewManager::instance->HasOpen());
    Play("wait text ななせさんの出品\n");
  }

  // A refused withdrawal keeps the application.
  Play(
      "tap OnClickTrade[1]\nwait open guildtradeapplyconfirmpopup\ntap OnClickPositive\n"
      "wait text 申請しました\nwait closed guildtradeapplyconfirmpopup\ntap 申請中\n"
      "wait text ななせさんの出品\nserver fail guild/trade/cancel_offer code 603041\n"
      "tap 取り消す\nwait open guildtradeapplycancelconfirmpopup\ntap OnClickPositive\n"
      "wait text このトレードは取り下げられました\nwait closed guildtradeapplycancelconfirmpopup\n"
      "wait idle\nwait gone トレードの申請を取り消しました\nwait text ななせさんの出品\n"
      "tap 出品中\nwait idle\n");

  // The player's own trade, and then an application to decide.
  Play(
      "tap 出品する\nwait open guildtradeselectitempopup\nwait idle\ntap OnClickCell[5]\n"
      "tap OnClickGiveItem\nwait idle\ntap OnClickCell[1]\ntap 確認へ\n"
      "wait open guildtradeexecconfirmpopup\ntap OnClickPositive\nwait text 出品しました\n"
      "wait closed guildtradeselectitempopup\nwait text あなたの出品\n");
  Answer("guild/trade/cancel_trade", 603000, R"({"guild_trade":[]})");
  Play(
      "tap 取り消す\nwait open guildtradeexeccancelconfirmpopup\ntap OnClickPositive\n"
      "wait text 処理を完了できませんでした\nwait idle\nwait gone 出品を取り消しました\n"
      "wait text あなたの出品\n");
  Play("skip 2 minutes\ntap 承認待ち\nwait text こはくさんの申し込み\n");
  Answer("guild/trade/decide_offer", 603041, R"({"reward":[]})");
  Play(
      "tap 承認する\nwait open guildtradeapproveconfirmpopup\ntap OnClickPositive\n"
      "wait text このトレードは取り下げられました\nwait closed guildtradeapproveconfirmpopup\n"
      "wait idle\n");
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen()) << "no success view";
  Play(
      "wait text こはくさんの申し込み\nserver fail guild/trade/decide_offer code 603000\n"
      "tap 拒否する\nwait open guildtraderejectionconfirmpopup\ntap OnClickPositive\n"
      "wait text 処理を完了できませんでした\nwait idle\nwait gone 申請を拒否しました\n"
      "wait text こはくさんの申し込み\n");
}

// A slot chosen while a type's goods are on their way asks for them no second time, and the grid
// that their answer draws is the one of the slot now chosen: the player holds no furniture yet.
// The indicator holds taps back meanwhile, so the slot is chosen from here.
TEST_F(TradeScreens, ATypeIsAskedForOnceWhileItsGoodsAreOnTheirWay) {
  JoinACircle();
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
  Play(
      "wait page guild_trade_content\nwait idle\ntap 出品する\n"
      "wait open guildtradeselectitempopup\nwait idle\n"
      "server fail guild/trade/list_item delay 2\ntap 家具\nwait frames 2\n");
  const auto popup = Scene::Find<GuildTradeSelectItemPopup>();
  ASSERT_TRUE(popup);
  popup->OnClickGiveItem();
  Play(
      "wait seconds 3\nwait text 出品できるアイテムがありません\n"
      "expect requests 2 guild/trade/list_item\n");
  EXPECT_TRUE(popup->Records().empty());
}

// The give slot lists what the player holds and covers what cannot be given: every copy placed in
// a room, or none left beside those on exhibit. The wanted slot lists every item of the type, and a
// member filter that keeps nobody lists nothing.
TEST_F(TradeScreens, TheGiveSlotListsWhatIsHeldAndCoversWhatIsNotFree) {
  JoinACircle();
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
  Play(
      "wait page guild_trade_content\nwait idle\ntap 出品する\n"
      "wait open guildtradeselectitempopup\nwait idle\n");
  const auto popup = Scene::Find<GuildTradeSelectItemPopup>();
  ASSERT_TRUE(popup);
  ServerData::userRoomPage->Merge({MakeRow(
      UserRoomPageModel{.pageIndex = 1,
                        .formations = R"({"roomItems":[{"posX":0,"posY":0,"roomItemId":1001},)"
                                      R"({"posX":2,"posY":0,"roomItemId":1002}]})",
                        .playerId = LocalSavePlayerInfo::Instance().playerId})});
  const auto held = [](int itemId, int number) {
    return MakeRow(UserRoomItemModel{.typeId = 1, .itemId = itemId, .number = number});
  };
  const auto onExhibit = [](int itemId, int number) {
    return MakeRow(UserRoomItemTradingModel{.typeId = 1, .itemId = itemId, .number = number});
  };
  // 1001 held once and placed; 1002 held twice and placed once; 1003 held once with another on
  // exhibit; 1004 held no more; 1005 held no more with one on exhibit; 1006 never held.
  popup->Initialize(1, {held(1001, 1), held(1002, 2), held(1003, 1), held(1004, 0), held(1005, 0)},
                    {onExhibit(1003, 1), onExhibit(1005, 1)}, nullptr);
  Play("wait idle\n");

  struct Shown {
    int itemId;
    bool isSetting;
    bool isTrading;
    bool operator==(const Shown&) const = default;
  };
  const auto shown = [&] {
    std::vector<Shown> rows;
    for (const auto& record : popup->Records()) {
      rows.push_back({record.roomItem->id, record.isSetting, record.isTrading});
    }
    return rows;
  };
  using Expected = std::vector<Shown>;
  EXPECT_EQ(shown(), (Expected{{1001, false, false},
                               {1002, false, false},
                               {1003, false, false},
                               {1004, false, false},
                               {1005, false, false},
                               {1006, false, false}}))
      << "the wanted slot";
  popup->OnClickGiveItem();
  Play("wait idle\n");
  EXPECT_EQ(
      shown(),
      (Expected{
          {1001, true, false}, {1002, false, false}, {1003, false, false}, {1005, false, true}}));

  // A covered cell refuses; a free one is chosen.
  Play("tap OnClickCell[1]\nwait text このアイテムは出品できません\nwait idle\n");
  EXPECT_EQ(popup->GetSelectItemId(), 0);
  Play("tap OnClickCell[2]\nwait text 推しうちわ\n");
  EXPECT_EQ(popup->GetSelectItemId(), 1002);

  Play(
      "tap OnclickFilter\nwait open filterpopup\ntap 全解除\ntap 決定\nwait closed filterpopup\n"
      "wait text 出品できるアイテムがありません\n");
  EXPECT_TRUE(shown().empty());
}

// A refused request and a refused gift, also with a body, show no success and open no reward.
TEST_F(TradeScreens, DonationRefusalsTellTheirMessageAndChangeNothing) {
  JoinACircle();
  GuildUtil::ChangeSceneToDonation(false);
  Play("wait page guild_donation_content\nwait idle\nwait text 10/10\n");
  Answer("guild/donation/exec_offer", 603031,
         R"({"remain_offer_count":0,"guild_donation_offer":[],"guild":[],"is_rank_up":true})");
  Play(
      "tap OnClickDonation[1]\nwait open guilddonationexecoffercomfirmpopup\ntap OnClickPositive\n"
      "wait text 寄付の上限に達しています\nwait closed guilddonationexecoffercomfirmpopup\n"
      "wait idle\nwait text 10/10\n");
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen()) << "no rank-up";

  Answer("guild/donation/exec_donation", 603000, R"({"release_at":"2099-01-01 00:00:00"})");
  Play(
      "tap リクエストする\nwait open guilddonationselectitempopup\nwait idle\ntap 確認へ\n"
      "wait open guilddonationexeccomfirmpopup\ntap OnClickPositive\n"
      "wait text 処理を完了できませんでした\nwait closed guilddonationexeccomfirmpopup\nwait idle\n"
      "wait gone アイテムをリクエストしました\nwait open guilddonationselectitempopup\n"
      "tap 閉じる\nwait closed guilddonationselectitempopup\nwait gone あなたのリクエスト\n"
      "tap リクエストする\nwait open guilddonationselectitempopup\n");
}

// After a gift of the last copy, another request for the same item can no longer be given to.
TEST_F(TradeScreens, AGiftRenewsWhatThePlayerCanGive) {
  JoinACircle();
  Server().Transact([](server::Call& call) {
    // The player holds one note, which the client does not know yet; a second member asks too.
    server::Player* me = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
    ASSERT_NE(me, nullptr);
    me->TableOf<UserItemModel>().Obtain(&UserItemModel::itemId, 140003012).number = 1;
  });
  Play("tap OnClickDonation\nwait page guild_donation_content\nwait idle\n");
  Server().Transact([](server::Call& call) {
    const auto donations = call.World().TableOf<GuildDonationModel>().All();
    ASSERT_FALSE(donations.empty());
    const GuildDonationModel first = *donations.front();
    ASSERT_EQ(first.itemId, 140003012);
    auto& again = call.World().TableOf<GuildDonationModel>().Add();
    again.guildId = first.guildId;
    again.requestPlayerId = first.requestPlayerId;
    again.itemId = first.itemId;
    again.status = first.status;
    again.requestAt = first.requestAt;
    again.limitAt = first.limitAt;
  });
  Play(
      "tap OnClickDonation[1]\n"
      "wait open guilddonationexecoffercomfirmpopup\ntap OnClickPositive\n"
      "wait open guilddonationrewardpopup\ntap 閉じる\nwait closed guilddonationrewardpopup\n"
      "wait text 9/10\nwait idle\ntap OnClickDonation[1]\nwait text "
      "対象のアイテムを所持していません\n"
      "wait idle\n");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
}

// With no gifts left today every other member's request is covered and says why; the wait after a
// request of the player's own holds the next one back until it ends.
TEST_F(TradeScreens, TheDailyGiftsAndTheRequestWaitGateTheButtons) {
  JoinACircle();
  Server().Transact([](server::Call& call) {
    server::Player* me = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
    ASSERT_NE(me, nullptr);
    auto& standing = me->TableOf<server::DonationStanding>().Single();
    standing.giftDay = server::GameDay(call.Now());
    standing.giftCount = 10;
  });
  GuildUtil::ChangeSceneToDonation(false);
  Play(
      "wait page guild_donation_content\nwait idle\nwait text 0/10\ntap OnClickDonation[1]\n"
      "wait text 本日の寄付上限に到達したため、寄付ができません\nwait idle\n");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  Play(
      "tap リクエストする\nwait open guilddonationselectitempopup\nwait idle\ntap 確認へ\n"
      "wait open guilddonationexeccomfirmpopup\ntap OnClickPositive\n"
      "wait closed guilddonationselectitempopup\nwait text あなたのリクエスト\ntap リクエストする\n"
      "wait open guildcommonlimitpopup\ntap 閉じる\nwait closed guildcommonlimitpopup\n"
      "skip 61 minutes\ntap リクエストする\nwait open guilddonationselectitempopup\n");
}

// The trades on exhibit under each switch and filter: YOUR keeps the player's own, a trade with an
// offer is not shown, and a filter keeps a trade only when the type and the member of the item that
// it gives were both chosen; an item that the table lacks is then dropped too.
TEST_F(TradeScreens, TheSwitchAndTheFilterChooseTheRowsOnExhibit) {
  JoinACircle();
  const std::string me = LocalSavePlayerInfo::Instance().playerId;
  const auto trade = [](const char* id, const std::string& owner, int give) {
    return fmt::format(
        R"({{"id":"{}","giveItemId":{},"receiveItemId":1002,"status":1,"requestPlayerId":"{}",)"
        R"("limitAt":"2027-02-01 00:00:00"}})",
        id, give, owner);
  };
  // 1004 is a good of member 101, 1001 a good of nobody's, 2001 furniture of nobody's.
  Answer("guild/trade/list", 0,
         fmt::format(R"({{"guild_trade":[{},{},{},{},{}],"guild_trade_offer":[)"
                     R"({{"id":"o1","guildTradeId":"offered","offerPlayerId":"{}"}}]}})",
                     trade("mine", me, 1004), trade("theirs", "x", 1004),
                     trade("furniture", "x", 2001), trade("offered", "x", 1001),
                     trade("unknown", "x", 9999), me));
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
  Play("wait page guild_trade_content\nwait idle\n");
  const auto page = Scene::Find<GuildTradePrefabsSceneController>();
  ASSERT_TRUE(page);

  using Ids = std::vector<std::string>;
  const auto filter = [](std::vector<int> types, std::vector<int> members, bool isFiltered) {
    FilterInfo info{.isFiltered = isFiltered};
    if (!types.empty()) info.selectedItemMap[FilterCategory::ROOM_ITEM_TYPE] = std::move(types);
    if (!members.empty()) info.selectedItemMap[FilterCategory::MAIN_MEMBER] = std::move(members);
    return info;
  };
  const struct {
    const char* name;
    bool isYour;
    FilterInfo filter;
    Ids shown;
  } cases[] = {
      {"all, no filter", false, filter({}, {}, false), {"mine", "theirs", "furniture", "unknown"}},
      {"goods", false, filter({1}, {}, true), {"mine", "theirs"}},
      {"furniture, which no member's is", false, filter({2}, {}, true), {}},
      {"member 101, any type", false, filter({}, {101}, true), {"mine", "theirs"}},
      {"another member", false, filter({}, {102}, true), {}},
      {"choices not marked filtered",
       false,
       filter({2}, {102}, false),
       {"mine", "theirs", "furniture", "unknown"}},
      {"yours", true, filter({}, {}, false), {"mine"}},
      {"yours, goods", true, filter({1}, {}, true), {"mine"}},
      {"yours, furniture", true, filter({2}, {}, true), {}},
  };
  bool isYour = false;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    if (row.isYour != isYour) {
      page->OnClickSwitching();
      isYour = row.isYour;
    }
    page->SetFilterInfo(row.filter);
    EXPECT_EQ(page->RowTradeIds(), row.shown);
    Play(
        fmt::format("wait {} 出品中のアイテムがありません\n", row.shown.empty() ? "text" : "gone"));
  }
  Play("expect requests 1 guild/trade/list\n");
}

// A tab's list that the server refuses tells its message and leaves the page on the tab whose rows
// it shows: the trades on exhibit do not pass for applications.
TEST_F(TradeScreens, ATabShowsOnlyTheListThatItsOwnRequestBrought) {
  JoinACircle();
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
  Play("wait page guild_trade_content\nwait idle\nwait text ななせさんの出品\n");
  const auto page = Scene::Find<GuildTradePrefabsSceneController>();
  ASSERT_TRUE(page);
  const auto shown = page->RowTradeIds();
  ASSERT_FALSE(shown.empty());

  using Tab = GuildTradeTabType;
  for (const auto tab : {Tab::APPLY, Tab::APPROVAL_PENDING}) {
    SCOPED_TRACE(static_cast<int>(tab));
    Play("server fail guild/trade/list_own code 603000\n");
    page->OnClickTab(static_cast<int>(tab));
    Play("wait text 処理を完了できませんでした\nwait idle\n");
    EXPECT_EQ(page->CurrentTab(), Tab::REQUEST);
    EXPECT_EQ(page->RowTradeIds(), shown);
  }

  // Opened on a tab whose list is refused, the page shows the trades on exhibit it came with.
  GuildUtil::ChangeSceneToHome(false);
  Play("wait page guild_home_content\nwait idle\nserver fail guild/trade/list_own code 603000\n");
  GuildUtil::ChangeSceneToTrade(Tab::APPROVAL_PENDING, false);
  Play(
      "wait page guild_trade_content\nwait text 処理を完了できませんでした\nwait idle\n"
      "wait text ななせさんの出品\n");
  const auto opened = Scene::Find<GuildTradePrefabsSceneController>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->CurrentTab(), Tab::REQUEST);
  EXPECT_EQ(opened->RowTradeIds(), shown);
  Play("expect requests 3 guild/trade/list_own\n");
}

}  // namespace
}  // namespace ostrel
