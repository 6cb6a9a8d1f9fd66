/*
 * Reads a story's type and place from the decimal digits of its id, and uses them to find its
 * master row and the player's row for its chapter. Profile and side stories carry no part or
 * chapter in their own ids; their master row names an artist story, whose id supplies both.
 * Release, read and favourite states are id lists inside the player's chapter row, and the
 * questions about whole chapters and parts are built from them. Nothing is cached here, so the
 * answers follow the master data and the player's stores.
 */
#include "data/rules/story_util.h"

#include <algorithm>

#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "data/master/story_tables.h"
#include "data/stores/story_stores.h"
#include "engine/text/strings.h"

namespace ostrel::StoryUtil {
namespace {

using AppliEnum::StoryType;

// The number that the digits `first` to `last` of `id` make, counted from 1 at the left.
int Digits(int id, std::size_t first, std::size_t last) {
  // Works on the decimal text, with both ends included. For 1020304, digits 2 to 3 are "02", which
  // gives 2, and digits 1 to 5 give 10203.
  const std::string digits = std::to_string(id);
  // An id that is too short gives 0 rather than a number from fewer digits; this also keeps substr
  // within the text.
  if (digits.size() < last) return 0;
  return ParseInt(digits.substr(first - 1, last - first + 1)).value_or(0);
}

int ListedWithArtistStory(StoryType storyType, int storyId) {
  switch (storyType) {
    case StoryType::ARTIST:
      return storyId;
    case StoryType::PROFILE:
      // The profile table is searched by member and then by id, and the member comes from the id
      // itself.
      return MasterDataAccessor::storyMainProfile.Find(GetMemberId(storyId), storyId)
          ->artistStoryId;
    case StoryType::SIDE:
      return MasterDataAccessor::storyMainSideEpisode.Get(storyId)->artistStoryId;
    // The 0 has a single digit, so GetPartId and GetChapterId get 0 from Digits as well.
    default:
      return 0;
  }
}

// Copies what all three tables share. The links to other stories are left to the constructors,
// since a side story sets no nextStoryId and an artist story no artistStoryId.
template <class Dto>
void CopyCommonFields(const Dto& row, StoryCommonData& data) {
  data.id = row.id;
  data.storyNo = row.storyNo;
  data.title = row.title;
  data.rewards = row.rewards;
  data.memberIds = row.memberIds;
  data.season = row.season;
  data.releaseConditions = row.releaseConditions;
  data.unlockContentId = row.unlockContentId;
  data.releaseAt = row.releaseAt;
}

// The id of the row after `id`: 0 after the last, and the first row's when `id` is not there.
template <class Dto>
int IdAfter(const DtoVector<Dto>& rows, int id) {
  // Next means next in the list's order, not the next larger number: with rows 4, 9, 7, the id 9
  // gives 7.
  auto next = std::ranges::find(rows, id, &BaseDto::id);
  // In an empty list begin() is end(), so the check below gives 0 there too.
  next = next == rows.end() ? rows.begin() : next + 1;
  return next == rows.end() ? 0 : (*next)->id;
}

}  // namespace

StoryCommonData::StoryCommonData(const DTOStoryMainArtist& row)
    : storyType(StoryType::ARTIST), nextStoryId(row.nextStoryId) {
  CopyCommonFields(row, *this);
}

StoryCommonData::StoryCommonData(const DTOStoryMainProfile& row)
    : storyType(StoryType::PROFILE),
      artistStoryId(row.artistStoryId),
      nextStoryId(row.nextStoryId) {
  CopyCommonFields(row, *this);
}

StoryCommonData::StoryCommonData(const DTOStoryMainSideEpisode& row)
    : storyType(StoryType::SIDE), artistStoryId(row.artistStoryId) {
  CopyCommonFields(row, *this);
}

StoryType GetStoryType(int storyId) {
  // The digit is cast unchecked, so the result may be a value without a name; the switches on it
  // need their default.
  return static_cast<StoryType>(Digits(storyId, 1, 1));
}

int GetPart(int storyId) {
  return GetStoryType(storyId) == StoryType::ARTIST ? Digits(storyId, 2, 3) : 0;
}

int GetChapter(int storyId) {
  return GetStoryType(storyId) == StoryType::ARTIST ? Digits(storyId, 4, 5) : 0;
}

int GetMemberId(int storyId) {
  return GetStoryType(storyId) == StoryType::PROFILE ? Digits(storyId, 2, 4) : 0;
}

int GetPartId(StoryType storyType, int storyId) {
  // Keeps the type digit, unlike GetPart: for an artist id whose first three digits are 102, this
  // gives 102 and GetPart gives 2.
  return Digits(ListedWithArtistStory(storyType, storyId), 1, 3);
}

int GetPartId(int storyId) {
  return GetPartId(GetStoryType(storyId), storyId);
}

int GetChapterId(StoryType storyType, int storyId) {
  return Digits(ListedWithArtistStory(storyType, storyId), 1, 5);
}

int GetChapterId(int storyId) {
  return GetChapterId(GetStoryType(storyId), storyId);
}

std::optional<StoryCommonData> GetStoryCommonData(int storyId) {
  using namespace MasterDataAccessor;
  switch (GetStoryType(storyId)) {
    case StoryType::ARTIST:
      return StoryCommonData(*storyMainArtist.Find(GetChapterId(storyId), storyId));
    case StoryType::PROFILE:
      return StoryCommonData(*storyMainProfile.Find(GetMemberId(storyId), storyId));
    case StoryType::SIDE:
      return StoryCommonData(*storyMainSideEpisode.Get(storyId));
    default:
      return std::nullopt;
  }
}

bool IsReleased(const UserStoryMainModel& model, int storyId) {
  return IdList::Contains(model.releasedStoryIds, storyId);
}

bool IsReleased(int partId, int chapterId, int storyId) {
  return IsReleased(*ServerData::userStoryMain->GetByPartChapter(partId, chapterId), storyId);
}

bool IsRead(const UserStoryMainModel& model, int storyId) {
  return IdList::Contains(model.readStoryIds, storyId);
}

bool IsRead(int storyId) {
  // A profile or side story is looked up in the chapter row of its artist story, which is where
  // its id is listed as read.
  const auto model =
      ServerData::userStoryMain->GetByPartChapter(GetPartId(storyId), GetChapterId(storyId));
  return IsRead(*model, storyId);
}

bool IsFavorite(const UserStoryMainModel& model, int storyId) {
  return IdList::Contains(model.favoriteStoryIds, storyId);
}

bool IsArtistStoryAllRead(const UserStoryMainModel& model) {
  // Unread profile and side stories do not count here. A chapter without artist stories counts as
  // read.
  return std::ranges::all_of(MasterDataAccessor::storyMainArtist.All(model.chapterId),
                             [&](const auto& story) { return IsRead(model, story->id); });
}

bool IsPartAllRead(int partId) {
  return std::ranges::all_of(
      MasterDataAccessor::storyMainChapter.All(partId), [&](const auto& chapter) {
        return IsArtistStoryAllRead(
            *ServerData::userStoryMain->GetByPartChapter(partId, chapter->id));
      });
}

bool IsExistUnreadStory(const UserStoryMainModel& model) {
  // One released id that is missing from the read list is enough: with 5, 6 and 7 released and 5
  // and 7 read, the 6 makes this true.
  const auto read = Split(model.readStoryIds, IdList::kSeparator);
  return std::ranges::any_of(
      Split(model.releasedStoryIds, IdList::kSeparator),
      [&](const std::string& id) { return std::ranges::count(read, id) == 0; });
}

bool IsExistUnreadStory(int partId) {
  // Goes through the player's rows rather than the master chapters, so a part without a row has
  // nothing unread.
  return std::ranges::any_of(ServerData::userStoryMain->All(), [&](const auto& model) {
    return model->partId == partId && IsExistUnreadStory(*model);
  });
}

bool IsExistUnreadStory() {
  return std::ranges::any_of(ServerData::userStoryMain->All(),
                             [](const auto& model) { return IsExistUnreadStory(*model); });
}

Row<UserStoryMainModel> GetNextMainStory(int partId, int chapterId) {
  // A result of 0 means that the part has no further chapter, and the search moves on to the next
  // part. A chapter that is not in the list leads to the part's first one.
  if (const int next =
          IdAfter(StoryMainChapterMasterAccessor::GetAvalableList(partId), chapterId)) {
    return ServerData::userStoryMain->GetByPartChapter(partId, next);
  }
  const int nextPartId = IdAfter(StoryMainPartMasterAccessor::GetAvalableList(), partId);
  if (nextPartId == 0) return nullptr;
  const auto chapters = MasterDataAccessor::storyMainChapter.All(nextPartId);
  // front() needs at least one chapter.
  if (chapters.empty()) return nullptr;
  return ServerData::userStoryMain->GetByPartChapter(nextPartId, chapters.front()->id);
}

int GetLatestStoryId() {
  const auto model = ServerData::userStoryMain->GetLatestModel();
  if (!model) return 0;
  int latest = 0;
  for (const int id : IdList::Ids(model->releasedStoryIds)) {
    // The largest id is the furthest story, because the part and chapter digits come before the
    // story's own. Other types are left out, since their first digit would decide the comparison
    // instead of their place.
    if (GetStoryType(id) == StoryType::ARTIST) latest = std::max(latest, id);
  }
  return latest;
}

std::optional<StoryCommonData> GetNextArtistStoryNotReleased() {
  const auto latest = GetStoryCommonData(GetLatestStoryId());
  // A next id below 1 marks the end of the artist stories.
  if (!latest || latest->nextStoryId < 1) return std::nullopt;
  return GetStoryCommonData(latest->nextStoryId);
}

}  // namespace ostrel::StoryUtil
