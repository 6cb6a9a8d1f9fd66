#include "data/api/requests/event_requests.h"

#include "data/stores/event_stores.h"

namespace ostrel {

void EventBasicRankingInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::rankingMyself->Update(answer.ranking_myself, /*isClear=*/false);
}

void EventBasicRankingGetRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::rankingMyself->Update(answer.ranking_myself, /*isClear=*/false);
}

void EventBasicSpecialReceiveRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::eventBasicUserStatus->Merge(answer.event_basic_user_status);
}

void EventBasicHomeCheckRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::eventBasicUserStatus->Replace(answer.event_basic_user_status);
  ServerData::eventBasicUserStory->Replace(answer.event_basic_user_story);
}

}  // namespace ostrel
