/*
 * Sends real HTTP requests to a listener inside the test process and checks what their answers do
 * to the stores. A test hands the fixture a JSON text, and Send posts one request and waits until
 * its answer has been unwrapped and dealt with, so the ServerData and TempData statics can be read
 * right after it. The listener also records the path and decoded body of what arrives, for the
 * tests about the sending side. Answer and record are shared with the serving side under one
 * mutex, and ServerData is static, so the fixture resets it before each test.
 */
#include <memory>
#include <mutex>
#include <vector>

#include "data/api/challenge_banners.h"
#include "data/api/requests/account_requests.h"
#include "data/api/requests/card_requests.h"
#include "data/api/requests/gacha_requests.h"
#include "data/api/requests/guild_requests.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/api/requests/home_requests.h"
#include "data/api/requests/quest_requests.h"
#include "data/api/requests/room_requests.h"
#include "data/api/requests/shop_requests.h"
#include "data/api/requests/story_requests.h"
#include "data/saves/local_save_document.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/guild_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/room_stores.h"
#include "data/stores/shop_stores.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "engine/core/message_broker.h"
#include "server/http/listener.h"
#include "service/api/http_manager.h"
#include "service/api/wire_envelope.h"
#include "service/core/encoding.h"
#include "service/core/server_data_error.h"
#include "service/core/vyn_service_error_delegate.h"
#include "service/user/local_save_version_info.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// Requests go to a server that answers with whatever the test has laid out. There is no device id,
// so their bodies travel unencrypted inside the envelope.
class RequestsTest : public EngineTest {
 protected:
  // The listener has to run before Init, because the base address is built from the port it
  // reports.
  RequestsTest() {
    ServerData::Reset();
    _listener.Start([this](const server::HttpRequest& request) { return Serve(request); });
    HttpManager::instance().Init(fmt::format("http://127.0.0.1:{}", _listener.Port()), "");
  }

  // The answer stays in place until the next call, so requests posted in a row without Send get
  // the same text. Without a value the reply has no `d` at all, which is not the same as the JSON
  // text "null".
  void AnswerWith(std::optional<std::string> json) {
    const std::lock_guard lock(_mutex);
    _answer = std::move(json);
  }

  // The answer is laid out before the post because Serve reads it when the request arrives. An
  // exception thrown while the answer is handled comes out of Await, which lets tests wrap a whole
  // Send in EXPECT_THROW.
  template <class Request>
  auto Send(std::optional<std::string> answer, typename Request::Body body = {}) {
    AnswerWith(std::move(answer));
    return Await(PostRequest<Request>(std::move(body)));
  }

  // The path and the body of each request since the last call.
  std::vector<std::string> TakeSent() {
    const std::lock_guard lock(_mutex);
    // Leaves the list empty, so the next call returns only newer requests.
    return std::exchange(_sent, {});
  }

 private:
  // Undoes the wrapping of a request in two steps: the envelope is opened, then its `d` is decoded
  // from Base64 to the JSON body. What is recorded is the path, a space and that body. The reply
  // is wrapped the same way in reverse.
  server::Delivery Serve(const server::HttpRequest& request) {
    const std::lock_guard lock(_mutex);
    const auto envelope = FromJson<EncryptPostData>(WireEnvelope::Open(request.body));
    _sent.push_back(fmt::format("{} {}", request.path, AsText(FromBase64(envelope.d))));
    // The server time travels beside the payload and not in the test's JSON, yet it reaches the
    // caller as the `t` of the answer.
    EncryptBaseResponseData reply{.c = {.t = "2030-01-02 03:04:05"}};
    if (_answer) reply.d = ToBase64(AsBytes(*_answer));
    return {{.body = WireEnvelope::Seal(ToJson(reply))}};
  }

  FreshInstall _install;
  std::mutex _mutex;
  std::optional<std::string> _answer;
  std::vector<std::string> _sent;
  // Declared last and so destroyed first, before the mutex, the answer and the list that its
  // handler uses.
  server::Listener _listener{server::ListenerPlace{}};
};

