// The present box: what the server has granted and the player has still to take.
#include "server/rules/presents.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <set>

#include "data/api/endpoints/home_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/item_tables.h"
#include "engine/text/strings.h"
#include "server/api/route.h"
#include "server/rules/holdings.h"
#include "server/rules/missions.h"
#include "server/rules/new_player.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

using AppliDateTimeUtil::DateTimeTostring;
using AppliDateTimeUtil::StringToDateTime;
using Reason = AppliEnum::ReasonType;

// The box shows this many at most, and the history as many of the latest.
constexpr std::size_t kPageSize = 100;

// A row of the gift table below. SendWelcomeGifts turns each into a present of the new player,
// counting the expiry from the moment of the call.
struct SamplePresent {
  Reason reason;
  RewardType type;
  int masterId;
  int number;
  const char* message;
  // 0 for none; below 0 for one that is already over.
  int expiresInHours;
};

// A newcomer finds a few gifts waiting: one nearly due, one long due, one without an end. They come
// with the account, none before it, and the box lists them in this order.
constexpr SamplePresent kWelcomeGifts[] = {
    {Reason::CHALLENGE, RewardType::ITEM, 140004001, 5, "", 24 * 3},
    {Reason::TUTORIAL, RewardType::ITEM, 140003012, 2, "", 24 * 7},
    {Reason::CHALLENGE, RewardType::RECOVERY, 130001001, 3, "", 0},
    {Reason::LOGIN_BONUS, RewardType::ITEM, 140001001, 10000, "", 47},
    {Reason::TUTORIAL, RewardType::CURRENCY, 110001001, 500, "ようこそ、新しいプロデューサーさん！",
     24 * 30},
    {Reason::TUTORIAL, RewardType::CURRENCY, 110001001, 100, "開幕記念のダイヤです", -1},
};

// Rows are added in table order, and the lists below use stable sorts, so gifts with equal times
// keep that order.
void SendWelcomeGifts(Call& call) {
  const auto presents = call.Me().TableOf<UserPresentModel>();
  for (const SamplePresent& gift : kWelcomeGifts) {
    UserPresentModel& present = presents.Add();
    present.reasonId = static_cast<int>(gift.reason);
    present.message = gift.message;
    present.rewardTypeId = static_cast<int>(gift.type);
    present.masterId = gift.masterId;
    present.rewardNumber = gift.number;
    present.rewardAddedAt = call.NowText();
    // With 0 hours expiredAt is left alone; the list takes an empty expiredAt as no expiry. With
    // -1 the text lies one hour before the present was added.
    if (gift.expiresInHours != 0)
      present.expiredAt = DateTimeTostring(call.Now() + std::chrono::hours(gift.expiresInHours));
  }
}

// SendWelcomeGifts is handed on only here, through a constructor run at program start. Nothing in
// the file reads this object, yet without it the function would have no caller.
const NewPlayerStep kWelcomeGiftsStep(SendWelcomeGifts);

// Parses the filter ids that the client sends as one text: "3,1,3" gives {1, 3}.
std::set<int> Numbers(std::string_view list) {
  std::set<int> numbers;
  for (const std::string& entry : Split(list, ",")) {
    int value = 0;
    const auto end = entry.data() + entry.size();
    // The number must reach to the end of its entry, so "5a" is dropped without failing the
    // request.
    if (std::from_chars(entry.data(), end, value).ptr == end) numbers.insert(value);
  }
  return numbers;
}

// A filter row names a reward type; the row of type 0 takes every type that no other row names.
bool IsInCategory(const UserPresentModel& present, const std::set<int>& filterIds) {
  // Gathered from the whole table, not from the chosen filters: a type with a row of its own stays
  // out of the type 0 row even when its own row is not chosen.
  std::set<int> namedTypes;
  for (const auto& row : MasterDataAccessor::presentFilter.All())
    namedTypes.insert(row->rewardTypeId);
  // One matching filter is enough, and with no ids nothing matches. Say row 1 names type 4 and row
  // 2 type 0: a present of type 7 passes filter 2, one of type 4 passes only filter 1.
  for (const int id : filterIds) {
    const auto row = MasterDataAccessor::presentFilter.Find(id);
    if (!row) continue;
    if (row->rewardTypeId == present.rewardTypeId) return true;
    if (row->rewardTypeId == 0 && !namedTypes.contains(present.rewardTypeId)) return true;
  }
  return false;
}

