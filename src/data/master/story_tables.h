// The stories, and the features that reading them releases.
#pragma once

#include <string>

#include "data/common/appli_date_time_util.h"
#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOStoryType : BaseDto {
  std::string name;
  // Names the fields once more for the JSON layer. A member declared above but not named here is
  // missing from that list.
  OSTREL_DERIVED_FIELDS(DTOStoryType, BaseDto, name)
};

struct DTOStoryMainPart : BaseDto {
  int part = 0;
  std::string title;
  // Kept as text. AppliDateTimeUtil::IsOver compares it with the clock, and until it has passed
  // GetAvalableList leaves the part out.
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainPart, BaseDto, part, title, releaseAt)
};

// By part id.
struct DTOStoryMainChapter : BaseDto {
  int chapter = 0;
  std::string title;
  // Pairs with missionRewards by position: with "3$6" here, the second reward there is for 6
  // reads. Both strings therefore need the same number of entries.
  std::string readMission;     // Read counts joined by "$".
  std::string missionRewards;  // One reward for each of them, joined by "$".
  // Tested apart from the part's own releaseAt: GetAvalableList does not look at the part, so a
  // chapter can pass while its part is still closed.
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainChapter, BaseDto, chapter, title, readMission, missionRewards,
                        releaseAt)
};

// By chapter id.
struct DTOStoryMainArtist : BaseDto {
  int nextStoryId = 0;
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  // The event, campaign and member rows call their field releaseConditionsText instead, so code
  // shared by the story types cannot read both by one name.
  std::string releaseConditions;
  int unlockContentId = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainArtist, BaseDto, nextStoryId, storyNo, title, rewards,
                        memberIds, season, releaseConditions, unlockContentId, releaseAt)
};

// By member id.
struct DTOStoryMainProfile : BaseDto {
  int artistStoryId = 0;  // Gives the episode its part and chapter.
  int nextStoryId = 0;
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  std::string releaseConditions;
  int unlockContentId = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainProfile, BaseDto, artistStoryId, nextStoryId, storyNo, title,
                        rewards, memberIds, season, releaseConditions, unlockContentId, releaseAt)
};

// One table holds all side episodes, so unlike the artist and profile rows these are read without
// an index. There is no nextStoryId to follow either.
struct DTOStoryMainSideEpisode : BaseDto {
  int artistStoryId = 0;  // Gives the episode its part and chapter.
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  std::string releaseConditions;
  int unlockContentId = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainSideEpisode, BaseDto, artistStoryId, storyNo, title, rewards,
                        memberIds, season, releaseConditions, unlockContentId, releaseAt)
};

struct DTOStoryMainMapPeriod : BaseDto {
  // The periods of all chapters share one table, and this id tells them apart.
  int chapterId = 0;
  std::string part;
  std::string year;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainMapPeriod, BaseDto, chapterId, part, year, releaseAt)
};

struct DTOStoryMainMapHappening : BaseDto {
  // The happenings are not split by period in their path, so a reader has to filter them by this
  // id.
  int periodId = 0;
  std::string date;
  std::string description;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMainMapHappening, BaseDto, periodId, date, description, releaseAt)
};

// By event id.
struct DTOStoryEventBasicEpisode : BaseDto {
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  std::string releaseConditionsText;
  int storyPassItemNumber = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryEventBasicEpisode, BaseDto, storyNo, title, rewards, memberIds,
                        season, releaseConditionsText, storyPassItemNumber, releaseAt)
};

// Has the same fields as an event episode, but is a type of its own with its own table, read
// without an index.
struct DTOStoryCampaignLoginEpisode : BaseDto {
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  std::string releaseConditionsText;
  int storyPassItemNumber = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryCampaignLoginEpisode, BaseDto, storyNo, title, rewards, memberIds,
                        season, releaseConditionsText, storyPassItemNumber, releaseAt)
};

// An event episode's fields plus a category.
struct DTOStoryMemberEpisode : BaseDto {
  int category = 0;
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  std::string releaseConditionsText;
  int storyPassItemNumber = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOStoryMemberEpisode, BaseDto, category, storyNo, title, rewards,
                        memberIds, season, releaseConditionsText, storyPassItemNumber, releaseAt)
};