// The expected order is that of the merge, not of the subscriptions or of the keys in the JSON.
// Channels such as "member" and "card" are heard although the answer has no rows for them, while
// "daily" stays silent. The deck, which is the request's own key, comes last.
TEST_F(RequestsTest, CommonKeysAreMergedBeforeTheRequestsOwn) {
  std::vector<std::string> heard;
  // The channels outlive the test; the subscriptions end with it.
  const Object listener;
  const auto listen = [&](auto& channel, const char* name) {
    // The name is captured by value because the parameter is gone by the time the channel calls
    // back.
    channel.Subscribe(listener, [&heard, name] { heard.push_back(name); });
  };
  listen(ServerObverver::UserDeck::UpdateSubject, "deck");
  listen(ServerObverver::UserChallengeAchieveDaily::UpdateSubject, "daily");
  listen(ServerObverver::UserTalkRoom::UpdateSubject, "talk room");
  listen(ServerObverver::UserRoomItem::UpdateSubject, "room item");
  listen(ServerObverver::UserSelectticket::UpdateSubject, "select ticket");
  listen(ServerObverver::UserRecovery::UpdateSubject, "recovery");
  listen(ServerObverver::UserItem::UpdateSubject, "item");
  listen(ServerObverver::UserCard::UpdateSubject, "card");
  listen(ServerObverver::UserMember::UpdateSubject, "member");
  listen(ServerObverver::UserCurrency::Currency.Changed(), "currency");
  listen(ServerData::userInfo->userInfoObservable, "user");

  const auto answer =
      Send<DeckUpdateRequest>(R"({"user":{"playerId":"me"},"user_currency":[{"paid":1,"free":2}],
      "user_deck":[{"id":"d","deckNo":2,"name":"A"}],"reward":[{"reasonId":18}]})");
  EXPECT_THAT(heard, ElementsAre("user", "currency", "member", "card", "item", "recovery",
                                 "select ticket", "room item", "talk room", "deck"));
  EXPECT_EQ(ServerData::userDeck->GetByDeckNo(2), answer->user_deck.at(0));
  // One paid and two free add up to 3.
  EXPECT_EQ(ServerData::userCurrency->GetTotalCurrency(), 3);
  EXPECT_TRUE(TempData::memberRankUpReward.IsExistData());
  EXPECT_EQ(SplitDate(answer->t).year, 2030);
}

TEST_F(RequestsTest, SomeAnswersMergeNothing) {
  // The stored player is "me", so the first answer below, asked for under another player id, is
  // dropped although it decodes well.
  ServerData::userInfo->Update({.playerId = "me"});
  const std::string answer = R"({"user_item":[{"id":"i"}],"user_deck":[{"id":"d"}]})";
  Send<DeckUpdateRequest>(answer, {{.playerId = "somebody else"}});
  Send<LogBgmDownloadRequest>(answer);
  Send<ResourceVersionRequest>(answer);
  EXPECT_EQ(Send<CardLevelUpRequest>(std::nullopt), nullptr);
  // A body that does not decode is no answer: it fails as a lost connection does, and merges
  // nothing.
  const auto errors = std::make_shared<std::vector<ApiErrorObject>>();
  VynServiceErrorDelegate::SetApiErrorDelegate([errors](const ApiErrorObject& error) {
    errors->push_back(error);
    // With the error ignored the request ends, and the caller gets null in place of an answer.
    error.answer(VynEnum::HttpErrorOperationType::IGNORE_ERROR);
  });
  // The card's id is a number where a text belongs. The item before it is well formed but is not
  // merged either, so an answer is decoded as a whole before any store is touched.
  EXPECT_EQ(Send<CardLevelUpRequest>(R"({"user_item":[{"id":"i"}],"user_card":[{"id":1}]})"),
            nullptr);
  // The delegate is static and would otherwise go on collecting errors in later tests.
  VynServiceErrorDelegate::SetApiErrorDelegate({});
  // Only the undecodable body counts here, since the request without a payload was sent before the
  // delegate was set.
  ASSERT_EQ(errors->size(), 1);
  EXPECT_TRUE(errors->at(0).isNetworkError);
  EXPECT_TRUE(ServerData::userItem->All().empty());
  EXPECT_TRUE(ServerData::userDeck->All().empty());
}

