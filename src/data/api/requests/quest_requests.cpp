#include "data/api/requests/quest_requests.h"

#include "data/stores/card_stores.h"
#include "data/stores/quest_stores.h"

namespace ostrel {

void QuestCheckRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestMainChapter->Replace(answer.user_quest_main_chapter);
  ServerData::userQuestDailyChapter->Replace(answer.user_quest_daily_chapter);
  ServerData::userQuestDailyChapterCounter->Replace(answer.user_quest_daily_chapter_counter);
  ServerData::userScoreMission->Replace(answer.user_score_mission);
  ServerData::userMusicReleased->Replace(answer.user_music_released);
}

void QuestMainSuccessRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestStatus->Merge(answer.user_quest_status);
}

void QuestMainFailureRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestStatus->Merge(answer.user_quest_status);
}

void QuestMainRetireRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestStatus->Replace(answer.user_quest_status);
}

void QuestDailySuccessRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestStatus->Merge(answer.user_quest_status);
}

void QuestDailyFailureRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestStatus->Merge(answer.user_quest_status);
}

void QuestDailyRetireRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userQuestStatus->Replace(answer.user_quest_status);
}

void MusicFavoriteRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userMusicReleased->Merge(answer.user_music_released);
}

void DeckUpdateRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userDeck->Merge(answer.user_deck);
}

}  // namespace ostrel
