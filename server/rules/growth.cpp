#include "server/rules/growth.h"

#include <algorithm>

#include "data/api/models/card_models.h"
#include "data/api/models/story_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/id_list.h"
#include "data/master/card_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/grade_tables.h"
#include "data/master/profile_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/card_util.h"
#include "server/api/call.h"
#include "server/rules/conditions.h"
#include "server/rules/costs.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::ReasonType;

// `levels` ascend, and each id is a level.
template <class Level>
int LevelAt(const DtoList<Level>& levels, int experience) {
  int reached = levels.front()->id;
  for (const auto& level : levels) {
    if (level->totalExperience <= experience) reached = level->id;
  }
  return reached;
}

void AddMemberFans(Call& call, int memberId, int fans) {
  UserMemberModel& member =
      call.Me().TableOf<UserMemberModel>().Obtain(&UserMemberModel::memberId, memberId);
  member.fan += fans;
  for (const auto& rank : Master::gradeMemberRank.All()) {
    if (rank->id <= member.gradeMemberRankId || member.fan < rank->memberFan) continue;
    member.gradeMemberRankId = rank->id;
    for (const auto& reward : Master::gradeMemberReward.All(memberId)) {
      if (reward->memberRankId != rank->id) continue;
      GrantAll(call, reward->rewards, ReasonType::MEMBER_RANK_UP);
    }
  }
}

void AddArtistFans(Call& call, int fans) {
  UserModel& user = call.Me().User();
  user.totalFan += fans;
  for (const auto& rank : Master::gradeGroupRank.All()) {
    if (rank->id <= user.rank || user.totalFan < rank->totalFan) continue;
    user.rank = rank->id;
    GrantAll(call, rank->rewards, ReasonType::GRADE_GROUP_RANK);
  }
}

void ReleaseInChapter(Call& call, int partId, int chapterId, std::vector<int>& released) {
  const auto chapters = call.Me().TableOf<UserStoryMainModel>();
  for (const auto& story : Master::storyMainArtist.All(chapterId)) {
    if (!AppliDateTimeUtil::IsOver(story->releaseAt, call.Now()) ||
        !AreConditionsMet(call.Me(), story->releaseConditions)) {
      continue;
    }
    UserStoryMainModel& chapter = chapters.Obtain(&UserStoryMainModel::chapterId, chapterId);
    if (IdList::Contains(chapter.releasedStoryIds, story->id)) continue;
    chapter.partId = partId;
    chapter.releasedStoryIds = IdList::Append(chapter.releasedStoryIds, std::to_string(story->id));
    released.push_back(story->id);
  }
}

}  // namespace

void AddUserExperience(Call& call, int experience) {
  UserModel& user = call.Me().User();
  const auto levels = Master::userLevel.All();
  user.experience = std::min(user.experience + experience, levels.back()->totalExperience);
  const int level = LevelAt(levels, user.experience);
  if (level <= user.level) return;
  user.level = level;
  AddStamina(call, ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaAutoRecoveryMax));
}

void AddCardExperience(UserCardModel& card, int experience) {
  const int rarity = Master::card.Get(card.cardId)->rarity;
  const int cap =
      Master::cardLevelRarity.Find(rarity, CardUtil::GetMaxLevel(card))->totalExperience;
  card.experience = std::min(card.experience + experience, cap);
  card.level = LevelAt(Master::cardLevelRarity.All(rarity), card.experience);
}

void AddCardFans(Call& call, UserCardModel& card, int fans) {
  const int gained = std::min(fans, CardUtil::GetMaxFanNum(card) - card.fan);
  if (gained <= 0) return;
  card.fan += gained;
  AddMemberFans(call, Master::card.Get(card.cardId)->memberId, gained);
  AddArtistFans(call, gained);
}

std::vector<int> ReleaseEarnedStories(Call& call) {
  std::vector<int> released;
  for (const auto& part : Master::storyMainPart.All()) {
    for (const auto& chapter : Master::storyMainChapter.All(part->id)) {
      ReleaseInChapter(call, part->id, chapter->id, released);
    }
  }
  return released;
}

}  // namespace ostrel::server
