/*
 * Takes the server's answers into the stores of the player's record, birthday, currency and
 * settings. Where an answer brings nothing for a record, balance, birthday or settings, the
 * earlier value stays.
 */
#include "data/stores/user_stores.h"

#include <stdexcept>

#include "data/common/appli_date_time_util.h"
#include "data/master/music_tables.h"
#include "data/stores/server_obverver.h"
#include "engine/core/log.h"
#include "engine/json/json.h"

namespace ostrel {

void UserInfo::Update(const UserModel& data) {
  if (data.playerId.empty()) return;
  // Only the first answer of a burst moves the record aside. If A is held and B and C come in one
  // burst, prevUser stays A while user ends as C.
  if (_prevUserUpdateTime.HasPassed()) {
    _prevUserUpdateTime.Restart();
    prevUser = user;
  }
  user = MakeRow(data);
  // Comes last, so that listeners can compare user with prevUser.
  userInfoObservable.Emit(*this);
}

bool UserInfo::IsCompleteTutorial() const {
  return user && !user->tutorialCompletedAt.empty();
}

void UserBirthday::Update(const Rows<UserBirthdayModel>& data) {
  if (!data.empty()) _userBirthdayModel = data.front();
}

int UserBirthday::GetAge() const {
  return _userBirthdayModel ? AppliDateTimeUtil::GetAge(_userBirthdayModel->birthday) : 0;
}

void UserCurrency::UpdateCurrency(const Rows<UserCurrencyModel>& list) {
  if (list.empty()) return;
  _model = list.front();
  ServerObverver::UserCurrency::Currency.Set(_model);
}

Row<UserShopProductCounterModel> UserCurrency::GetProductCounter(int productId) const {
  const auto found = _shopProductCounterMap.find(productId);
  return found == _shopProductCounterMap.end() ? nullptr : found->second;
}

void UserCurrency::UpdateCounter(const Rows<UserShopProductCounterModel>& counter, bool clean) {
  // With clean, products missing from the new rows lose their counters, even when there are no
  // rows.
  if (clean) _shopProductCounterMap.clear();
  for (const auto& row : counter) _shopProductCounterMap[row->shopProductId] = row;
}

void UserSetting::Update(const UserSettingModel& model) {
  if (model.data.empty()) return;
  try {
    // The text is parsed before anything is assigned, so a throw leaves the earlier settings
    // whole.
    _data = FromJson<UserSettingData>(model.data);
  } catch (const JsonError& error) {
    // The answer that brought it is good otherwise, and a login must not end on it.
    ReportWarning(std::string("the settings were kept, as the server's text cannot be read: ") +
                  error.what());
  }
}

float UserSetting::GetNotesSpeed(int difficult) const {
  if (_data.liveSettingData.notesSpeedType != 0) return _data.liveSettingData.notesSpeed;
  return MasterDataAccessor::musicDifficult.Get(difficult)->notesSpeed;
}

}  // namespace ostrel
