/*
 * Counts the items and tickets that the player owns and finds the tickets that are still valid.
 * Both ticket stores share two templates, one that drops expired tickets and one that groups the
 * rest by kind. Removals go through the base store and are then signalled.
 */
#include "data/stores/item_stores.h"

#include <algorithm>

#include "data/common/appli_const.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/item_tables.h"

namespace ostrel {

namespace {

constexpr std::string_view kFanUpItemType = "FanUp";

template <class Model>
Rows<Model> ValidTickets(const RowList<Model>& tickets) {
  // Expiry times are whole seconds, and a ticket is good throughout its last one.
  const DateTime now = std::chrono::floor<std::chrono::seconds>(ServerData::Now());
  Rows<Model> valid;
  for (const Row<Model>& ticket : tickets) {
    // A ticket that expires at 12:00:00 still passes at 12:00:00.9, since the current time was cut
    // to 12:00:00, and fails from 12:00:01 on.
    if (now <= AppliDateTimeUtil::StringToDateTime(ticket->expiredAt)) valid.push_back(ticket);
  }
  return valid;
}

template <class Model>
TicketGroups<Model> GroupBy(const Rows<Model>& tickets, int Model::* kind) {
  TicketGroups<Model> groups;
  for (const Row<Model>& ticket : tickets) {
    const int id = (*ticket).*kind;
    auto group = std::ranges::find(groups, id, &TicketGroups<Model>::value_type::first);
    // A new group goes to the end, so groups keep the order in which their kinds first appear:
    // tickets of kinds 7, 3, 7 give group 7 with two tickets, then group 3 with one.
    if (group == groups.end()) group = groups.emplace(group, id, Rows<Model>());
    group->second.push_back(ticket);
  }
  return groups;
}

}  // namespace

int UserItem::GetNumberByItemId(int masterId) {
  const auto item = GetByMasterId(masterId);
  return item ? item->number : 0;
}

bool UserItem::IsExistsFanUpItem() {
  // The type stands in the master row and the number in the player's, so each master item of the
  // type is looked up in the store.
  return std::ranges::any_of(MasterDataAccessor::item.All(), [this](const auto& item) {
    return item->type == kFanUpItemType && GetNumberByItemId(item->id) > 0;
  });
}

// The base calls this after a completed merge and also when GetByMasterId finds its map empty, so
// a mere lookup can publish the coin count too.
void UserItem::CreateMasterIdMap() {
  PublishingLocalData::CreateMasterIdMap();
  for (const auto& item : All()) {
    if (item->itemId == AppliConst::ITEM_COIN_ID) ServerObverver::UserItem::Coin.Set(item->number);
  }
}

int UserTicket::GetTicketCount(int ticketId) {
  // Expired tickets count here as well; GetValidTicketMap leaves them out.
  return static_cast<int>(std::ranges::count(All(), ticketId, &UserTicketModel::ticketId));
}

TicketGroups<UserTicketModel> UserTicket::GetValidTicketMap() {
  return GroupBy(ValidTickets(All()), &UserTicketModel::ticketId);
}

void UserTicket::RemoveByIdsAndOnNext(const std::vector<std::string>& ids) {
  // Removed before the signal, which carries no ids, so that observers who read the store find the
  // tickets gone.
  RemoveByIds(ids);
  ServerObverver::UserTicket::ObserveUserTicket.Emit();
}

int UserSelectticket::GetTicketCount(int selectTicketId) {
  // Unlike the count in UserTicket, this one takes valid tickets only.
  return static_cast<int>(std::ranges::count(GetAllValidTickets(), selectTicketId,
                                             &UserSelectticketModel::selectTicketId));
}

Rows<UserSelectticketModel> UserSelectticket::GetAllValidTickets() {
  return ValidTickets(All());
}

TicketGroups<UserSelectticketModel> UserSelectticket::GetValidTicketsMap() {
  return GroupBy(GetAllValidTickets(), &UserSelectticketModel::selectTicketId);
}

void UserSelectticket::DeleteTickets(const std::vector<std::string>& deletedIds) {
  RemoveByIds(deletedIds);
  ServerObverver::UserSelectticket::DeleteSubject.Emit(deletedIds);
}

}  // namespace ostrel
