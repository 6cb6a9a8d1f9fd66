// Reading the main story and the member stories: what a reading earns and releases, favourites,
// and the rewards for the number of a chapter's stories read.
#include "data/common/appli_enum/stories.h"

#include <algorithm>
#include <optional>

#include "data/api/endpoints/story_endpoints.h"
#include "data/api/models/card_models.h"
#include "data/api/models/quest_models.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "data/master/member_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/story_chapter.h"
#include "data/rules/story_util.h"
#include "engine/text/strings.h"
#include "server/api/route.h"
#include "server/rules/conditions.h"
#include "server/rules/growth.h"
#include "server/rules/missions.h"
#include "server/rules/rewards.h"
#include "server/rules/songs.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::StoryType;

// Read counts and the rewards for them are joined by this in the tables and in the player's row.
constexpr std::string_view kMissionSeparator = "$";

// Nothing for an id that no table holds, or for an event story.
std::optional<StoryUtil::StoryCommonData> FindStory(int storyId) {
  // Ids from the client arrive here unchecked, so each kind of story is looked up in its own table
  // before its data is read at the end.
  if (storyId <= 0) return std::nullopt;
  switch (StoryUtil::GetStoryType(storyId)) {
    case StoryType::ARTIST: {
      // These stories are listed by chapter, so the chapter has to exist as well as the story
      // within it.
      const int chapterId = StoryUtil::GetChapterId(StoryType::ARTIST, storyId);
      if (!Master::storyMainArtist.IsExists(chapterId) ||
          !Master::storyMainArtist.IsExistsId(chapterId, storyId)) {
        return std::nullopt;
      }
      break;
    }
    case StoryType::PROFILE: {
      // Listed by member instead of by chapter.
      const int memberId = StoryUtil::GetMemberId(storyId);
      if (!Master::storyMainProfile.IsExists(memberId) ||
          !Master::storyMainProfile.IsExistsId(memberId, storyId)) {
        return std::nullopt;
      }
      break;
    }
    case StoryType::SIDE:
      if (!Master::storyMainSideEpisode.IsExistsId(storyId)) return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  return StoryUtil::GetStoryCommonData(storyId);
}

// The player's row of the chapter in which the story is listed; made when there is none.
UserStoryMainModel& ChapterOf(Call& call, const StoryUtil::StoryCommonData& story) {
  // The part is written on every call, so that a row just made gets it too. A new row lists no
  // released stories, and ReadStory then refuses the story as locked.
  const int chapterId = StoryUtil::GetChapterId(story.storyType, story.id);
  UserStoryMainModel& chapter =
      call.Me().TableOf<UserStoryMainModel>().Obtain(&UserStoryMainModel::chapterId, chapterId);
  chapter.partId = StoryUtil::GetPartId(story.storyType, story.id);
  return chapter;
}

// Compares whole entries and not pieces of text: taking 12 out of a list of 12 and 112 leaves 112.
// An id that is not listed changes nothing.
std::string Without(std::string_view list, int id) {
  std::vector<std::string> kept = IdList::Entries(list);
  std::erase(kept, std::to_string(id));
  return Join(kept, IdList::kSeparator);
}

// Whether one of the text's story conditions is the reading of this story.
bool NamesStory(std::string_view conditions, int storyId) {
  // The text is taken apart in three steps: groups at "&", the single conditions of a group, and
  // the numbers of a condition. It does not matter in which group the story stands.
  for (const std::string& group : Split(conditions, "&", EmptyPieces::Drop)) {
    for (const std::string& one : IdList::Entries(group)) {
      const std::vector<int> numbers = DataConvertUtil::ToIntList(one, DataConvertUtil::DATA_SPLIT);
      // The first number is the kind of condition and the third the story's id. The size is tested
      // first, so that shorter conditions are passed over instead of read beyond their end.
      if (numbers.size() > 2 &&
          numbers[0] == static_cast<int>(AppliEnum::ReleaseConditionType::Story) &&
          numbers[2] == storyId) {
        return true;
      }
    }
  }
  return false;
}

// The member documents that wait for this story, and that its reading has now opened.
void OpenDocuments(Call& call, int storyId, StoryMainReadResponse& answer) {
  for (const auto& member : Master::member.All()) {
    if (!Master::memberPersonalDetail.IsExists(member->id)) continue;
    for (const auto& detail : Master::memberPersonalDetail.All(member->id)) {
      // Both tests are needed. The first keeps out documents that do not depend on this story and
      // may have been open before; the second keeps out those that still wait for something else.
      if (!NamesStory(detail->releaseConditions, storyId) ||
          !AreConditionsMet(call.Me(), detail->releaseConditions)) {
        continue;
      }
      answer.user_member_personal.push_back(
          MakeRow(UserMemberPersonalModel{.memberId = member->id, .personalId = detail->id}));
    }
  }
  // The same two tests for the relationships, which form one list and not one for each member.
  if (!Master::memberRelationship.IsExists()) return;
  for (const auto& relationship : Master::memberRelationship.All()) {
    if (!NamesStory(relationship->releaseConditions, storyId) ||
        !AreConditionsMet(call.Me(), relationship->releaseConditions)) {
      continue;
    }
    answer.user_member_relationship.push_back(
        MakeRow(UserMemberRelationshipModel{.relationshipId = relationship->id}));
  }
}

StoryMainReadResponse ReadStory(Call& call, const StoryMainReadPost& body) {
  StoryMainReadResponse answer;
  // Event stories keep their progress with their event.
  if (body.typeId == static_cast<int>(StoryType::EVENT)) return answer;
  const auto story = FindStory(body.episodeId);
  // The type sent by the client has to agree with the one that the id gives.
  Require(story && static_cast<int>(story->storyType) == body.typeId, "no such story");
  UserStoryMainModel& chapter = ChapterOf(call, *story);
  Require(IdList::Contains(chapter.releasedStoryIds, story->id), "the story is locked");
  // A story read again gives an empty answer and not an error. The rewards and the mission
  // progress below therefore come once for each story.
  if (IdList::Contains(chapter.readStoryIds, story->id)) return answer;

  // Marked as read before anything is released: the conditions checked further down are judged by
  // the player's own rows and have to find this story there.
  chapter.readStoryIds = IdList::Append(chapter.readStoryIds, std::to_string(story->id));
  AdvanceMissions(call, "StoryRead", 1, std::to_string(story->id));
  GrantAll(call, story->rewards, AppliEnum::ReasonType::STORY_FIRST_READ);
  ReleaseEarnedStories(call);
  // The released songs come back as ids, while the client is sent the player's rows for them.
  for (const int musicId : ReleaseEarnedSongs(call)) {
    answer.user_music_released.push_back(call.Me().TableOf<UserMusicReleasedModel>().FindBy(
        &UserMusicReleasedModel::musicId, musicId));
  }
  OpenDocuments(call, story->id, answer);
  return answer;
}

// A locked story may be a favourite, but only in a chapter that the player has reached: every row
// lists a released story.
BaseAppliResponse Favor(Call& call, const StoryMainFavoritePost& body) {
  const auto story = FindStory(body.storyId);
  Require(story && static_cast<int>(story->storyType) == body.typeId, "no such story");
  // Looks the row up without making one. ChapterOf would create it, and the check below could no
  // longer tell whether the chapter was reached.
  const auto row = call.Me().TableOf<UserStoryMainModel>().FindBy(
      &UserStoryMainModel::chapterId, StoryUtil::GetChapterId(story->storyType, story->id));
  Require(row != nullptr, "the chapter is not reached yet");
  UserStoryMainModel& chapter = *row;
  // The list changes only when the wish differs from what is stored, so a repeated request neither
  // adds the story twice nor fails. Any number but 0 asks for a favourite.
  const bool isFavorite = IdList::Contains(chapter.favoriteStoryIds, story->id);
  if (body.isFavorite != 0 && !isFavorite) {
    chapter.favoriteStoryIds = IdList::Append(chapter.favoriteStoryIds, std::to_string(story->id));
  } else if (body.isFavorite == 0 && isFavorite) {
    chapter.favoriteStoryIds = Without(chapter.favoriteStoryIds, story->id);
  }
  return {};
}

BaseAppliResponse ReceiveChapterRewards(Call& call, const StoryMainChapterRewardPost& body) {
  Require(Master::storyMainChapter.IsExists(body.partId) &&
              Master::storyMainChapter.IsExistsId(body.partId, body.chapterId),
          "no such chapter");
  Require(!body.targetMission.empty(), "nothing to receive");
  const auto master = Master::storyMainChapter.Find(body.partId, body.chapterId);
  // Two lists that belong together by position. With counts "3$6", the target 6 is found at index
  // 1 and earns the second entry of the rewards.
  const std::vector<int> counts =
      DataConvertUtil::ToIntList(master->readMission, kMissionSeparator.front());
  const std::vector<std::string> rewards = Split(master->missionRewards, kMissionSeparator);

  UserStoryMainModel& chapter = call.Me().TableOf<UserStoryMainModel>().Obtain(
      &UserStoryMainModel::chapterId, body.chapterId);
  chapter.partId = body.partId;
  // Counts the chapter's stories, as listed for this moment, that the player has read; other ids
  // in her row do not add to the number.
  const auto read =
      std::ranges::count_if(StoryUtil::GetChapterStoryIds(body.chapterId, call.Now()),
                            [&](int id) { return IdList::Contains(chapter.readStoryIds, id); });

  // Each target is a read count from the table, not a position. One that fails refuses the whole
  // request, and with it the rewards granted for the targets before it.
  for (const int target : body.targetMission) {
    const auto at = std::ranges::find(counts, target);
    Require(at != counts.end(), "no such reward");
    const auto index = static_cast<std::size_t>(at - counts.begin());
    // The table may hold fewer rewards than counts, so the index is checked on its own.
    Require(index < rewards.size(), "no such reward");
    Require(read >= target, "not read enough");
    // Read anew for each target, because the end of the loop adds to it. A target named twice in
    // one request is thus refused the second time.
    const std::vector<int> received =
        DataConvertUtil::ToIntList(chapter.receivedMission, kMissionSeparator.front());
    Require(std::ranges::find(received, target) == received.end(), "received already");
    GrantAll(call, rewards[index], AppliEnum::ReasonType::STORY_MISSION);
    // Grows from "" to "3" and then "3$6"; the first entry gets no separator before it.
    chapter.receivedMission =
        chapter.receivedMission.empty()
            ? std::to_string(target)
            : chapter.receivedMission + std::string(kMissionSeparator) + std::to_string(target);
  }
  return {};
}

const Route kRoutes[] = {
    {kStoryMainReadEndpoint, ReadStory},
    {kStoryMainFavoriteEndpoint, Favor},
    {kStoryMainChapterRewardEndpoint, ReceiveChapterRewards},
};

}  // namespace
}  // namespace ostrel::server
