/*
 * Adds experience and fans and applies what follows from them. Levels are looked up again from the
 * new total, while ranks are climbed one by one with their rewards. Fans flow from a card to its
 * member and on to the artist. Stories are not released by a gain itself: ReleaseEarnedStories has
 * to run after the gains, because its conditions read the fans, ranks and cards that these change.
 */
#include "server/rules/growth.h"

#include <algorithm>

#include "data/api/models/card_models.h"
#include "data/api/models/story_models.h"
#include "data/api/models/user_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "data/master/card_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/grade_tables.h"
#include "data/master/member_tables.h"
#include "data/master/profile_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/card_util.h"
#include "data/rules/story_util.h"
#include "engine/text/strings.h"
#include "server/api/call.h"
#include "server/rules/album_marks.h"
#include "server/rules/conditions.h"
#include "server/rules/costs.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// The episode list announces the side and profile stories listed here, and then clears it.
constexpr const char* kStoryReleasedMark = "story_released";
using AppliEnum::ReasonType;

// `levels` ascend, and each id is a level.
template <class Level>
int LevelAt(const DtoList<Level>& levels, int experience) {
  // Starts from the first level, so the list must not be empty. With totals of 0, 100 and 250 for
  // levels 1 to 3, an experience of 120 gives level 2.
  int reached = levels.front()->id;
  for (const auto& level : levels) {
    if (level->totalExperience <= experience) reached = level->id;
  }
  return reached;
}

void AddFansOfMember(Call& call, int memberId, int fans) {
  UserMemberModel& member =
      call.Me().TableOf<UserMemberModel>().Obtain(&UserMemberModel::memberId, memberId);
  member.fan += fans;
  for (const auto& rank : Master::gradeMemberRank.All()) {
    // Skips ranks already held, so none is paid twice, while a large gain can climb several in one
    // call. This needs the ranks in ascending order of id, since a lower one that came later would
    // be passed over.
    if (rank->id <= member.gradeMemberRankId || member.fan < rank->memberFan) continue;
    member.gradeMemberRankId = rank->id;
    for (const auto& reward : Master::gradeMemberReward.All(memberId)) {
      if (reward->memberRankId != rank->id) continue;
      GrantAll(call, reward->rewards, ReasonType::MEMBER_RANK_UP);
    }
  }
}

// Climbs the group ranks in the same way as the member's, by the fans of all members together.
void AddArtistFans(Call& call, int fans) {
  UserModel& user = call.Me().User();
  user.totalFan += fans;
  for (const auto& rank : Master::gradeGroupRank.All()) {
    if (rank->id <= user.rank || user.totalFan < rank->totalFan) continue;
    user.rank = rank->id;
    GrantAll(call, rank->rewards, ReasonType::GRADE_GROUP_RANK);
  }
}

// Nothing is paid here, so a story that can be had just for items stays locked.
bool IsEarned(Call& call, const std::string& releaseAt, const std::string& conditions) {
  return AppliDateTimeUtil::IsOver(releaseAt, call.Now()) &&
         AreConditionsMet(call.Me(), conditions);
}

// Lists the story as released in the row of its chapter, which is made when it is the first.
bool Release(Call& call, int partId, int chapterId, int storyId) {
  UserStoryMainModel& chapter =
      call.Me().TableOf<UserStoryMainModel>().Obtain(&UserStoryMainModel::chapterId, chapterId);
  // Obtain searches by chapter alone, so the part is filled in here for a row that was just made.
  chapter.partId = partId;
  // False tells the callers that the story is not new, which keeps it out of their lists.
  if (IdList::Contains(chapter.releasedStoryIds, storyId)) return false;
  chapter.releasedStoryIds = IdList::Append(chapter.releasedStoryIds, std::to_string(storyId));
  MarkNewStory(call.Me(), storyId);
  return true;
}

// A side or profile story goes with its artist story's chapter.
template <class Dto>
void ReleaseAttached(Call& call, const Dto& story, std::vector<int>& released) {
  if (!IsEarned(call, story.releaseAt, story.releaseConditions)) return;
  if (Release(call, StoryUtil::GetPartId(story.artistStoryId),
              StoryUtil::GetChapterId(story.artistStoryId), story.id)) {
    released.push_back(story.id);
  }
}

}  // namespace

void AddUserExperience(Call& call, int experience) {
  UserModel& user = call.Me().User();
  const auto levels = Master::userLevel.All();
  // Experience stops at the total of the last level, and what goes beyond is dropped.
  user.experience = std::min(user.experience + experience, levels.back()->totalExperience);
  const int level = LevelAt(levels, user.experience);
  if (level <= user.level) return;
  user.level = level;
  // Given once per call, even when the experience brings several levels.
  AddStamina(call, ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaAutoRecoveryMax));
}

void AddCardExperience(UserCardModel& card, int experience) {
  const int rarity = Master::card.Get(card.cardId)->rarity;
  // The cap follows the highest level that this card can have at present, so the level found below
  // does not pass it either.
  const int cap =
      Master::cardLevelRarity.Find(rarity, CardUtil::GetMaxLevel(card))->totalExperience;
  card.experience = std::min(card.experience + experience, cap);
  card.level = LevelAt(Master::cardLevelRarity.All(rarity), card.experience);
}

void AddCardFans(Call& call, UserCardModel& card, int fans) {
  // Only what fits under the cap is passed on: a card at 990 of 1000 that gets 30 fans gives 10 to
  // its member and the artist. A full card gives none.
  const int gained = std::min(fans, CardUtil::GetMaxFanNum(card) - card.fan);
  if (gained <= 0) return;
  card.fan += gained;
  AddMemberFans(call, Master::card.Get(card.cardId)->memberId, gained);
}

void AddMemberFans(Call& call, int memberId, int fans) {
  AddFansOfMember(call, memberId, fans);
  AddArtistFans(call, fans);
}

// One pass is enough, because a story condition asks for a story that was read, and a release does
// not touch the read list.
std::vector<int> ReleaseEarnedStories(Call& call) {
  std::vector<int> released;
  for (const auto& part : Master::storyMainPart.All()) {
    for (const auto& chapter : Master::storyMainChapter.All(part->id)) {
      for (const auto& story : Master::storyMainArtist.All(chapter->id)) {
        // The order matters: Release changes the chapter's row, so it may run only after the story
        // has proved to be earned.
        if (IsEarned(call, story->releaseAt, story->releaseConditions) &&
            Release(call, part->id, chapter->id, story->id)) {
          released.push_back(story->id);
        }
      }
    }
  }
  // Collected apart, since the notice lists these alone and the answer puts them last.
  std::vector<int> attached;
  for (const auto& side : Master::storyMainSideEpisode.All())
    ReleaseAttached(call, *side, attached);
  for (const auto& member : Master::member.All()) {
    if (!Master::storyMainProfile.IsExists(member->id)) continue;
    for (const auto& profile : Master::storyMainProfile.All(member->id)) {
      ReleaseAttached(call, *profile, attached);
    }
  }
  if (!attached.empty()) {
    UserConfirmModel& notice =
        call.Me().TableOf<UserConfirmModel>().Obtain(&UserConfirmModel::type, kStoryReleasedMark);
    // Appends, so that ids which have not been announced yet are kept.
    notice.data = IdList::Append(notice.data, Join(attached, IdList::kSeparator));
  }
  released.insert(released.end(), attached.begin(), attached.end());
  return released;
}

}  // namespace ostrel::server
