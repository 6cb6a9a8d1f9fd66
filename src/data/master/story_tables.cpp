/*
 * Narrows the part and chapter tables to the rows whose release time has passed at a given moment.
 */
#include "data/master/story_tables.h"

namespace ostrel {

DtoVector<DTOStoryMainPart> StoryMainPartMasterAccessor::GetAvalableList(DateTime now) {
  return MasterDataAccessor::storyMainPart.All().Where(
      [&](const auto& row) { return AppliDateTimeUtil::IsOver(row.releaseAt, now); });
}

DtoPtr<DTOStoryMainPart> StoryMainPartMasterAccessor::GetLatestPart(DateTime now) {
  const auto parts = GetAvalableList(now);
  // Takes the last row of the filtered list without comparing dates, so the order of the list
  // decides which part is the latest.
  return parts.empty() ? nullptr : parts.back();
}

DtoVector<DTOStoryMainChapter> StoryMainChapterMasterAccessor::GetAvalableList(int partId,
                                                                               DateTime now) {
  return MasterDataAccessor::storyMainChapter.All(partId).Where(
      [&](const auto& row) { return AppliDateTimeUtil::IsOver(row.releaseAt, now); });
}

}  // namespace ostrel
