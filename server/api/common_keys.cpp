#include "server/api/common_keys.h"

#include <algorithm>

#include "data/api/endpoint.h"
#include "data/api/models/common_key_models.h"
#include "server/api/call.h"

namespace ostrel::server {
namespace {

template <class Visit>
void ForEachRowList(BaseAppliResponse& answer, Visit visit) {
  visit(answer.user_currency);
  visit(answer.user_member);
  visit(answer.user_music);
  visit(answer.user_card);
  visit(answer.user_item);
  visit(answer.user_recovery);
  visit(answer.user_story_main);
  visit(answer.user_selectticket);
  visit(answer.user_emblem);
  visit(answer.user_confirm);
  visit(answer.user_profile_bg);
  visit(answer.user_mypage_bg);
  visit(answer.user_ticket);
  visit(answer.user_room_item);
  visit(answer.user_talk_item);
  visit(answer.user_talk_room);
  visit(answer.user_challenge_achieve_daily);
  visit(answer.user_challenge_achieve_weekly);
  visit(answer.user_challenge_achieve_guide);
  visit(answer.user_challenge_achieve_achievement);
  visit(answer.user_challenge_achieve_beginner);
  visit(answer.user_basic_event_item);
}

template <class T>
void AddMissing(Rows<T>& list, const Rows<T>& rows) {
  for (const Row<T>& row : rows) {
    if (std::find(list.begin(), list.end(), row) == list.end()) list.push_back(row);
  }
}

}  // namespace

void AddChangedRows(Call& call, BaseAppliResponse& answer) {
  if (!call.HasMe()) return;
  Player& player = call.Me();
  for (const auto& user : player.TableOf<UserModel>().Changed()) answer.user = *user;
  ForEachRowList(answer, [&]<class T>(Rows<T>& list) {
    if (player.HasOpened<T>()) AddMissing(list, player.TableOf<T>().Changed());
  });
  AddMissing(answer.reward, call.rewards);
}

void AddAllRows(Player& player, BaseAppliResponse& answer) {
  answer.user = player.User();
  ForEachRowList(answer, [&]<class T>(Rows<T>& list) { list = player.TableOf<T>().All(); });
}

}  // namespace ostrel::server
