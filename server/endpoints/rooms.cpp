// The rooms: every player's pages and what stands on them, the goods that they own, and the likes
// that players give each other's rooms, a few a day.
//
// A room has its pages 1 to N from the start, and the first of them is public. A page can be made
// public but never private again. Each player may like each other player's room once a day.
#include "data/common/appli_enum/rooms.h"

#include <algorithm>
#include <chrono>

#include "data/api/endpoints/room_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/constant_tables.h"
#include "server/api/route.h"
#include "server/rules/game_day.h"
#include "server/rules/rewards.h"
#include "server/rules/sample_players.h"
#include "server/rules/written_texts.h"

namespace ostrel::server {
namespace {

using Status = AppliEnum::RoomPageStatus;

// EnsureRoom makes pages 1 to this number, and only for a player who has none. Raising it
// therefore adds nothing to rooms that exist already.
constexpr int kPageCount = 3;
// Counted by game day: with 5, the fifth like of a day is taken and the sixth refused.
constexpr int kDailyLikes = 5;
constexpr int kRankedRooms = 10;
constexpr int kNameLength = 15;
// Compared with the text's size(), so it bounds bytes and not characters: 16 * 1024 is 16384.
constexpr std::size_t kFormationLength = 16 * 1024;
// What a like brings the one who gives it.
constexpr int kRoomCoinId = 140001002;
// With five likes a day, a player can earn at most 5 * 10 = 50 of them in this way.
constexpr int kRoomCoinsPerLike = 10;

// The screens handle these themselves.
constexpr int kAlreadyLiked = 600301;
constexpr int kNoLikesLeft = 600302;

// One like, kept by the world: the owner of the room and the player who liked it.
struct RoomLikeRecord : BaseModel {
  // The id of the player whose room was liked.
  std::string owner;
  std::string liker;
  // The number that GameDay gives for the moment of the like. It is compared with today's number,
  // so old likes stop counting by themselves and nothing has to be reset.
  int day = 0;
  OSTREL_DERIVED_FIELDS(RoomLikeRecord, BaseModel, owner, liker, day)
};

// One mark for the whole world. Once it is set, SampleRoomOwners leaves the sample rooms alone, so
// the likes that they receive later are not put back to their starting numbers.
struct SampleRoomsDecorated : BaseModel {
  bool isDone = false;
  OSTREL_DERIVED_FIELDS(SampleRoomsDecorated, BaseModel, isDone)
};

// Returns the stored row, so callers change it in place. The id is filled in on the first use,
// which is why the methods here go through this one when they send or change a room.
UserRoomModel& RoomOf(Player& player) {
  UserRoomModel& room = player.TableOf<UserRoomModel>().Single();
  if (room.playerId.empty()) room.playerId = player.Id();
  return room;
}

// Sorted by page number, whatever the order in the table. The rows are shared with the table:
// SampleRoomOwners decorates a stored page through this list.
Rows<UserRoomPageModel> PagesOf(Player& player) {
  auto pages = player.TableOf<UserRoomPageModel>().All();
  std::ranges::sort(pages, {}, &UserRoomPageModel::pageIndex);
  return pages;
}

// Made when first asked for, so that players from before rooms have one too. True when it was made
// now.
bool EnsureRoom(Player& player) {
  // Called for its effect alone: the room's row gets its player id even when the pages are there
  // already.
  RoomOf(player);
  const auto table = player.TableOf<UserRoomPageModel>();
  // A single page is enough to count as a room; a missing one is not filled in.
  if (!table.All().empty()) return false;
  for (int index = 1; index <= kPageCount; ++index) {
    UserRoomPageModel& page = table.Add();
    page.playerId = player.Id();
    page.pageIndex = index;
    page.name = "マイルーム" + std::to_string(index);
    // Page 1 starts public and the others private, so a player who has been through here can
    // always be visited.
    page.status = static_cast<int>(index == 1 ? Status::PUBLIC : Status::PRIVATE);
  }
  return true;
}

// The public page with the lowest number. That is page 1 for pages made by EnsureRoom, since
// nothing here makes a page private again. No room is made here: a player without pages gives
// null, which keeps her out of OtherRooms and makes Like refuse her.
Row<UserRoomPageModel> PublicPageOf(Player& player) {
  for (const auto& page : PagesOf(player)) {
    if (page->status == static_cast<int>(Status::PUBLIC)) return page;
  }
  return nullptr;
}

// Returns the caller's stored page, so the save methods write straight into it. With the pages
// numbered from 1 to 3, an index of 0 or 4 is refused.
UserRoomPageModel& PageOf(Call& call, int pageIndex) {
  EnsureRoom(call.Me());
  const auto page =
      call.Me().TableOf<UserRoomPageModel>().FindBy(&UserRoomPageModel::pageIndex, pageIndex);
  Require(page != nullptr, "no such room page");
  return *page;
}

// What a player finds in her room when she first opens it.
void FurnishNewRoom(Call& call) {
  // Nothing here checks for earlier grants, so a second call would give everything again. GetHome
  // calls it only when EnsureRoom has just made the pages.
  Grant(call, RewardType::ROOMBG, ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultRoomBgId),
        1, AppliEnum::ReasonType::TUTORIAL);
  Grant(call, RewardType::ROOMDISPLAY,
        ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultRoomDisplayId), 1,
        AppliEnum::ReasonType::TUTORIAL);
  // Item ids with their numbers: two of 1001 and one of each other. Only the first pair names its
  // type, from which the type of the whole list is deduced.
  for (const auto& [itemId, number] : {std::pair{1001, 2}, {1002, 1}, {2001, 1}, {2002, 1}}) {
    Grant(call, RewardType::ROOMITEM, itemId, number, AppliEnum::ReasonType::TUTORIAL);
  }
  // As many coins as 30 likes bring.
  Grant(call, RewardType::ITEM, kRoomCoinId, 300, AppliEnum::ReasonType::TUTORIAL);
}

