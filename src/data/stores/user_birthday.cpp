/*
 * Keeps the first row of any answer that has one, and works out the age anew on each call.
 */
#include "data/stores/user_birthday.h"

#include "data/common/appli_date_time_util.h"

namespace ostrel {

void UserBirthday::Update(const Rows<UserBirthdayModel>& data) {
  if (!data.empty()) _userBirthdayModel = data.front();
}

int UserBirthday::GetAge() const {
  return _userBirthdayModel ? AppliDateTimeUtil::GetAge(_userBirthdayModel->birthday) : 0;
}

}  // namespace ostrel
