// The stories in which a member takes part, for the screens of other features that list them.
#pragma once

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOStoryMainArtist;
struct DTOStoryMainProfile;
struct DTOStoryMainSideEpisode;

namespace MemberUtil {

// Only rows whose release time has passed, each list in the order of its tables.
DtoVector<DTOStoryMainProfile> GetProfileStories(int memberId);
DtoVector<DTOStoryMainSideEpisode> GetSideEpisodeStories(int memberId);
// Walks the released parts and their released chapters.
DtoVector<DTOStoryMainArtist> GetArtistStories(int memberId);

}  // namespace MemberUtil

}  // namespace ostrel
