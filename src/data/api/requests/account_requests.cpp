#include "data/api/requests/account_requests.h"

#include <fmt/format.h>

#include "data/api/answer_effects.h"
#include "data/master/constant_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/guild_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/shop_stores.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_info.h"
#include "data/stores/user_link.h"
#include "engine/core/message_broker.h"
#include "service/core/server_data_error.h"
#include "service/resources/download_folder.h"
#include "service/user/local_save_version_info.h"

namespace ostrel {

void UserAuthRegisterRequest::OnReceiveData() {
  if (const auto& answer = GetResultBody()) ServerData::userInfo->Update(answer->user);
}

void UserInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userLink->Replace(answer.user_link);
  ServerData::userCard->Replace(answer.user_card);
  ServerData::userDeck->Replace(answer.user_deck);
  ServerData::userQuestStatus->Replace(answer.user_quest_status);
  ServerData::userStoryMain->Replace(answer.user_story_main);
  ServerData::userTalk->Merge(answer.user_talk);
  ServerData::userMypage->Update(answer.mypage_setting);
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
  ServerData::userGuild->UpdateUserRegistrations(answer.user_guild_registration);
  ServerData::userAdMovie->Replace(answer.user_ad_movie);
  ServerData::userChallengeAchievement->Replace(answer.user_challenge_achievement);
  ServerData::userChallengeBeginnerComplete->Replace(
      answer.user_challenge_achieve_beginner_complete);
}

void LinkConnectRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userLink->Replace(answer.user_link);
}

void LinkDisonnectRequest::OnAppliReceiveData(const Answer&) {
  ServerData::userLink->Replace({});
}

void ResourceVersionRequest::OnReceiveData() {
  const auto& answer = GetResultBody();
  if (!answer || answer->client_version.empty()) return;
  const ResourceVersionModel& version = answer->client_version.front();
  // They become parts of the addresses of the downloads.
  for (const std::string& name : {version.masterVersion, version.resourceVersion}) {
    if (!IsVersionName(name)) {
      throw ServerDataError(fmt::format("the server's version \"{}\" is not a name", name));
    }
  }
  LocalSaveVersionInfo::SetVersion(version.masterVersion, version.resourceVersion);
  MessageBroker::Publish(ResourceGetEndEvent());
}

void TutorialClearRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userInfo->Update(answer.user);
  if (requestBody.tutorialNo ==
      ConstantMasterAccessor::GetIntValue(ConstantId::kAttributedTutorialNo)) {
    AnswerEffects::LogAttributionEvent("TUTORIAL", 0);
  }
}

}  // namespace ostrel
