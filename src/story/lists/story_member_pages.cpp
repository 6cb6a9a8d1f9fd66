/*
 * Fills two pages: a grid of members with the day of their newest story, and the list of one
 * member's stories. Both rest on StoriesOf, which walks the master tables; the grid takes only the
 * newest date from it, the list takes the ids in order. A tap in the grid opens the second page
 * with nothing but the member's id in its context. The list's records carry only a story id and a
 * flag for a chapter's first row, and each cell looks up the rest when it is shown.
 */
#include "story/lists/story_member_pages.h"

#include <optional>
#include <utility>

#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/story_util.h"
#include "data/saves/local_save_story_member.h"
#include "data/stores/card_stores.h"
#include "data/stores/story_stores.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "story/lists/episode_cell.h"
#include "story/story_list_schedulers.h"
#include "widgets/filter/filter_info.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using AppliEnum::StoryType;

// Tests the table's text of member ids by parsing it into numbers first, so id 1 is not found
// inside 11 as a search in the text would do.
bool Names(std::string_view memberIds, int memberId) {
  const std::vector<int> ids = DataConvertUtil::GetMemberIds(memberIds);
  return std::ranges::find(ids, memberId) != ids.end();
}

// The part of a story that all three kinds share here. The release time stays in the table's text
// form and is parsed where times are compared.
struct MemberStory {
  int id = 0;
  std::string releaseAt;
};

// The member's released stories in the order of the main story: for each artist story, itself
// when she appears in it, then the side stories with her and her own profile stories listed with
// it.
std::vector<MemberStory> StoriesOf(int memberId) {
  using namespace MasterDataAccessor;
  std::vector<MemberStory> stories;
  for (const auto& part : StoryMainPartMasterAccessor::GetAvalableList()) {
    for (const auto& chapter : StoryMainChapterMasterAccessor::GetAvalableList(part->id)) {
      for (const auto& artist : storyMainArtist.All(chapter->id)) {
        // An artist story not yet out also hides the side and profile stories attached to it, even
        // those whose own time has come.
        if (!AppliDateTimeUtil::IsOver(artist->releaseAt)) continue;
        // When she does not appear in the artist story the loop still goes on, since a side story
        // attached to it may have her.
        if (Names(artist->memberIds, memberId)) stories.push_back({artist->id, artist->releaseAt});
        // The whole side story table is read again for every released artist story, and the grid
        // does this for every member, so extra work in this loop multiplies.
        for (const auto& side : storyMainSideEpisode.All()) {
          if (side->artistStoryId == artist->id && Names(side->memberIds, memberId) &&
              AppliDateTimeUtil::IsOver(side->releaseAt)) {
            stories.push_back({side->id, side->releaseAt});
          }
        }
        // Asks first whether she has any profile stories. As this is the last step for the artist
        // story, continue skips nothing else.
        if (!storyMainProfile.IsExists(memberId)) continue;
        for (const auto& profile : storyMainProfile.All(memberId)) {
          if (profile->artistStoryId == artist->id &&
              AppliDateTimeUtil::IsOver(profile->releaseAt)) {
            stories.push_back({profile->id, profile->releaseAt});
          }
        }
      }
    }
  }
  return stories;
}

// The day on which the newest of her stories came out, or nothing while none has.
std::string NewestReleaseDate(int memberId) {
  // The stories come in the order of the main story, which need not be the order of release, so
  // every time is compared and the last entry is not simply taken. For releases on day 3, day 9
  // and day 5 the result is day 9.
  std::optional<DateTime> newest;
  for (const MemberStory& story : StoriesOf(memberId)) {
    const DateTime at = AppliDateTimeUtil::StringToDateTime(story.releaseAt);
    if (!newest || at > *newest) newest = at;
  }
  return newest ? AppliDateTimeUtil::DateTimeTostring(*newest, AppliDateTimeUtil::kDayFormat) : "";
}

}  // namespace

OSTREL_REGISTER(StoryMemberTopGridListCell, _releaseDateText, _storyProgressText, _nameText,
                _memberImage, OnClick);
OSTREL_REGISTER(StoryMemberTopPrefabSceneController, _gridView, OnClickSort);
OSTREL_REGISTER(StoryMemberEpisodeCell, _chapterHead, _chapterText, _chapterNameText, _episodeUnit);
OSTREL_REGISTER(StoryMemberEpisodeListPrefabSceneController, _scrollRectView, _memberNameText,
                _memberImage);

void StoryMemberTopGridListCell::Show(const Data& data) {
  _releaseDateText->SetText(data.releaseDate);
  _nameText->SetText(MasterDataAccessor::member.Get(data.memberId)->name);
}

// Kept apart from Show, which sets the texts without waiting for any picture.
Task<> StoryMemberTopGridListCell::LoadPictures(Data data) {
  co_await SpriteLoader::member.LoadImageThumbnail(data.memberId, _memberImage, DestroyToken());
}

