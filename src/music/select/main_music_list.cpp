/*
 * Builds the main song list from the chapters open now, drops those that fail the saved filters
 * and sorts the rest. GetMusicListData passes one vector through both steps, the filter first, so
 * that only the chapters left over are sorted. Filter and Sort read LocalSaveQuest at each call,
 * so a changed setting takes effect the next time the list is built. The two lookups at the end go
 * by the master tables alone and ignore the filters.
 */
#include "music/select/main_music_list.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/rules/music_util.h"
#include "data/rules/quest_util.h"
#include "data/saves/local_save_quest.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "music/song_level.h"

namespace ostrel::MainMusicList {
namespace {

using Chapter = DtoPtr<DTOQuestMainChapter>;

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

template <class Test>
bool AnyVersion(int musicId, Test test) {
  return MasterDataAccessor::musicDetailVersion.All(musicId).First(test) != nullptr;
}

// A song the player has not released has no row here and so fails. Otherwise one list shared
// between the song and the filter is enough.
bool IsFavorite(int musicId, const std::vector<int>& lists) {
  const auto released = ServerData::userMusicReleased->GetByMasterId(musicId);
  return released &&
         std::ranges::any_of(released->favorite, [&](int list) { return Contains(lists, list); });
}

// Attributes count from 1, so attribute 1 reads percents[0]. A 0 or a number past the end gives
// false instead of reading outside the list.
bool HasAttribute(const DTOMusic& music, int attribute) {
  const auto percents = music.Attributes();
  return attribute >= 1 && attribute <= std::ssize(percents) && percents[attribute - 1] > 0;
}

bool IsOfCategory(const DTOMusic& music, AppliEnum::MusicCategory category) {
  using enum AppliEnum::MusicCategory;
  switch (category) {
    case ORIGINAL:
      return music.isOriginal == 1;
    case COVER:
      return music.isCover == 1;
    case SOLO:
      return music.isSolo == 1;
    case MV:
      // The other categories are flags on the song, but this one belongs to its versions, and one
      // with a video is enough.
      return AnyVersion(music.id, [](const auto& version) { return !version.mv.empty(); });
  }
  return false;
}

bool HasPlayStatus(const Row<UserMusicModel>& record, AppliEnum::PlayStatus status) {
  using enum AppliEnum::PlayStatus;
  // A song never played at this difficulty has none of these achievements, so it matches each
  // status.
  if (!record) return true;
  switch (status) {
    case NOT_CLEAR:
      return record->clearCount == 0;
    case NOT_SCORE_SS:
      return MusicUtil::GetScoreRank(record) != AppliEnum::Rank::SS;
    case NOT_FULL_COMBO:
      return MusicUtil::GetComboRank(record) != AppliEnum::Rank::SS;
    case NOT_PERFECT_COMBO:
      return !record->isPerfectFullCombo;
  }
  return false;
}

// A chapter has to pass each filter that is on, but within one filter a single match is enough.
// With COVER and SOLO checked and attribute 2 chosen, a song stays if it has attribute 2 and is a
// cover or a solo.
void Filter(std::vector<Chapter>& chapters, int difficult) {
  const LocalSaveQuest& save = LocalSaveQuest::Instance();
  const auto keep = [&](bool isOn, auto passes) {
    if (!isOn) return;
    std::erase_if(chapters, [&](const Chapter& chapter) {
      // The song is dereferenced at once, so each chapter that gets here must name one that is in
      // the table.
      return !passes(*MasterDataAccessor::music.Get(chapter->musicId));
    });
  };

  keep(QuestUtil::IsMusicFilterFavorite(),
       [&](const DTOMusic& music) { return IsFavorite(music.id, save.filterFavorite); });
  keep(QuestUtil::IsMusicFilterAttribute(),
       [&](const DTOMusic& music) { return HasAttribute(music, save.filterAttribute); });
  keep(QuestUtil::IsMusicFilterCategory(), [&](const DTOMusic& music) {
    return std::ranges::any_of(save.filterCategory,
                               [&](auto category) { return IsOfCategory(music, category); });
  });
  keep(QuestUtil::IsMusicFilterPlayStatus(), [&](const DTOMusic& music) {
    // Looked up once per song and shared by the statuses tested below.
    const auto record = ServerData::userMusic->GetByMusicIdAndDifficult(music.id, difficult);
    return std::ranges::any_of(save.filterPlayStatus,
                               [&](auto status) { return HasPlayStatus(record, status); });
  });
  keep(QuestUtil::IsMusicFilterMember(), [&](const DTOMusic& music) {
    return AnyVersion(music.id, [&](const auto& version) {
      return Contains(save.filterMember, version.memberId);
    });
  });
  keep(QuestUtil::IsMusicFilterReleaseStatus(),
       [](const DTOMusic& music) { return ServerData::userMusicReleased->IsReleased(music.id); });
}

void Sort(std::vector<Chapter>& chapters, int difficult) {
  const LocalSaveQuest& save = LocalSaveQuest::Instance();
  // Stable, so chapters with equal keys keep the order of the table.
  const auto sortBy = [&](auto key) { std::ranges::stable_sort(chapters, {}, key); };
  switch (save.sort) {
    case AppliEnum::MusicSort::RELEASE:
      sortBy(&DTOQuestMainChapter::startAt);
      break;
    case AppliEnum::MusicSort::LEVEL:
      sortBy([&](const Chapter& chapter) { return SongLevel(chapter->musicId, difficult); });
      break;
    case AppliEnum::MusicSort::HIGHSCORE:
      sortBy([&](const Chapter& chapter) {
        const auto record =
            ServerData::userMusic->GetByMusicIdAndDifficult(chapter->musicId, difficult);
        // Unplayed songs count as 0 and come first in ascending order. With scores A 100, B 0 and
        // C 100 the list is B, A, C, and descending makes it C, A, B.
        return record ? record->highScore : 0;
      });
      break;
  }
  // Ties are reversed with the rest, so that the order button mirrors the list exactly.
  if (save.orderBy == AppliEnum::OrderBy::DESC) std::ranges::reverse(chapters);
}

}  // namespace

DtoVector<DTOQuestMainChapter> GetMusicListData(int difficult) {
  auto chapters = MasterDataAccessor::questMainChapter.All().Where([](const auto& chapter) {
    return AppliDateTimeUtil::IsBetween(chapter.startAt, chapter.endAt);
  });
  Filter(chapters, difficult);
  Sort(chapters, difficult);
  return chapters;
}

int ChapterOfMusic(int musicId) {
  const Chapter chapter = MasterDataAccessor::questMainChapter.All().First(
      [&](const auto& row) { return row.musicId == musicId; });
  return chapter ? chapter->id : 0;
}

DtoPtr<DTOQuestMainStage> FindStage(int chapterId, int difficult) {
  // Checked before the rows are read, so a chapter id without stages gives null too.
  if (!MasterDataAccessor::questMainStage.IsExists(chapterId)) return nullptr;
  return MasterDataAccessor::questMainStage.All(chapterId).First(
      [&](const auto& stage) { return stage.difficult == difficult; });
}

}  // namespace ostrel::MainMusicList
