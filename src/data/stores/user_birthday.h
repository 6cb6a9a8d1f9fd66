// The store of the birthday that the paid shop's age check registered.
#pragma once

#include "data/api/models/shop_models.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserBirthday {
 public:
  void Update(const Rows<UserBirthdayModel>& data);
  Row<UserBirthdayModel> GetUserBirthday() const { return _userBirthdayModel; }
  // 0 while no birthday is known.
  int GetAge() const;

 private:
  Row<UserBirthdayModel> _userBirthdayModel;
};

}  // namespace ostrel