// How the invented players have decorated their first pages.
struct SampleRoom {
  const char* name;
  // The starting value of receiveLikeCount. No RoomLikeRecord stands behind these likes, so
  // GetLikes cannot list them.
  int likes;
  // Stored as it is in the page's formations, like the text that SaveFormations takes from a
  // client. It is empty for a page that has only been named.
  const char* formations;
};

// Matched by position with the players from SamplePlayers, so an entry put in between moves all
// later rooms to other players. Each formation is one JSON text cut into adjacent literals, which
// the compiler joins; a cut may fall inside an object.
constexpr SampleRoom kSampleRooms[] = {
    {"星空ライブ部屋", 128,
     R"({"bgItemId":3,"displayItemId":1,"roomItems":[{"posX":3,"posY":0,"roomItemId":1005},)"
     R"({"posX":5,"posY":0,"roomItemId":1001},{"posX":6,"posY":0,"roomItemId":1001},)"
     R"({"posX":7,"posY":0,"roomItemId":2004},{"posX":8,"posY":0,"roomItemId":1006},)"
     R"({"posX":10,"posY":0,"roomItemId":1002},{"posX":3,"posY":4,"roomItemId":2003},)"
     R"({"posX":6,"posY":4,"roomItemId":1003},{"posX":7,"posY":4,"roomItemId":1004},)"
     R"({"posX":10,"posY":4,"roomItemId":2001}],"bromides":[{"posX":0,"posY":0,"cardId":404102,)"
     R"("exceed":0},{"posX":0,"posY":2,"cardId":404108,"exceed":0}]})"},
    {"宵闇のひみつ基地", 96,
     R"({"bgItemId":2,"displayItemId":3,"roomItems":[{"posX":0,"posY":0,"roomItemId":2002},)"
     R"({"posX":0,"posY":1,"roomItemId":2002},{"posX":1,"posY":0,"roomItemId":1005},)"
     R"({"posX":0,"posY":4,"roomItemId":2003},{"posX":9,"posY":0,"roomItemId":1006},)"
     R"({"posX":10,"posY":2,"roomItemId":2001}],"bromides":[{"posX":3,"posY":0,"cardId":303110,)"
     R"("exceed":0},{"posX":6,"posY":0,"cardId":404108,"exceed":0},{"posX":4,"posY":3,)"
     R"("cardId":303112,"exceed":0}]})"},
    {"のんびり日なたルーム", 54,
     R"({"bgItemId":4,"displayItemId":2,"roomItems":[{"posX":0,"posY":0,"roomItemId":2001},)"
     R"({"posX":1,"posY":0,"roomItemId":1002},{"posX":1,"posY":1,"roomItemId":1003},)"
     R"({"posX":8,"posY":4,"roomItemId":2003},{"posX":5,"posY":4,"roomItemId":1005}],)"
     R"("bromides":[{"posX":2,"posY":0,"cardId":303105,"exceed":0}]})"},
    {"はじめての飾りつけ", 21,
     R"({"bgItemId":1,"displayItemId":1,"roomItems":[{"posX":0,"posY":0,"roomItemId":1001},)"
     R"({"posX":1,"posY":0,"roomItemId":1002}],"bromides":[{"posX":4,"posY":2,"cardId":202107,)"
     R"("exceed":0}]})"},
    {"あさひの部屋", 8, ""},
    {"ほたるの小部屋", 2,
     R"({"bgItemId":4,"displayItemId":3,"roomItems":[{"posX":5,"posY":2,"roomItemId":1004}],)"
     R"("bromides":[]})"},
};

