// Which cards a list shows, and in what order.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/saves/card_list_state.h"

namespace ostrel::AppliEnum {
enum class OrderBy;
}  // namespace ostrel::AppliEnum

namespace ostrel::CardListOrder {

Rows<UserCardModel> Filter(const Rows<UserCardModel>& list, const CardFilterInfo& filter);
// The name of a sort key on its button, without the final "順".
std::string ShortSortName(int sortType);
// Whether `filter` is narrower than the defaults.
bool IsFiltering(const CardFilterInfo& filter);
// Every key by which a list can be sorted, in the order in which the sort popup offers them.
std::vector<AppliEnum::CardSortType> SortTypes();
// The client message that labels a key; 0 for a value that is no key.
int LabelMessageId(AppliEnum::CardSortType key);
// Stable. DESC is the exact reverse, ties included.
Rows<UserCardModel> SortByKey(const Rows<UserCardModel>& list, AppliEnum::CardSortType key,
                              AppliEnum::OrderBy orderBy);

}  // namespace ostrel::CardListOrder
