// The store of the account's links to sign-in services.
#pragma once

#include "data/api/models/user_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserLink : public BaseLocalData<UserLinkModel> {
 public:
  // Null while the account is not linked.
  Row<UserLinkModel> GetData() { return First(); }
};

}  // namespace ostrel
