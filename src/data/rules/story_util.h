// Story ids, and what the player has released and read. See also story_assets.h and story_text.h.
//
// The first digit of an id is its type. An artist id begins with its part id (3 digits) and with
// its chapter id (5 digits); digits 2 to 4 of a profile id are the member's id.
#pragma once

#include <optional>
#include <string>

#include "data/api/models/story_models.h"

namespace ostrel::AppliEnum {
enum class StoryType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct DTOStoryMainArtist;
struct DTOStoryMainProfile;
struct DTOStoryMainSideEpisode;

namespace StoryUtil {

// One story, whichever table holds it.
struct StoryCommonData {
  explicit StoryCommonData(const DTOStoryMainArtist& row);
  explicit StoryCommonData(const DTOStoryMainProfile& row);
  explicit StoryCommonData(const DTOStoryMainSideEpisode& row);

  AppliEnum::StoryType storyType{};
  int id = 0;
  int artistStoryId = 0;  // 0 for an artist story.
  int nextStoryId = 0;    // 0 for a side story.
  int storyNo = 0;
  std::string title;
  std::string rewards;
  std::string memberIds;
  std::string season;
  std::string releaseConditions;
  int unlockContentId = 0;
  std::string releaseAt;
};

AppliEnum::StoryType GetStoryType(int storyId);
// The numbers that the player sees; 0 unless it is an artist story.
int GetPart(int storyId);
int GetChapter(int storyId);
// 0 unless it is a profile story.
int GetMemberId(int storyId);

// Where the story is listed: a profile or side story with its artist story, an event story in 0.
int GetPartId(AppliEnum::StoryType storyType, int storyId);
int GetPartId(int storyId);
int GetChapterId(AppliEnum::StoryType storyType, int storyId);
int GetChapterId(int storyId);

// Nothing for an event story. Throws for an id that its table lacks.
std::optional<StoryCommonData> GetStoryCommonData(int storyId);

bool IsReleased(const UserStoryMainModel& model, int storyId);
bool IsReleased(int partId, int chapterId, int storyId);
bool IsRead(const UserStoryMainModel& model, int storyId);
bool IsRead(int storyId);
bool IsFavorite(const UserStoryMainModel& model, int storyId);
bool IsArtistStoryAllRead(const UserStoryMainModel& model);
bool IsPartAllRead(int partId);
// Whether a released story is unread: in one chapter, in one part, or anywhere.
bool IsExistUnreadStory(const UserStoryMainModel& model);
bool IsExistUnreadStory(int partId);
bool IsExistUnreadStory();

// The player's row of the following chapter; null after the last one that is out.
Row<UserStoryMainModel> GetNextMainStory(int partId, int chapterId);
// The furthest artist story that the player has released, or 0.
int GetLatestStoryId();
std::optional<StoryCommonData> GetNextArtistStoryNotReleased();

}  // namespace StoryUtil

}  // namespace ostrel