// Decorates the sample rooms on the first call in a world and only returns the players afterwards.
// Methods that show rooms call it first.
std::vector<Player*> SampleRoomOwners(Call& call) {
  const auto samples = SamplePlayers(call);
  // A reference into the world's row: setting it below is what stores the mark.
  bool& isDone = call.World().TableOf<SampleRoomsDecorated>().Single().isDone;
  if (isDone) return samples;
  isDone = true;
  // Ends with the shorter of the two lists. Sample players beyond the table are returned without
  // being decorated.
  for (std::size_t i = 0; i < samples.size() && i < std::size(kSampleRooms); ++i) {
    Player& sample = *samples[i];
    EnsureRoom(sample);
    // EnsureRoom has just seen to it that there is a page, so front() is valid, and the sorting
    // makes it page 1, the public one.
    UserRoomPageModel& page = *PagesOf(sample).front();
    page.name = kSampleRooms[i].name;
    page.formations = kSampleRooms[i].formations;
    page.lastFormedAt = call.NowText();
    RoomOf(sample).receiveLikeCount = kSampleRooms[i].likes;
  }
  return samples;
}

// Everyone else whose room can be visited, the invented players among them.
std::vector<Player*> OtherRooms(Call& call) {
  // Its result is not needed, but it has to run before the loop: a sample player without pages
  // would fail the test for a public page and be missing from the first list.
  SampleRoomOwners(call);
  std::vector<Player*> players;
  for (Player* player : call.AllPlayers()) {
    if (player->Id() == call.Me().Id()) continue;
    if (PublicPageOf(*player)) players.push_back(player);
  }
  return players;
}

// What a list shows of a player: who she is, her public page and her likes.
template <class Answer>
void Show(Answer& answer, Player& player) {
  // The player and the room are sent as copies. The page is left out when none is public, so
  // user_room_page can be shorter than the other two lists and must be matched by player id, not
  // by position.
  answer.user_info.push_back(std::make_shared<UserModel>(player.User()));
  if (const auto page = PublicPageOf(player)) answer.user_room_page.push_back(page);
  answer.user_room.push_back(std::make_shared<UserRoomModel>(RoomOf(player)));
}

// dailySendLikeCount is not cleared when the day changes; it only counts together with the day of
// lastSendLikedAt. After five likes yesterday the row still says 5, but this returns 0, and the
// next like writes 1.
int LikesGivenToday(Call& call) {
  const UserRoomModel& room = RoomOf(call.Me());
  // Empty until the first like is given, so there is no date to read yet.
  if (room.lastSendLikedAt.empty()) return 0;
  const int day = GameDay(AppliDateTimeUtil::StringToDateTime(room.lastSendLikedAt));
  return day == GameDay(call.Now()) ? room.dailySendLikeCount : 0;
}

// Looks for a like from the caller to this owner. Likes by others, and her own from earlier days,
// do not match.
bool IsLikedToday(Call& call, const std::string& owner) {
  const int today = GameDay(call.Now());
  for (const auto& like : call.World().TableOf<RoomLikeRecord>().All()) {
    if (like->owner == owner && like->liker == call.Me().Id() && like->day == today) return true;
  }
  return false;
}

