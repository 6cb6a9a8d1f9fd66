/*
 * Lists a chapter's story ids by walking its artist stories and placing after each one the side
 * and profile stories whose artistStoryId points to it.
 */
#include "data/rules/story_chapter.h"

#include "data/master/member_tables.h"
#include "data/master/story_tables.h"

namespace ostrel::StoryUtil {

std::vector<int> GetAttachedStoryIds(int artistStoryId, DateTime now) {
  using namespace MasterDataAccessor;
  std::vector<int> ids;
  for (const auto& side : storyMainSideEpisode.All()) {
    if (side->artistStoryId == artistStoryId) ids.push_back(side->id);
  }
  // `now` filters members only; side stories are taken whatever the date.
  for (const auto& member : MemberMasterAccessor::GetAvailableList(now)) {
    // Members without profile stories are passed over before their rows are asked for.
    if (!storyMainProfile.IsExists(member->id)) continue;
    for (const auto& profile : storyMainProfile.All(member->id)) {
      if (profile->artistStoryId == artistStoryId) ids.push_back(profile->id);
    }
  }
  return ids;
}

std::vector<int> GetChapterStoryIds(int chapterId, DateTime now) {
  std::vector<int> ids;
  for (const auto& artist : MasterDataAccessor::storyMainArtist.All(chapterId)) {
    ids.push_back(artist->id);
    for (const int id : GetAttachedStoryIds(artist->id, now)) ids.push_back(id);
  }
  return ids;
}

}  // namespace ostrel::StoryUtil