TEST_F(RequestsTest, EachEndpointMergesOrReplaces) {
  // Lays the ground for two later checks: the quest status must outlast the event quest's empty
  // answer and go with the retirement, and the card "old" must be gone after the user info.
  Send<QuestMainSuccessRequest>(R"({"user_quest_status":[{"id":"q"}],"user_card":[{"id":"old"}]})");
  Send<EventBasicQuestSuccessRequest>("{}");
  EXPECT_NE(ServerData::userQuestStatus->GetData(), nullptr);
  // The text "null" is a payload that decodes to an empty answer, so the endpoint still does its
  // work and clears the status.
  Send<QuestMainRetireRequest>("null");
  EXPECT_EQ(ServerData::userQuestStatus->GetData(), nullptr);

  // User info replaces the cards instead of adding to them, which leaves "new" alone in the store.
  Send<UserInfoRequest>(
      R"({"user_card":[{"id":"new"}],"user_ad_movie":[{"id":"a","adMovieId":1,"count":2}]})");
  EXPECT_THAT(IdsOf(ServerData::userCard->All()), ElementsAre("new"));

  Send<HomeCheckRequest>(R"({"user_login_bonus":[{"id":"b"}]})");
  // An empty answer to the home check empties the login bonuses but leaves the ad counts from the
  // user info, so replacing is decided store by store.
  Send<HomeCheckRequest>("{}");
  EXPECT_TRUE(ServerData::userLoginBonus->All().empty());
  EXPECT_EQ(ServerData::userAdMovie->GetCount(1), 2);

  Send<GuildTradeItemListRequest>(R"({"user_room_item_trading":[{"id":"t"}]})");
  // Executing a trade leaves the listed items alone, whereas listing them again replaces them,
  // here with nothing.
  Send<GuildTradeExecRequest>("{}");
  EXPECT_FALSE(ServerData::userRoomItemTrading->All().empty());
  Send<GuildTradeListAllRequest>("{}");
  EXPECT_TRUE(ServerData::userRoomItemTrading->All().empty());

  Send<GuildApplyRequest>(R"({"user_guild_registration":[{"id":"r"}]})");
  EXPECT_EQ(ServerData::userGuild->UserGuildRegistration()->id, "r");
  // Creating a guild drops the pending registration even if the answer does not mention it.
  Send<GuildCreateRequest>("{}");
  EXPECT_EQ(ServerData::userGuild->UserGuildRegistration(), nullptr);

  Send<ShopProductInfoRequest>(
      R"({"birthday":[{"birthdayId":3}],"user_shop_product_counter":[{"shopProductId":1}]})");
  Send<ShopProductFreeRequest>("{}");
  Send<BirthdayGetRequest>("{}");
  // After the two empty answers the product counter is gone, while the birthday taken from the
  // first answer is kept.
  EXPECT_EQ(ServerData::userCurrency->GetProductCounter(1), nullptr);
  EXPECT_EQ(ServerData::userCurrency->purchaseBirthdayMasterId, 3);
}

// The player id is empty in these bodies because no user has been stored. Key names are compared
// letter for letter, so the capitals of `RegistrationId` and `Approval` are part of what is
// checked.
TEST_F(RequestsTest, BodiesAndPathsAreWhatTheServerExpects) {
  Send<GuildApplyDecideRequest>("{}", {.RegistrationId = "r", .Approval = true});
  Send<EventBasicQuestStartRequest>("{}");
  // A failed event quest goes to the path of the main quest and differs by its `eventId`. The log
  // is sent with empty fields even when the caller gives none.
  Send<EventBasicQuestFailureRequest>("{}", {.eventId = 5});
  // Posts without Send, so it is answered with the "{}" left from the request before.
  Await(RoomVisitLikeRequest::CreateRoomVisitRequest("p", RoomVisitRoute::History)->Post());
  EXPECT_THAT(
      TakeSent(),
      ElementsAre(
          R"(/guild/house/decide_registration {"playerId":"","RegistrationId":"r","Approval":true})",
          testing::StartsWith("/event/basic/quest/start {"),
          testing::AllOf(testing::StartsWith("/quest/main/failure {"),
                         testing::HasSubstr(R"("logInfo":{"id":"",)"),
                         testing::EndsWith(R"("eventId":5})")),
          R"(/room/visit/like {"playerId":"","targetPlayerId":"p","page":"history"})"));
}

