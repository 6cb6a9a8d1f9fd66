// The stores of items, stamina recovery items and tickets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/api/models/item_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"
#include "data/stores/server_obverver.h"

namespace ostrel {

// Tickets of one kind with that kind's id, the kinds in the order of their first ticket.
template <class Model>
using TicketGroups = std::vector<std::pair<int, Rows<Model>>>;

class UserItem : public PublishingLocalData<UserItemModel, &UserItemModel::itemId> {
 public:
  int GetNumberByItemId(int masterId);
  bool IsExistsFanUpItem();

 protected:
  // Also keeps ServerObverver::UserItem::Coin current.
  void CreateMasterIdMap() override;
};

class UserRecovery : public PublishingLocalData<UserRecoveryModel, &UserRecoveryModel::recoveryId> {
};

// Gacha tickets, one row each.
class UserTicket : public BaseLocalData<UserTicketModel> {
 public:
  // Counts expired tickets too.
  int GetTicketCount(int ticketId);
  TicketGroups<UserTicketModel> GetValidTicketMap();
  void RemoveByIdsAndOnNext(const std::vector<std::string>& ids);
};

// Tickets to exchange in the shop, one row each.
class UserSelectticket : public PublishingLocalData<UserSelectticketModel> {
 public:
  // Counts valid tickets only.
  int GetTicketCount(int selectTicketId);
  Rows<UserSelectticketModel> GetAllValidTickets();
  TicketGroups<UserSelectticketModel> GetValidTicketsMap();
  void DeleteTickets(const std::vector<std::string>& deletedIds);
};

}  // namespace ostrel
