/*
 * Sends the live's settings as JSON and puts the server's copy into the one userSetting store, by
 * the same Update after a get or a save.
 */
#include "data/api/requests/setting_requests.h"

#include "data/stores/user_setting.h"
#include "engine/json/json.h"

namespace ostrel {

void UserSettingGetRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userSetting->Update(answer.user_setting);
}

void UserSettingSaveRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userSetting->Update(answer.user_setting);
}

// Call it before sending. It assigns the whole body, so a field set earlier is lost.
void UserSettingSaveRequest::SetPostData(const LiveSettingData& liveSettingData) {
  requestBody = {.data = ToJson(UserSettingData{liveSettingData})};
}

}  // namespace ostrel
