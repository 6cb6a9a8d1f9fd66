/*
 * Merges the talk rows of four different answers into the one userTalk store, so a talk looks the
 * same to its readers whichever request brought it last.
 */
#include "data/api/requests/talk_requests.h"

#include "data/stores/story_stores.h"

namespace ostrel {

void TalkInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userTalk->Merge(answer.user_talk);
}

void TalkListRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userTalk->Merge(answer.user_talk);
}

void TalkReadyRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userTalk->Merge(answer.user_talk);
}

void TalkUpdateRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userTalk->Merge(answer.user_talk);
}

}  // namespace ostrel
