/*
 * Turns rewards into rows of the player that the call acts for. The short Grant and GrantAll both
 * build a RewardModel and pass it to the other Grant, which changes the holding through AddHolding
 * and then lists the reward in `call.rewards`. The holding comes first, so a type that has no rule
 * throws before anything is listed. The receiver is `call.Me()`, so code that gives to someone
 * else must switch the acting player beforehand.
 */
#include "server/rules/rewards.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/home_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/user_models.h"
#include "data/common/id_list.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/master/member_tables.h"
#include "data/master/room_tables.h"
#include "data/rules/data_convert_util.h"
#include "server/api/call.h"
#include "server/rules/album_marks.h"
#include "server/rules/currency_history.h"
#include "server/rules/holdings.h"
#include "server/rules/talks.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

constexpr const char* kNeverExpires = "2099-12-31 23:59:59";
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kCircleStampType = 1;

// The sum is taken in 64 bits, so it can't overflow before it is cut. A limit of 0 or less means
// none but the range of int. With a limit of 100, 98 and 5 give 100, while a holding that is
// already 120 stays 120 and is not cut down.
void AddUpTo(int& holding, int number, int limit) {
  const std::int64_t sum = std::int64_t{holding} + number;
  holding = static_cast<int>(
      std::min<std::int64_t>(sum, std::max(holding, limit > 0 ? limit : kNoLimit)));
}

// Lists hold an id once; granting it again changes nothing.
void AddId(std::string& list, int id) {
  if (!IdList::Contains(list, id)) list = IdList::Append(list, std::to_string(id));
}

void AddCard(Call& call, int cardId, int number) {
  UserCardModel& card = call.Me().TableOf<UserCardModel>().Obtain(&UserCardModel::cardId,
                                                                  Master::card.Get(cardId)->id);
  // A count of 0 marks a row that Obtain has just made, so this must run before the count goes up.
  // Later copies raise `totalCount` alone and leave level, skill level and creation time as they
  // are.
  if (card.totalCount == 0) {
    MarkNewPictures(call.Me(), card.cardId, -1, 0);
    card.level = 1;
    card.skillLevel = 1;
    card.createdAt = call.NowText();
  }
  AddUpTo(card.totalCount, number, kNoLimit);
}

// Each ticket is a row of its own.
template <class Ticket>
void AddTickets(Player& player, int Ticket::* idField, int masterId, int number,
                const std::string& expiredAt) {
  // A `number` of 3 adds three rows with the same `expiredAt`, beside those already held; no upper
  // limit applies to tickets.
  for (int count = 0; count < number; ++count) {
    Ticket& ticket = player.TableOf<Ticket>().Add();
    ticket.*idField = masterId;
    ticket.expiredAt = expiredAt;
  }
}

void AddRoomItem(Player& player, int itemId, int number) {
  const auto master = Master::roomItem.Get(itemId);
  UserRoomItemModel& item =
      player.TableOf<UserRoomItemModel>().Obtain(&UserRoomItemModel::itemId, itemId);
  item.typeId = master->type;
  AddUpTo(item.number, number, master->upperLimit);
}

// For what a player either has or has not.
template <class Model>
Model& Own(Player& player, int Model::* idField, int masterId) {
  // Obtain gives the existing row on a second grant, so nothing is counted: a reward of 3 of one
  // emblem leaves one row.
  return player.TableOf<Model>().Obtain(idField, masterId);
}