RoomHomeGetResponse GetHome(Call& call, const RoomHomeGetPost&) {
  Player& me = call.Me();
  // Furnishing comes before the lists are read, so that the very first answer already holds the
  // goods just granted.
  if (EnsureRoom(me)) FurnishNewRoom(call);
  RoomHomeGetResponse answer;
  answer.user_room.push_back(std::make_shared<UserRoomModel>(RoomOf(me)));
  answer.user_room_page = PagesOf(me);
  answer.user_room_bg = me.TableOf<UserRoomBgModel>().All();
  answer.user_room_display = me.TableOf<UserRoomDisplayModel>().All();
  answer.user_room_item = me.TableOf<UserRoomItemModel>().All();
  return answer;
}

RoomHomeSaveFormationsResponse SaveFormations(Call& call, const RoomHomeSaveFormationsPost& body) {
  // Only the length is checked; the text is stored without being read.
  Require(body.formations.size() <= kFormationLength, "the room page is too long");
  UserRoomPageModel& page = PageOf(call, body.pageIndex);
  page.formations = body.formations;
  page.lastFormedAt = call.NowText();
  return {.user_room_page = {std::make_shared<UserRoomPageModel>(page)}};
}

RoomHomeSaveNameResponse SaveName(Call& call, const RoomHomeSaveNamePost& body) {
  // Visitors read it.
  RequireName(body.name, kNameLength);
  UserRoomPageModel& page = PageOf(call, body.pageIndex);
  page.name = body.name;
  return {.user_room_page = {std::make_shared<UserRoomPageModel>(page)}};
}

RoomHomeSavePublicResponse SavePublic(Call& call, const RoomHomeSavePublicPost& body) {
  UserRoomPageModel& page = PageOf(call, body.pageIndex);
  // Saving a page that is public already changes nothing, and several pages may be public at once.
  page.status = static_cast<int>(Status::PUBLIC);
  return {.user_room_page = {std::make_shared<UserRoomPageModel>(page)}};
}

RoomHomeLikesResponse GetLikes(Call& call, const RoomHomeLikesPost& body) {
  Require(body.display == "send" || body.display == "receive", "no such list of likes");
  const bool isSent = body.display == "send";
  SampleRoomOwners(call);
  RoomHomeLikesResponse answer;
  answer.user_room.push_back(std::make_shared<UserRoomModel>(RoomOf(call.Me())));
  auto likes = call.World().TableOf<RoomLikeRecord>().All();
  std::vector<std::string> shown;
  // Newest first.
  for (auto like = likes.rbegin(); like != likes.rend(); ++like) {
    // In the list of sent likes the caller is the liker and the other player the owner; in the
    // list of received ones it is the other way round.
    const std::string& mine = isSent ? (*like)->liker : (*like)->owner;
    const std::string& other = isSent ? (*like)->owner : (*like)->liker;
    if (mine != call.Me().Id()) continue;
    Player* player = call.FindPlayer(other);
    if (!player) continue;
    // Whichever list was asked for, playerId is the owner of the room and likedPlayerId the one
    // who gave the like.
    answer.user_room_page_like.push_back(std::make_shared<UserRoomPageLikeModel>(
        UserRoomPageLikeModel{.playerId = (*like)->owner, .likedPlayerId = (*like)->liker}));
    // Every like gets its entry above, but each player is shown once: a room liked on three days
    // gives three likes and one player.
    if (std::ranges::find(shown, other) != shown.end()) continue;
    shown.push_back(other);
    Show(answer, *player);
  }
  return answer;
}

RoomVisitListPagesResponse ListPages(Call& call, const RoomVisitListPagesPost& body) {
  RoomVisitListPagesResponse answer;
  auto others = OtherRooms(call);
  if (body.display == "random") {
    // With nobody to visit the answer stays empty, and no number is drawn from an empty range.
    if (!others.empty()) {
      answer.user_info.push_back(std::make_shared<UserModel>(
          others[static_cast<std::size_t>(call.RandomBelow(static_cast<int>(others.size())))]
              ->User()));
    }
    return answer;
  }
  if (body.display == "ranking") {
    // Most likes first. The sort is stable, so players with equal counts keep the order in which
    // OtherRooms lists them. Cutting the list to ten has to wait until it is sorted.
    std::ranges::stable_sort(others, std::greater{}, [](Player* player) {
      return player->TableOf<UserRoomModel>().Single().receiveLikeCount;
    });
    if (others.size() > kRankedRooms) others.resize(kRankedRooms);
    auto ranking = std::make_shared<RankingInfoModel>();
    for (Player* player : others) {
      // The ids are joined in ranking order, as in "a|b|c"; the separator goes before each id but
      // the first.
      if (!ranking->rankPlayerIds.empty()) ranking->rankPlayerIds += "|";
      ranking->rankPlayerIds += player->Id();
      Show(answer, *player);
    }
    // The week runs from Monday at the day's change to the next.
    const auto day = std::chrono::floor<std::chrono::days>(call.Now());
    const int weekday = (DayOfWeek(call.Now()) + 6) % 7;
    const auto start = day - std::chrono::days(weekday) + std::chrono::hours(4);
    ranking->startAt = AppliDateTimeUtil::DateTimeTostring(start);
    ranking->endAt =
        AppliDateTimeUtil::DateTimeTostring(start + std::chrono::days(7) - std::chrono::minutes(1));
    answer.ranking_info.push_back(ranking);
    return answer;
  }
  Require(body.display == "guild", "no such list of rooms");
  return answer;  // No circles yet, so no fellow members.
}

