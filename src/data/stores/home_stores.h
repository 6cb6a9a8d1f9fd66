// The stores of the home page's design, the decorations that the player owns, and login bonuses.
#pragma once

#include "data/api/models/home_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserMypage {
 public:
  // Pages that `model` does not name stay.
  void Update(const MypageSettingModel& model);

  MypageSettingModel mypageSetting;

 private:
  OrderedMap<int, MypageSettingPageInfo> _pageInfo;
};

class UserMypageBg : public BaseLocalData<UserMypageBgModel> {};
class UserProfileBg : public BaseLocalData<UserProfileBgModel, &UserProfileBgModel::itemId> {};
class UserEmblem : public BaseLocalData<UserEmblemModel, &UserEmblemModel::emblemId> {};
class UserLoginBonus : public BaseLocalData<UserLoginBonusModel> {};

}  // namespace ostrel
