/*
 * Supplies the rows for each ranking tab. LoadInitialItemDataList stores what the loader's own
 * GetInitialItemDataList returns, and the loaders that ask the server share GetRanking, which
 * sorts the answer by rank. GetInitIndex searches the stored rows, so its result means something
 * only after the load. MakeRankingLoaders decides which tabs an event has and in which order.
 */
#include "mission/event/event_basic_ranking_loaders.h"

#include <algorithm>

#include "data/api/requests/event_requests.h"
#include "data/master/event_tables.h"
#include "data/master/message_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"

namespace ostrel {
namespace {

constexpr char kNotLoaded[] = "ランキングを読み込めませんでした";
constexpr int kEmptySelfRankingMessage = 4100;
constexpr int kEmptyGuildRankingMessage = 4101;
constexpr int kTestRowCount = 21;
constexpr double kTestWaitSeconds = 0.5;

UserModel OwnUser() {
  // While the store holds no user, an empty one is returned, so callers need no null check.
  const auto& user = ServerData::userInfo->user;
  return user ? *user : UserModel{};
}

// Rows of equal rank keep the answer's order.
std::vector<BaseEventBasicRankingLoader::Row> SortedByRank(
    std::vector<BaseEventBasicRankingLoader::Row> rows) {
  std::ranges::stable_sort(rows, {}, &BaseEventBasicRankingLoader::Row::rank);
  return rows;
}

}  // namespace

// A refusal that shows nothing leaves the list empty, and says why, in the server's words when it
// gave some.
Task<std::vector<BaseEventBasicRankingLoader::Row>> BaseEventBasicRankingLoader::GetRanking(
    EventBasicRankingGetPost body) {
  const auto request = std::make_shared<EventBasicRankingGetRequest>();
  request->requestBody = std::move(body);
  const auto answer = co_await request->Post();
  if (!request->ok) {
    const std::string& said = request->GetResultCommon().ed;
    // GetEmptyText prefers this text to the loader's own, so it must be non-empty even when the
    // server said nothing.
    refusal = said.empty() ? kNotLoaded : said;
    co_return {};
  }
  // Wipes the refusal of an earlier try, so that an empty ranking shows the loader's own message
  // again.
  refusal.clear();
  // A request that went well but brought no answer counts as an empty ranking, not as a refusal.
  if (!answer) co_return {};
  co_return SortedByRank(RankingUserModelListToUnitDataList(answer->event_basic_ranking_user));
}

Task<> BaseEventBasicRankingLoader::LoadInitialItemDataList(CancellationToken cancel) {
  itemDataList = co_await GetInitialItemDataList(cancel);
  // Set after a refusal too, since GetRanking then returns an empty list like any other. This
  // method does not look at the flag itself: a caller that wants to avoid a second request has to
  // check it first.
  initialized = true;
}

std::vector<BaseEventBasicRankingLoader::Row>
BaseEventBasicRankingLoader::RankingUserModelListToUnitDataList(
    const Rows<EventBasicRankingUserModel>& list) {
  std::vector<Row> rows;
  for (const auto& model : list) {
    // Null entries are dropped, so the result can be shorter than the answer's list.
    if (model)
      rows.push_back({.rank = model->ranking, .point = model->point, .userModel = model->user});
  }
  return rows;
}

Task<std::vector<BaseEventBasicRankingLoader::Row>> TestRankingLoader::GetInitialItemDataList(
    CancellationToken cancel) {
  co_await Delay(kTestWaitSeconds, cancel);
  std::vector<Row> rows;
  for (int rank = 1; rank <= kTestRowCount; ++rank) {
    rows.push_back({.rank = rank, .point = 0, .userModel = OwnUser()});
  }
  co_return rows;
}

Task<std::vector<BaseEventBasicRankingLoader::Row>>
EventBasicSelfRankingLoader::GetInitialItemDataList(CancellationToken) {
  // Only the event is named; the bounds that the border loader sends keep their defaults here.
  return GetRanking({.eventId = eventId});
}

std::string EventBasicSelfRankingLoader::GetNoItemText() const {
  return MessageClientMasterAccessor::GetMessage(kEmptySelfRankingMessage);
}

int EventBasicSelfRankingLoader::GetInitIndex() const {
  const std::string playerId = OwnUser().playerId;
  const auto mine = std::ranges::find(itemDataList, playerId,
                                      [](const Row& row) { return row.userModel.playerId; });
  // Falls back to the first row when the player is not among the rows, which also covers an empty
  // list.
  return mine == itemDataList.end() ? 0 : static_cast<int>(mine - itemDataList.begin());
}

Task<std::vector<BaseEventBasicRankingLoader::Row>>
EventBasicGuildRankingLoader::GetInitialItemDataList(CancellationToken) {
  // Finishes at once and leaves the refusal unset, so the empty tab shows the text of
  // GetNoItemText.
  co_return std::vector<Row>{};
}

std::string EventBasicGuildRankingLoader::GetNoItemText() const {
  return MessageClientMasterAccessor::GetMessage(kEmptyGuildRankingMessage);
}

Task<std::vector<BaseEventBasicRankingLoader::Row>>
EventBasicBorderRankingLoader::GetInitialItemDataList(CancellationToken) {
  // A border at rank 1000 sends 1000 and 1200 as its bounds.
  return GetRanking({.eventId = eventId, .from = from, .to = from + kSpan});
}

std::string EventBasicBorderRankingLoader::GetName() const {
  return Format("{0}位〜", from);
}

int EventBasicBorderRankingLoader::GetInitIndex() const {
  // Only a row with exactly the border's rank matches. Without one the middle row is taken: index
  // 3 of 7 rows, and 0 for an empty list.
  const auto first = std::ranges::find(itemDataList, from, &Row::rank);
  return first != itemDataList.end() ? static_cast<int>(first - itemDataList.begin())
                                     : static_cast<int>(itemDataList.size()) / 2;
}

std::vector<RankingLoaderPtr> MakeRankingLoaders(int eventId, bool withTestTab) {
  std::vector<RankingLoaderPtr> loaders;
  if (withTestTab) loaders.push_back(std::make_shared<TestRankingLoader>(eventId));
  loaders.push_back(std::make_shared<EventBasicSelfRankingLoader>(eventId));
  loaders.push_back(std::make_shared<EventBasicGuildRankingLoader>(eventId));
  const auto& rewards = MasterDataAccessor::eventBasicRewardRanking;
  if (rewards.IsExists(eventId)) {
    for (const auto& row : rewards.All(eventId)) {
      // Each reward row with the mark set adds a tab that starts at its first rank, in the table's
      // order.
      if (row->showBorder >= 1) {
        loaders.push_back(std::make_shared<EventBasicBorderRankingLoader>(eventId, row->rankFrom));
      }
    }
  }
  return loaders;
}

}  // namespace ostrel