RoomVisitPageResponse VisitPage(Call& call, const RoomVisitPagePost& body) {
  SampleRoomOwners(call);
  RoomVisitPageResponse answer;
  // Filled in before the target is looked at, so even an answer without a room tells how many
  // likes are left.
  answer.daily_remain_like_count = kDailyLikes - LikesGivenToday(call);
  Player* owner = body.targetPlayerId.empty() ? nullptr : call.FindPlayer(body.targetPlayerId);
  // An unknown player or the caller herself gives an answer without a room, where Like refuses the
  // same targets.
  if (!owner || owner->Id() == call.Me().Id()) return answer;
  EnsureRoom(*owner);
  Show(answer, *owner);
  answer.is_liked_today = IsLikedToday(call, owner->Id());
  return answer;
}

RoomVisitLikeResponse Like(Call& call, const RoomVisitLikePost& body) {
  Player* owner = body.targetPlayerId.empty() ? nullptr : call.FindPlayer(body.targetPlayerId);
  Require(owner && owner->Id() != call.Me().Id() && PublicPageOf(*owner), "no such room");
  // Checked before the daily bound: someone with no likes left who tries the same room again is
  // told that she has liked it today.
  if (IsLikedToday(call, owner->Id())) throw Refusal(kAlreadyLiked, "liked today already");
  // Read before lastSendLikedAt is written. Afterwards yesterday's count would pass for today's,
  // and a first like could be stored as the sixth.
  const int given = LikesGivenToday(call);
  if (given >= kDailyLikes) throw Refusal(kNoLikesLeft, "no likes left today");

  RoomLikeRecord& like = call.World().TableOf<RoomLikeRecord>().Add();
  like.owner = owner->Id();
  like.liker = call.Me().Id();
  like.day = GameDay(call.Now());
  UserRoomModel& mine = RoomOf(call.Me());
  // The total over all days, while the daily count starts again from given, which is 0 on a new
  // day.
  mine.sendLikeCount += 1;
  mine.dailySendLikeCount = given + 1;
  mine.lastSendLikedAt = call.NowText();
  UserRoomModel& theirs = RoomOf(*owner);
  theirs.receiveLikeCount += 1;
  Grant(call, RewardType::ITEM, kRoomCoinId, kRoomCoinsPerLike, AppliEnum::ReasonType::ROOM_LIKE);

  RoomVisitLikeResponse answer;
  answer.user_room = {std::make_shared<UserRoomModel>(theirs),
                      std::make_shared<UserRoomModel>(mine)};
  answer.is_liked_today = true;
  // After the first like of a day this is 5 - 1 = 4.
  answer.daily_remain_like_count = kDailyLikes - mine.dailySendLikeCount;
  return answer;
}

const Route kRoutes[] = {
    {kRoomHomeGetEndpoint, GetHome},       {kRoomHomeSaveFormationsEndpoint, SaveFormations},
    {kRoomHomeSaveNameEndpoint, SaveName}, {kRoomHomeSavePublicEndpoint, SavePublic},
    {kRoomHomeLikesEndpoint, GetLikes},    {kRoomVisitListPagesEndpoint, ListPages},
    {kRoomVisitPageEndpoint, VisitPage},   {kRoomVisitLikeEndpoint, Like},
};

}  // namespace
}  // namespace ostrel::server