// Carries nothing but a story id beside the base fields. The row's own id and storyId are separate
// values.
struct DTOStoryFullvoicestory : BaseDto {
  int storyId = 0;
  OSTREL_DERIVED_FIELDS(DTOStoryFullvoicestory, BaseDto, storyId)
};

struct DTOReleaseContent : BaseDto {
  std::string name;
  int storyId = 0;
  std::string description;
  std::string transition;
  OSTREL_DERIVED_FIELDS(DTOReleaseContent, BaseDto, name, storyId, description, transition)
};

// Adds the release filter to the plain part table. The methods are static and read
// MasterDataAccessor::storyMainPart, whichever instance they are called through.
class StoryMainPartMasterAccessor : public BaseMasterDataAccessor<DTOStoryMainPart> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // The default argument is evaluated at each call, so the server time is read anew. Pass one
  // `now` to several calls when their answers must agree, since a release may fall between two
  // reads.
  static DtoVector<DTOStoryMainPart> GetAvalableList(
      DateTime now = AppliDateTimeUtil::GetServerDateTime());
  // Null when no part is released.
  static DtoPtr<DTOStoryMainPart> GetLatestPart(
      DateTime now = AppliDateTimeUtil::GetServerDateTime());
};

// The same filter for a table split by part. Its static method likewise reads the shared
// storyMainChapter constant, not the instance at hand.
class StoryMainChapterMasterAccessor : public BaseSeqMasterDataAccessor<DTOStoryMainChapter> {
 public:
  using BaseSeqMasterDataAccessor::BaseSeqMasterDataAccessor;

  // Covers one part only; a list across parts takes one call for each part id.
  static DtoVector<DTOStoryMainChapter> GetAvalableList(
      int partId, DateTime now = AppliDateTimeUtil::GetServerDateTime());
};

namespace MasterDataAccessor {
// These constants are constexpr, so defining them reads no table; they only carry the path. Being
// inline, each is one object for the whole program.
inline constexpr BaseMasterDataAccessor<DTOStoryType> storyType{"/story/type"};
inline constexpr StoryMainPartMasterAccessor storyMainPart{"/story/main/part"};
// The index passed to All fills "{0}": part 2 is read from "/story/main/chapter/2".
inline constexpr StoryMainChapterMasterAccessor storyMainChapter{"/story/main/chapter/{0}"};
// Indexed by chapter id, so the ids that storyMainChapter yields lead here.
inline constexpr BaseSeqMasterDataAccessor<DTOStoryMainArtist> storyMainArtist{
    "/story/main/artist/{0}"};
// Indexed by member id, not by chapter; the chapter has to be found through artistStoryId.
inline constexpr BaseSeqMasterDataAccessor<DTOStoryMainProfile> storyMainProfile{
    "/story/main/profile/{0}"};
inline constexpr BaseMasterDataAccessor<DTOStoryMainSideEpisode> storyMainSideEpisode{
    "/story/main/side/episode"};
inline constexpr BaseMasterDataAccessor<DTOStoryMainMapPeriod> storyMainMapPeriod{
    "/story/main/map/period"};
inline constexpr BaseMasterDataAccessor<DTOStoryMainMapHappening> storyMainMapHappening{
    "/story/main/map/happening"};
// The index sits inside the path: event 7 gives "/story/event/basic/7/episode".
inline constexpr BaseSeqMasterDataAccessor<DTOStoryEventBasicEpisode> storyEventBasicEpisode{
    "/story/event/basic/{0}/episode"};
// The number is a fixed part of the path and no placeholder, so this accessor takes no index and
// reaches one table only.
inline constexpr BaseMasterDataAccessor<DTOStoryCampaignLoginEpisode> storyCampaignLoginEpisode{
    "/story/campaign/login/10001/episode"};
// Fixed in the same way: 101 belongs to the path and cannot be chosen by the caller.
inline constexpr BaseMasterDataAccessor<DTOStoryMemberEpisode> storyMemberEpisode{
    "/story/member/101/episode"};
inline constexpr BaseMasterDataAccessor<DTOStoryFullvoicestory> storyFullvoicestory{
    "/story/fullvoicestory"};
inline constexpr BaseMasterDataAccessor<DTOReleaseContent> releaseContent{"/release/content"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