TEST_F(RequestsTest, ADrawSpendsItsTickets) {
  int notices = 0;
  ServerObverver::UserTicket::ObserveUserTicket.Subscribe(Owner::Forever(), [&] { ++notices; });
  Send<GachaDrawRequest>(R"({"user_ticket":[{"id":"a"},{"id":"b"}]})");
  // The commit names the spent tickets by id: "a" is removed and "b" stays. Both requests together
  // raise a single ticket notice.
  Send<GachaRetryCommitRequest>(R"({"deleted_user_ticket_ids":["a"],
      "user_gacha_count":[{"id":"g","gachaId":1,"gachaDetailId":2,"drawCount":3}]})");
  EXPECT_THAT(IdsOf(ServerData::userTicket->All()), ElementsAre("b"));
  // The count is looked up by gacha and detail together, here 1 and 2.
  EXPECT_EQ(ServerData::userGachaCount->GetDrawCount(1, 2), 3);
  EXPECT_EQ(notices, 1);
}

// The same answer is sent twice to show how repeats are treated. The personal entry is appended
// each time, as member id, hyphen and personal id joined by "|", while the music id is noted once.
// The released music goes to TempData and not into its ServerData store.
TEST_F(RequestsTest, ReadingAStoryNotesWhatItReleased) {
  const std::string answer = R"({"user_music_released":[{"id":"m","musicId":1001}],
      "user_member_personal":[{"memberId":101,"personalId":2}]})";
  Send<StoryMainReadRequest>(answer);
  Send<StoryMainReadRequest>(answer);
  LocalSaveDocument::Load();
  EXPECT_EQ(LocalSaveDocument::Instance().memberPersonal, "101-2|101-2");
  EXPECT_THAT(TempData::musicReleased.Get(), ElementsAre(1001));
  EXPECT_TRUE(ServerData::userMusicReleased->All().empty());
}

TEST_F(RequestsTest, NewVersionsAreSavedAndThenAnnounced) {
  std::vector<std::string> heard;
  // The handler reads the saved version while the event is being raised, so hearing "m1" proves
  // that saving came first. The answer without `client_version` raises no event, which is why
  // there is one entry and not two.
  MessageBroker::Receive<ResourceVersionRequest::ResourceGetEndEvent>().Subscribe(
      Owner::Forever(),
      [&] { heard.push_back(LocalSaveVersionInfo::GetVersionInfo().masterDataVersion); });
  Send<ResourceVersionRequest>("{}");
  Send<ResourceVersionRequest>(
      R"({"client_version":[{"masterVersion":"m1","resourceVersion":"r1"}]})");
  EXPECT_THAT(heard, ElementsAre("m1"));
}

// A version becomes a folder of the addresses of the downloads, so one that is no name is refused
// and the versions kept stay as they were.
TEST_F(RequestsTest, AVersionThatIsNoNameIsRefused) {
  Send<ResourceVersionRequest>(
      R"({"client_version":[{"masterVersion":"m1","resourceVersion":"r1"}]})");
  // The cases cover path separators, the parent folder, the empty text and characters outside the
  // accepted set.
  for (const char* version : {"../../PWNED2", "..", "", "a/b", "m1~x", "m 1"}) {
    SCOPED_TRACE(version);
    // Each bad version is paired with a good one for the other field, "r2" here and "m2" below. If
    // one half were saved before the other was checked, the two expectations after the loop would
    // see it. The doubled braces are fmt's escape for single ones.
    const std::string master = fmt::format(
        R"({{"client_version":[{{"masterVersion":"{}","resourceVersion":"r2"}}]}})", version);
    EXPECT_THROW(Send<ResourceVersionRequest>(master), ServerDataError);
    const std::string resource = fmt::format(
        R"({{"client_version":[{{"masterVersion":"m2","resourceVersion":"{}"}}]}})", version);
    EXPECT_THROW(Send<ResourceVersionRequest>(resource), ServerDataError);
  }
  EXPECT_EQ(LocalSaveVersionInfo::GetVersionInfo().masterDataVersion, "m1");
  EXPECT_EQ(LocalSaveVersionInfo::GetVersionInfo().resourceVersion, "r1");
  // Digits, letters, dots, hyphens and underscores are accepted, so the refusal is not too strict.
  Send<ResourceVersionRequest>(
      R"({"client_version":[{"masterVersion":"2027.01-a_b","resourceVersion":"r2"}]})");
  EXPECT_EQ(LocalSaveVersionInfo::GetVersionInfo().masterDataVersion, "2027.01-a_b");
}

