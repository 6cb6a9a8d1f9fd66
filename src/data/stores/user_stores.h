// The stores of the player's own record, account link, birthday, currency and live settings.
#pragma once

#include <map>
#include <string_view>

#include "data/api/models/item_models.h"
#include "data/api/models/setting_models.h"
#include "data/api/models/shop_models.h"
#include "data/api/models/user_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/burst_window.h"
#include "data/stores/server_data.h"
#include "engine/core/signal.h"

namespace ostrel {

class UserInfo {
 public:
  // Ignores a record without a player id, which is what an answer without `user` holds.
  void Update(const UserModel& data);
  bool IsCompleteTutorial() const;
  bool IsSelf(std::string_view playerId) const { return user && user->playerId == playerId; }

  Row<UserModel> user;      // Null until the first answer that carries it.
  Row<UserModel> prevUser;  // As it was before the last burst of answers; may be null.
  Signal<UserInfo> userInfoObservable;

 private:
  BurstWindow _prevUserUpdateTime;
};

class UserLink : public BaseLocalData<UserLinkModel> {
 public:
  // Null while the account is not linked.
  Row<UserLinkModel> GetData() { return First(); }
};

class UserBirthday {
 public:
  void Update(const Rows<UserBirthdayModel>& data);
  Row<UserBirthdayModel> GetUserBirthday() const { return _userBirthdayModel; }
  // 0 while no birthday is known.
  int GetAge() const;

 private:
  Row<UserBirthdayModel> _userBirthdayModel;
};

class UserCurrency {
 public:
  // Never null.
  Row<UserCurrencyModel> GetData() const { return _model; }
  int GetTotalCurrency() const { return _model->paid + _model->free; }
  int GetPaidCurrency() const { return _model->paid; }
  int GetFreeCurrency() const { return _model->free; }
  void UpdateCurrency(const Rows<UserCurrencyModel>& list);

  // How often a product of the paid shop was bought; null when the server has not said.
  Row<UserShopProductCounterModel> GetProductCounter(int productId) const;
  void UpdateCounter(const Rows<UserShopProductCounterModel>& counter, bool clean);

  // The player's age band, a row of the birthday table; 0 until the server reports it.
  int purchaseBirthdayMasterId = 0;

 private:
  Row<UserCurrencyModel> _model = MakeRow(UserCurrencyModel());
  std::map<int, Row<UserShopProductCounterModel>> _shopProductCounterMap;
};

class UserSetting {
 public:
  UserSettingData& Data() { return _data; }
  // An empty text keeps the settings. So does a damaged one, which is reported as a warning.
  void Update(const UserSettingModel& model);
  // The player's own speed when one is chosen, otherwise that of the difficulty.
  float GetNotesSpeed(int difficult) const;

 private:
  UserSettingData _data;
};

}  // namespace ostrel