// A holding that is full already takes nothing more; what is not counted has no limit.
bool IsFull(Player& player, const UserPresentModel& present) {
  namespace Master = MasterDataAccessor;
  // A limit of 0 means no limit. With a limit of 999, a holding of 998 is not yet full, whatever
  // number the present brings.
  const auto full = [](int holding, int limit) { return limit > 0 && holding >= limit; };
  switch (static_cast<RewardType>(present.rewardTypeId)) {
    case RewardType::CURRENCY:
      return full(CurrencyOf(player).free, Master::currency.Get(present.masterId)->upperLimit);
    case RewardType::RECOVERY:
      return full(RecoveryOf(player, present.masterId).number,
                  Master::recovery.Get(present.masterId)->upperLimit);
    case RewardType::ITEM:
      return full(ItemOf(player, present.masterId).number,
                  Master::item.Get(present.masterId)->upperLimit);
    default:
      return false;
  }
}

// Sort 0: the latest first. Sort 1: the nearest expiry first, those without one last.
UserPresentListResponseData ListPresents(Call& call, const UserPresentListPostData& body) {
  // Filtering comes before sorting and cutting, so the page limit counts only presents of the
  // chosen categories.
  const std::set<int> filterIds = Numbers(body.category);
  Rows<UserPresentModel> listed;
  for (const auto& present : call.Me().TableOf<UserPresentModel>().All()) {
    if (!IsWaitingPresent(*present, call.Now())) continue;
    if (IsInCategory(*present, filterIds)) listed.push_back(present);
  }
  const auto latestFirst = [](const auto& a, const auto& b) {
    return a->rewardAddedAt > b->rewardAddedAt;
  };
  // Times are compared as text, which relies on a format that sorts by date. Equal expiries, and
  // two presents without one, fall back to the latest first.
  const auto nearestFirst = [&](const auto& a, const auto& b) {
    if (a->expiredAt.empty() != b->expiredAt.empty()) return b->expiredAt.empty();
    if (a->expiredAt != b->expiredAt) return a->expiredAt < b->expiredAt;
    return latestFirst(a, b);
  };
  if (body.sort == 1)
    std::ranges::stable_sort(listed, nearestFirst);
  else
    std::ranges::stable_sort(listed, latestFirst);
  if (listed.size() > kPageSize) listed.resize(kPageSize);
  return {.user_present = std::move(listed)};
}

// Each id is judged alone, so one that cannot be taken does not stop the others. Every id sent
// ends up granted, in not_received_ids or in expired_items.
UserPresentReceiveResponseData ReceivePresents(Call& call, const UserPresentReceivePostData& body) {
  UserPresentReceiveResponseData answer;
  int received = 0;
  const auto presents = call.Me().TableOf<UserPresentModel>();
  for (const std::string& id : Split(body.ids, ",")) {
    const auto present = presents.FindBy(&UserPresentModel::id, id);
    // An id repeated in one request lands here the second time, since the first grant has already
    // set receivedAt. As this comes before the expiry check, a present taken earlier is never
    // reported as expired.
    if (!present || !present->receivedAt.empty()) {
      answer.not_received_ids.push_back(id);
      continue;
    }
    if (IsExpired(*present, call.Now())) {
      answer.expired_items.push_back(id);
      continue;
    }
    // Asked again for each present, after the grants before it, so one present can fill a holding
    // and keep the next in the box.
    if (IsFull(call.Me(), *present)) {
      answer.not_received_ids.push_back(id);
      continue;
    }
    RewardModel reward;
    reward.type = present->rewardTypeId;
    reward.masterId = present->masterId;
    reward.number = present->rewardNumber;
    reward.reasonId = present->reasonId;
    reward.relationId = present->relationId;
    reward.eventId = present->eventId;
    Grant(call, std::move(reward));
    // The row stays in the table. This mark alone moves it to the history and prevents a second
    // grant.
    present->receivedAt = DateTimeTostring(call.Now());
    ++received;
  }
  // Missions advance once per request, by the number really granted; refused and expired ids do
  // not count.
  if (received > 0) AdvanceMissions(call, "PresentReceive", received);
  return answer;
}

// Expiry plays no part here: a present that was taken in time stays in the history after its date.
UserPresentHistoryResponseData PresentHistory(Call& call, const BaseAppliPostBody&) {
  Rows<UserPresentModel> received;
  for (const auto& present : call.Me().TableOf<UserPresentModel>().All()) {
    if (!present->receivedAt.empty()) received.push_back(present);
  }
  std::ranges::stable_sort(
      received, [](const auto& a, const auto& b) { return a->receivedAt > b->receivedAt; });
  if (received.size() > kPageSize) received.resize(kPageSize);
  return {.user_present = std::move(received)};
}

const Route kRoutes[] = {{kUserPresentListEndpoint, ListPresents},
                         {kUserPresentReceiveEndpoint, ReceivePresents},
                         {kUserPresentHistoryEndpoint, PresentHistory}};

}  // namespace
}  // namespace ostrel::server