// Hands over the id alone; the page that opens collects the stories itself.
void StoryMemberTopGridListCell::OnClick() {
  const int memberId = item().memberId;
  OpenPage<StoryMemberEpisodeListScheduler>(
      [&](StoryMemberEpisodeListSceneContext& context) { context.memberId = memberId; });
}

Task<> StoryMemberTopPrefabSceneController::OnCreate() {
  InitializeMemberList();
  return {};
}

// Runs on creation and again after the sort popup. It makes all records anew, which means one full
// walk through the stories for each member.
void StoryMemberTopPrefabSceneController::InitializeMemberList() {
  std::vector<StoryMemberTopGridListCellData> records;
  _gridView->SetPrefabCellSize();
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    // The size is read before the new record is added, so the records are numbered from 0: the
    // first gets 0, the second 1.
    StoryMemberTopGridListCellData& record = records.emplace_back(static_cast<int>(records.size()));
    record.memberId = member->id;
    record.userMemberModel = ServerData::userMember->GetByMasterId(member->id);
    record.releaseDate = NewestReleaseDate(member->id);
  }
  _gridView->SetItems(std::move(records));
  _gridView->ScrollToTop();
}

// The order stays that of the members' table, whatever is chosen.
Task<> StoryMemberTopPrefabSceneController::OnClickSort() {
  FilterInfo initial;
  // The popup opens with the saved choice already marked.
  initial.selectedItemMap[FilterCategory::STORY_MEMBER] = {
      static_cast<int>(LocalSaveStoryMember::Instance().sortType)};
  co_await AppliUiPopupManager::ShowFilterPopup(
      {FilterCategory::STORY_MEMBER},
      Bind(this,
           [this](FilterInfo chosen) {
             const auto ids = chosen.GetSelectedIdList(FilterCategory::STORY_MEMBER);
             // Choosing nothing keeps the saved sort type. Otherwise the first chosen id is stored
             // and written to the save at once.
             if (!ids.empty()) {
               LocalSaveStoryMember::Instance().sortType =
                   static_cast<AppliEnum::StoryMemberSortType>(ids.front());
               LocalSaveStoryMember::Save();
             }
             // The grid is rebuilt and scrolled to the top even when nothing was chosen.
             InitializeMemberList();
           }),
      initial, "並び替え");
}

// Derives type, part, chapter and row from the story id alone, so the same cell serves artist,
// side and profile stories.
void StoryMemberEpisodeCell::Show(const StoryMemberEpisodeCellData& data) {
  const StoryType type = StoryUtil::GetStoryType(data.storyId);
  const auto story = StoryUtil::GetStoryCommonData(data.storyId);
  const int partId = StoryUtil::GetPartId(type, data.storyId);
  const int chapterId = StoryUtil::GetChapterId(type, data.storyId);
  const auto chapter = MasterDataAccessor::storyMainChapter.Find(partId, chapterId);
  const auto part = MasterDataAccessor::storyMainPart.Get(partId);
  // Only the first row of a chapter shows the heading. The texts are set in either case, so they
  // fit whenever the heading is visible.
  _chapterHead->SetActive(data.isChapterHead);
  _chapterText->SetFormatText("{0}部{1}章", part->part, chapter->chapter);
  _chapterNameText->SetText(chapter->title);
  // Read from the store each time: a favourite's answer replaces the row.
  const auto row = ServerData::userStoryMain->GetByPartChapter(partId, chapterId);
  _episodeUnit->UpdateContent(MakeEpisodeUnitData(partId, chapter, *row, *story,
                                                  StoryUtil::GetMemberId(data.storyId), false));
}

Task<> StoryMemberEpisodeListPrefabSceneController::OnCreate() {
  const auto context = GetSceneContext<StoryMemberEpisodeListSceneContext>();
  // Without a context the id is 0. If the table has no such member, the name stays blank and the
  // list is empty.
  const int memberId = context ? context->memberId : 0;
  const auto member = MasterDataAccessor::member.Find(memberId);
  _memberNameText->SetText(member ? member->name : "");
  std::vector<StoryMemberEpisodeCellData> records;
  if (member) {
    // Starts at 0, a value meant to differ from any chapter's id, so that the first story opens
    // with a heading.
    int shownChapterId = 0;
    for (const MemberStory& story : StoriesOf(memberId)) {
      const int chapterId = StoryUtil::GetChapterId(story.id);
      // The exchange returns the chapter of the row before and stores this one in the same step.
      // Chapters 11, 11, 12 give true, false, true. This needs a chapter's stories to stand
      // together, as StoriesOf delivers them; scattered ones would repeat the heading.
      records.push_back({.storyId = story.id,
                         .isChapterHead = std::exchange(shownChapterId, chapterId) != chapterId});
    }
    // Not awaited, so the list is filled without waiting for the portrait.
    SpriteLoader::member.LoadImageThumbnail(memberId, _memberImage, DestroyToken());
  }
  _scrollRectView->SetItems(std::move(records));
  return {};
}

}  // namespace ostrel
