/*
 * Collects the story rows of one member by putting each row through the same two tests: its
 * release time has passed, and its memberIds text names the member. The three getters differ in
 * how they reach the rows, by member, over a whole table, or chapter by chapter.
 */
#include "card/member_util.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/master/story_tables.h"
#include "data/rules/data_convert_util.h"

namespace ostrel::MemberUtil {
namespace {

bool Names(std::string_view memberIds, int memberId) {
  // The text is parsed and compared as whole numbers, so member 1 is not found in a text that
  // holds only 11.
  const std::vector<int> ids = DataConvertUtil::GetMemberIds(memberIds);
  return std::ranges::find(ids, memberId) != ids.end();
}

template <class Row>
bool Counts(const Row& row, int memberId) {
  return AppliDateTimeUtil::IsOver(row.releaseAt) && Names(row.memberIds, memberId);
}

}  // namespace

DtoVector<DTOStoryMainProfile> GetProfileStories(int memberId) {
  DtoVector<DTOStoryMainProfile> stories;
  // A member without profile stories has no file of them.
  if (!MasterDataAccessor::storyMainProfile.IsExists(memberId)) return stories;
  for (const auto& row : MasterDataAccessor::storyMainProfile.All(memberId)) {
    if (Counts(*row, memberId)) stories.push_back(row);
  }
  return stories;
}

DtoVector<DTOStoryMainSideEpisode> GetSideEpisodeStories(int memberId) {
  DtoVector<DTOStoryMainSideEpisode> stories;
  for (const auto& row : MasterDataAccessor::storyMainSideEpisode.All()) {
    if (Counts(*row, memberId)) stories.push_back(row);
  }
  return stories;
}

DtoVector<DTOStoryMainArtist> GetArtistStories(int memberId) {
  DtoVector<DTOStoryMainArtist> stories;
  for (const auto& part : StoryMainPartMasterAccessor::GetAvalableList()) {
    for (const auto& chapter : StoryMainChapterMasterAccessor::GetAvalableList(part->id)) {
      // A chapter without artist rows is passed over before its rows are asked for, as with the
      // profile stories above.
      if (!MasterDataAccessor::storyMainArtist.IsExists(chapter->id)) continue;
      for (const auto& row : MasterDataAccessor::storyMainArtist.All(chapter->id)) {
        if (Counts(*row, memberId)) stories.push_back(row);
      }
    }
  }
  return stories;
}

}  // namespace ostrel::MemberUtil
