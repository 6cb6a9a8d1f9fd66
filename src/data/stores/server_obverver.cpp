#include "data/stores/server_obverver.h"

#include "data/api/models/item_models.h"

namespace ostrel {

ReactiveValue<int> ServerObverver::UserItem::Coin(0);
Signal<> ServerObverver::UserTicket::ObserveUserTicket;
Signal<std::vector<std::string>> ServerObverver::UserSelectticket::DeleteSubject;
ReactiveValue<Row<UserCurrencyModel>> ServerObverver::UserCurrency::Currency(
    MakeRow(UserCurrencyModel()));
Signal<Row<GuildUserModel>> ServerObverver::UserGuild::UpdateSubject;

}  // namespace ostrel