TEST_F(RequestsTest, ConfirmationMarksChangeOnlyThroughTheServer) {
  const auto marks = ServerData::userConfirm.Get();
  // This answer serves the whole test: whatever is sent, the marks end up as 3 and 5 again. Each
  // later call therefore starts from "3|5".
  AnswerWith(R"({"user_confirm":[{"id":"c","type":"voice","data":"3|5"}]})");
  // There is nothing to clear yet, so nothing is sent, and the list of updates below starts with
  // the first AddIds.
  Await(marks->ClearData("voice"));
  const Task<> adding = marks->AddIds("voice", {3, 5});
  // The ids are not marked in advance; they appear once the server's answer has been merged.
  EXPECT_FALSE(marks->IsContainsId("voice", 3));
  Await(adding);
  EXPECT_THAT(marks->GetIds("voice"), ElementsAre(3, 5));

  // From "3|5", adding 3 sends "3|5|3" without removing the repeat, clearing "3" sends "5",
  // removing 5 sends "3", and clearing without ids sends the empty text.
  Await(marks->AddIds("voice", {3}));
  Await(marks->ClearData("voice", {"3"}));
  Await(marks->RemoveIds("voice", {5}));
  Await(marks->ClearData("voice"));
  const auto update = [](std::string_view data) {
    return fmt::format(R"(/confirm/update {{"playerId":"","type":"voice","data":"{}"}})", data);
  };
  EXPECT_THAT(TakeSent(),
              ElementsAre(update("3|5"), update("3|5|3"), update("5"), update("3"), update("")));
}

TEST_F(RequestsTest, ClearedMissionsRaiseOneBannerPerKind) {
  // Daily missions 1 and 2 need a value of 1 and mission 3 needs 9. The beginner mission needs 3,
  // which also replaces `[:value]` in the description.
  LoadMasterTables({
      {"/challenge/content",
       R"([{"id":0,"description":"ライブを[:value]回","conditionConvertType":"NONE"}])"},
      {"/challenge/daily", R"([{"id":1},{"id":2},{"id":3}])"},
      {"/challenge/daily/detail",
       R"([{"challengeDailyId":1,"step":1,"value":1},{"challengeDailyId":2,"step":1,"value":1},
                                      {"challengeDailyId":3,"step":1,"value":9}])"},
      {"/challenge/beginner", R"([{"id":1,"groupId":1}])"},
      {"/challenge/beginner/detail", R"([{"challengeBeginnerId":1,"step":1,"value":3}])"},
  });
  // Daily 1 and 2 are cleared, 3 has reached 1 of 9, and 99 has no master row and is passed over.
  const auto answer = Send<DeckUpdateRequest>(R"({
      "user_challenge_achieve_daily":[{"id":"a","challengeDailyId":1,"value":1},{"id":"b","challengeDailyId":2,"value":1},
                                      {"id":"c","challengeDailyId":3,"value":1},{"id":"d","challengeDailyId":99}],
      "user_challenge_achieve_beginner":[{"id":"e","challengeBeginnerId":1,"value":3}]})");
  using ChallengeDataUtil::ChallengeType;
  // A single cleared mission is shown by its description, several of one kind by their number.
  // Beginner comes before daily although the answer lists daily first.
  EXPECT_THAT(MakeChallengeBanners(*answer, "deck/update"),
              ElementsAre(ChallengeBanner{ChallengeType::BEGINNER, "ライブを3回"},
                          ChallengeBanner{ChallengeType::DAILY, "2個のミッション"}));
  // The path decides as well: the same answer raises no banner under "user/info".
  EXPECT_TRUE(MakeChallengeBanners(*answer, "user/info").empty());

  const auto panels = ServerData::userChallengeBeginnerComplete.Get();
  EXPECT_FALSE(panels->CanGroupCompleteNow(1));
  // The store shares its rows with the answer, so changing the row here changes what the panels
  // see. The group can be completed once its mission's step has been received, and no longer once
  // a completion row exists for it.
  answer->user_challenge_achieve_beginner[0]->receivedStep = 1;
  EXPECT_TRUE(panels->CanGroupCompleteNow(1));
  panels->Merge(JsonRows{R"([{"id":"g","groupId":1}])"});
  EXPECT_FALSE(panels->CanGroupCompleteNow(1));
}

}  // namespace
}  // namespace ostrel
