/*
 * Takes the common keys of an answer into the stores, then raises the talk and mission banners
 * that follow from it. Receive drives the rest: it notes which mission steps were already
 * receivable, merges the rows, and only then asks for banners. Both mission checks read the same
 * stores, so the order of these calls decides what counts as newly cleared.
 */
#include "data/api/answer_merge.h"

#include "data/api/answer_effects.h"
#include "data/api/challenge_banners.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/reward_type.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/event_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/room_stores.h"
#include "data/stores/story_stores.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "engine/text/strings.h"

namespace ostrel::AnswerMerge {
namespace {

// A common key reaches its store only through a line here, so a key added to BaseAppliResponse
// needs one too. Rewards go to TempData, not to a ServerData store.
void UpdateRewardData(const BaseAppliResponse& answer) {
  ServerData::userInfo->Update(answer.user);
  ServerData::userCurrency->UpdateCurrency(answer.user_currency);
  ServerData::userMember->Merge(answer.user_member);
  ServerData::userMusic->Merge(answer.user_music);
  ServerData::userCard->Merge(answer.user_card);
  ServerData::userItem->Merge(answer.user_item);
  ServerData::userRecovery->Merge(answer.user_recovery);
  ServerData::userStoryMain->Merge(answer.user_story_main);
  ServerData::userSelectticket->Merge(answer.user_selectticket);
  ServerData::userEmblem->Merge(answer.user_emblem);
  ServerData::userConfirm->Merge(answer.user_confirm);
  ServerData::userProfileBg->Merge(answer.user_profile_bg);
  ServerData::userMypageBg->Merge(answer.user_mypage_bg);
  ServerData::userTicket->Merge(answer.user_ticket);
  ServerData::userRoomItem->Merge(answer.user_room_item);
  ServerData::userTalkItem->Merge(answer.user_talk_item);
  ServerData::userTalkRoom->Merge(answer.user_talk_room);
  ServerData::userChallengeAchieveDaily->Merge(answer.user_challenge_achieve_daily);
  ServerData::userChallengeAchieveWeekly->Merge(answer.user_challenge_achieve_weekly);
  ServerData::userChallengeAchieveGuide->Merge(answer.user_challenge_achieve_guide);
  ServerData::userChallengeAchieveAchievement->Merge(answer.user_challenge_achieve_achievement);
  ServerData::userChallengeAchieveBeginner->Merge(answer.user_challenge_achieve_beginner);
  ServerData::userBasicEventItem->Merge(answer.user_basic_event_item);
  TempData::UpdateReward(answer.reward);
}

// Raises one banner for each TALK row, so two such rows give two banners. Other reward types are
// passed over.
void NotifyTalk(const BaseAppliResponse& answer) {
  for (const auto& reward : answer.reward) {
    if (static_cast<RewardType>(reward->type) == RewardType::TALK)
      AnswerEffects::ShowTalkBanner(reward->masterId);
  }
}

void NotifyAchievedChallenge(const BaseAppliResponse& answer, std::string_view path,
                             const std::set<ChallengeStep>& receivableBefore) {
  for (const ChallengeBanner& banner : MakeChallengeBanners(answer, path, receivableBefore)) {
    AnswerEffects::ShowChallengeBanner(banner.challengeType, banner.description);
  }
}

}  // namespace

// True only when both ids are filled and differ. With the stored id "A", a body id of "B" gives
// true, while an empty one gives false. Without a stored user the answer is also taken in.
bool IsForAnotherPlayer(const BaseAppliPostBody& body) {
  const auto user = ServerData::userInfo->user;
  return user && !IsBlank(user->playerId) && !IsBlank(body.playerId) &&
         user->playerId != body.playerId;
}

void Receive(BaseAppliResponse& answer, std::string_view serverTime, std::string_view path) {
  // Set first, so that a handler given the answer after the merge can read its time.
  answer.t = AppliDateTimeUtil::StringToDateTime(serverTime);
  // Must run before the merge. Taken afterwards, the set would already hold the steps this answer
  // cleared, and MakeChallengeBanners would drop every one of them.
  const std::set<ChallengeStep> receivableBefore = FindReceivableSteps(answer, path);
  UpdateRewardData(answer);
  NotifyTalk(answer);
  NotifyAchievedChallenge(answer, path, receivableBefore);
}

}  // namespace ostrel::AnswerMerge
