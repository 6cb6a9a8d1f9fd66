#include "data/api/requests/card_requests.h"

#include "data/stores/card_stores.h"

namespace ostrel {

void AlbumVoiceRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userMemberVoice->Merge(answer.user_member_voice);
}

void AlbumVoiceFavoriteRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userMemberVoice->Merge(answer.user_member_voice);
}

}  // namespace ostrel