void AddHolding(Call& call, const RewardModel& reward) {
  Player& player = call.Me();
  const int id = reward.masterId;
  const int number = reward.number;
  switch (static_cast<RewardType>(reward.type)) {
    case RewardType::CURRENCY: {
      int& free = CurrencyOf(player).free;
      const int before = free;
      AddUpTo(free, number, Master::currency.Get(id)->upperLimit);
      // The history gets what was really added, not what was offered. With 990 held and a limit of
      // 1000, a reward of 50 records 10, while the reward listed in the answer still says 50.
      return RecordCurrency(call, 0, free - before, reward.reasonId);
    }
    case RewardType::CARD:
      return AddCard(call, id, number);
    case RewardType::RECOVERY:
      return AddUpTo(RecoveryOf(player, id).number, number, Master::recovery.Get(id)->upperLimit);
    case RewardType::ITEM:
      return AddUpTo(ItemOf(player, id).number, number, Master::item.Get(id)->upperLimit);
    case RewardType::EVENTITEM:
      // Held by event as well as by id. The short form of Grant sets no `eventId`, so event items
      // need the RewardModel form or a reward string.
      return AddUpTo(EventItemOf(player, reward.eventId, id).number, number, kNoLimit);
    case RewardType::TICKET:
      return AddTickets(player, &UserTicketModel::ticketId, id, number, kNeverExpires);
    case RewardType::SELECTTICKET:
      return AddTickets(player, &UserSelectticketModel::selectTicketId, id, number,
                        Master::selectticket.Get(id)->endAt);
    case RewardType::ROOMITEM:
      return AddRoomItem(player, id, number);
    case RewardType::TALK:
      return GrantTalk(call, id);
    case RewardType::TALKICON:
      return AddId(player.TableOf<UserTalkItemModel>().Single().iconIds, id);
    case RewardType::TALKTHEME:
      // Icons and themes have no rows of their own: their ids are lists in the player's single
      // talk item row.
      return AddId(player.TableOf<UserTalkItemModel>().Single().themeIds, id);
    case RewardType::EMBLEM:
      Own(player, &UserEmblemModel::emblemId, id);
      return;
    case RewardType::ROOMBG:
      Own(player, &UserRoomBgModel::itemId, id);
      return;
    case RewardType::ROOMDISPLAY:
      Own(player, &UserRoomDisplayModel::itemId, id);
      return;
    case RewardType::PROFILEBG:
      Own(player, &UserProfileBgModel::itemId, id);
      return;
    case RewardType::MYPAGEBG:
      Own(player, &UserMypageBgModel::itemId, id);
      return;
    case RewardType::STAMP:
      Own(player, &UserStampModel::stampId, id).stampType = kCircleStampType;
      return;
    case RewardType::VOICE:
      Own(player, &UserMemberVoiceModel::memberVoiceId, id).memberId =
          Master::memberVoice.Get(id)->memberId;
      MarkNewVoice(player, id);
      return;
    default:
      // The type comes from data as a plain int, so a value without a case can arrive here.
      // Throwing keeps Grant from telling the player about something that was not given.
      throw std::logic_error(fmt::format("no rule grants rewards of type {}", reward.type));
  }
}

}  // namespace

void Grant(Call& call, RewardModel reward) {
  Require(reward.number >= 0, "a negative reward");
  // Nothing is held and nothing is listed. Without this, a card reward of 0 would still make a
  // card row, and an emblem reward of 0 would give the emblem.
  if (reward.number == 0) return;
  AddHolding(call, reward);
  // Numbers the rewards of one answer from 1, over any id that the caller set: with two already
  // listed, the next is "3".
  reward.id = std::to_string(call.rewards.size() + 1);
  call.rewards.push_back(MakeRow(std::move(reward)));
}

void Grant(Call& call, RewardType type, int masterId, int number, AppliEnum::ReasonType reason) {
  Grant(call, {.type = static_cast<int>(type),
               .masterId = masterId,
               .number = number,
               .reasonId = static_cast<int>(reason)});
}

// Each entry becomes a Grant of its own, in the order of the string, so two entries for the same
// item are listed as two rewards.
void GrantAll(Call& call, std::string_view rewards, AppliEnum::ReasonType reason) {
  for (const auto& entry : DataConvertUtil::RewardList(rewards, false).rewardList) {
    Grant(call, {.type = static_cast<int>(entry.rewardType),
                 .masterId = entry.masterId,
                 .number = entry.number,
                 .reasonId = static_cast<int>(reason),
                 .relationId = entry.relationId,
                 .eventId = entry.eventId});
  }
}

}  // namespace ostrel::server
