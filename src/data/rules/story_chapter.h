// The stories that a chapter of the main story counts: each artist story, followed by the side
// stories and the profile stories that are listed with it. The chapter's read count, and with it
// its rewards, is taken over these, both by the episode list and by the server.
#pragma once

#include <vector>

#include "data/common/appli_date_time_util.h"

namespace ostrel::StoryUtil {

// Profile stories count only for the members who are out.
std::vector<int> GetChapterStoryIds(int chapterId,
                                    DateTime now = AppliDateTimeUtil::GetServerDateTime());
// The side and profile stories listed with one artist story, sides first, each in table order.
std::vector<int> GetAttachedStoryIds(int artistStoryId,
                                     DateTime now = AppliDateTimeUtil::GetServerDateTime());

}  // namespace ostrel::StoryUtil
