/*
 * Shows one chapter's episodes and, on arrival, the notices about what is new. OnCreate settles
 * the latest chapter and the one to show. A later choice of chapter or part changes _partId and
 * _chapterId and goes through UpdateEpisodeList, which rebuilds the cells and then the read count
 * and badge. That method also notes the next locked story, which the fan mission notice reads, so
 * the list has to be filled before ShowNotice runs. The chapter bar is set up again only when the
 * page is created or a part is chosen.
 */
#include "story/lists/story_episode_list_page.h"

#include <fmt/format.h>

#include "data/common/id_list.h"
#include "data/master/music_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/release_conditions_util.h"
#include "data/rules/story_chapter.h"
#include "data/rules/story_util.h"
#include "data/saves/local_save_document.h"
#include "data/stores/story_stores.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/core/completion_source.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/picture_load.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shell/view/presentations.h"
#include "story/lists/chapter_select.h"
#include "story/lists/episode_cell.h"
#include "story/lists/part_select_view.h"
#include "story/lists/story_chapter_reward_popup.h"
#include "story/lists/story_mission_view.h"
#include "story/lists/story_released_popup.h"
#include "story/story_list_schedulers.h"
#include "widgets/button/base_button.h"
#include "widgets/scroll/scroll_rect_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using Page = StoryEpisodeListPrefabSceneController;

// The chapter to show for a row: the next one once all of its artist stories are read. With
// `partId`, only a next chapter within that part.
std::pair<int, int> ChapterToShow(const UserStoryMainModel& row, std::optional<int> partId = {}) {
  if (StoryUtil::IsArtistStoryAllRead(row)) {
    const auto next = StoryUtil::GetNextMainStory(row.partId, row.chapterId);
    // Say part 1 chapter 3 is read through and part 2 chapter 1 follows. Without partId the result
    // is part 2 chapter 1; with partId 1 the next chapter is turned down and part 1 chapter 3
    // stays.
    if (next && (!partId || next->partId == *partId)) return {next->partId, next->chapterId};
  }
  return {row.partId, row.chapterId};
}

}  // namespace

OSTREL_REGISTER(StoryEpisodeListPrefabSceneController, _textChapter, _textChapterName,
                _chapterImage, _scrollRectView, _textRewardCount, _badgeObj, _chapterSelect,
                _buttonTalk, _badgeTalk, _badgeDocument, OnClickPartSelect, OnClickChapterReward,
                OnClickTalk, OnClickTalkAtDisable, OnClickDocument);

Task<> Page::OnCreate() {
  _context = GetSceneContext<StoryEpisodeListSceneContext>();

  // Kept apart from the chapter shown, because the fan mission notice appears only on the latest
  // chapter. Without any row both ids stay 0.
  if (const auto latest = ServerData::userStoryMain->GetLatestModel()) {
    std::tie(_latestPartId, _latestChapterId) = ChapterToShow(*latest);
  }
  // The caller's chapter counts only when both ids are given; if either is 0, the page opens on
  // the latest chapter.
  if (_context->partId != 0 && _context->chapterId != 0) {
    _partId = _context->partId;
    _chapterId = _context->chapterId;
  } else {
    _partId = _latestPartId;
    _chapterId = _latestChapterId;
  }

  _buttonTalk->SetEnable(ReleaseContentUtil::IsTalkReleased());
  _badgeTalk->SetActive(false);
  const LocalSaveDocument& documents = LocalSaveDocument::Instance();
  _badgeDocument->SetActive(!documents.memberPersonal.empty() ||
                            !documents.memberRelationship.empty());
  // The cells share this list by pointer, so it is filled once here, before the first cells are
  // made.
  for (const SongReleasingStory& song : GetSongReleasingStories()) {
    _releasedMusicStoryIdList->push_back(song.storyId);
  }

  UpdateEpisodeList();
  UpdateChapterList();
  return {};
}

Task<> Page::OnCreateComplete() {
  // Not awaited, so the page's creation does not wait until the player has closed every notice.
  ShowNotice();
  return {};
}

void Page::UpdateEpisodeList() {
  const auto part = MasterDataAccessor::storyMainPart.Get(_partId);
  const auto chapter = MasterDataAccessor::storyMainChapter.Find(_partId, _chapterId);
  const auto stories = MasterDataAccessor::storyMainArtist.All(_chapterId);
  const auto row = ServerData::userStoryMain->GetByPartChapter(_partId, _chapterId);
  // Cleared for each chapter, or the locked story of the chapter shown before would remain when
  // this one has none.
  _unreleasedNextArtistStory = nullptr;

  _textChapter->SetFormatText("{0}<size=20>部</size> {1}<size=20>章</size>", part->part,
                              chapter->chapter);
  _textChapterName->SetText(chapter->title);
  // The picture's path is built from the displayed part and chapter numbers, not from the ids used
  // for the lookups.
  SpriteLoader::LoadImageFromAssetBundlePath(
      fmt::format("misc/textures/page/story/chapter/{0}/{1}_png", part->part, chapter->chapter),
      _chapterImage, true, DestroyToken());

  CellItems items;
  // Starts true, so a first story that is still locked counts as the next one although nothing
  // comes before it.
  bool isBeforeRead = true;
  for (std::size_t i = 0; i < stories.size(); ++i) {
    auto item = std::make_shared<EpisodeCell::Data>(static_cast<int>(i));
    item->isFirstCell = i == 0;
    item->isLastCell = i + 1 == stories.size();
    item->dtoStoryMainPart = part;
    item->dtoStoryMainChapter = chapter;
    item->dtoStoryMainArtist = stories[i];
    item->userStoryMainModel = row;
    item->releasedMusicStoryIdList = _releasedMusicStoryIdList;
    // The last story has no next one, and the bounds test must come first to keep the index within
    // the list.
    item->isNextStoryReleased =
        i + 1 < stories.size() && StoryUtil::IsReleased(*row, stories[i + 1]->id);
    items.push_back(std::move(item));

    const bool isReleased = StoryUtil::IsReleased(*row, stories[i]->id);
    // Finds the first locked story whose predecessor has been read. If story 1 is read and story 2
    // is locked, story 2 is taken. If story 1 is released but unread, isBeforeRead is false at
    // story 2 and nothing is taken: reading comes first, not fans.
    if (!_unreleasedNextArtistStory && !isReleased && isBeforeRead) {
      _unreleasedNextArtistStory = stories[i];
    } else {
      isBeforeRead = StoryUtil::IsRead(*row, stories[i]->id);
    }
  }
  _scrollRectView->RefreshView();
  _scrollRectView->UpdateContents(std::move(items));
  _scrollRectView->ScrollToTop();
  // The read count, its text and the badge belong to the chapter, so they are renewed with each
  // list.
  InitializeRewardButton();
}

void Page::InitializeRewardButton() {
  _episodeTotalCount = 0;
  _episodeReadCount = 0;
  const auto row = ServerData::userStoryMain->GetByPartChapter(_partId, _chapterId);
  // Counts every story id listed for the chapter, not just the artist stories that make up the
  // cells above.
  for (const int storyId : StoryUtil::GetChapterStoryIds(_chapterId)) {
    ++_episodeTotalCount;
    if (StoryUtil::IsRead(*row, storyId)) ++_episodeReadCount;
  }
  // The cast cuts off the fraction, so 2 of 3 shows 66%. A chapter without stories shows 0 and
  // avoids the division by zero.
  const int percent = _episodeTotalCount == 0
                          ? 0
                          : static_cast<int>(static_cast<float>(_episodeReadCount) * 100.0f /
                                             static_cast<float>(_episodeTotalCount));
  _textRewardCount->SetFormatText("{0}/{1}({2}%)", _episodeReadCount, _episodeTotalCount, percent);
  UpdateRewardButtonBadge();
}

// Uses the same test as the reward popup: a count is due when it is reached and not yet received.
// It relies on _episodeReadCount, so InitializeRewardButton has to count first, but it fetches the
// row itself to see rewards received since then.
void Page::UpdateRewardButtonBadge() {
  const auto chapter = MasterDataAccessor::storyMainChapter.Find(_partId, _chapterId);
  const auto row = ServerData::userStoryMain->GetByPartChapter(_partId, _chapterId);
  const std::vector<int> received = DataConvertUtil::ToIntList(row->receivedMission, '$');
  bool isDue = false;
  for (const int count : DataConvertUtil::ToIntList(chapter->readMission, '$')) {
    // With 5 read, counts 2 and 5, and 2 already received, the 5 lights the badge.
    if (_episodeReadCount >= count && std::ranges::find(received, count) == received.end()) {
      isDue = true;
    }
  }
  _badgeObj->SetActive(isDue);
}

void Page::UpdateChapterList() {
  _chapterSelect->Initialize(_partId, _chapterId, Bind(this, &Page::OnClickChangeChapter));
}

// The bar that reports the choice is not set up again; only the episodes below it change.
void Page::OnClickChangeChapter(int chapterId) {
  _chapterId = chapterId;
  UpdateEpisodeList();
}

void Page::OnClickPartSelect() {
  auto context = std::make_shared<PartSelectViewController::Context>();
  context->selectedPartId = _partId;
  context->onSelected = Bind(this, &Page::OnSelectPart);
  OpenView(PartSelectViewController::kPrefab, std::move(context));
}

// A part read through still opens on its own last chapter: the next chapter is taken only within
// the part, or the part's side stories and rewards could never be reached again.
void Page::OnSelectPart(int partId) {
  _partId = partId;
  if (const auto row = ServerData::userStoryMain->GetLatestModelByPart(partId)) {
    _chapterId = row->chapterId;
    // Passing the part keeps _partId as chosen, since the result is either the row's own chapter
    // or a next one in the same part.
    std::tie(_partId, _chapterId) = ChapterToShow(*row, partId);
  }
  UpdateEpisodeList();
  UpdateChapterList();
}

Task<> Page::OnClickChapterReward() {
  const Ref<StoryChapterRewardPopup> popup =
      co_await AppliUiPopupManager::Show<StoryChapterRewardPopup>(StoryChapterRewardPopup::kPrefab);
  // Without a popup there is nothing to fill, and the page stays as it is.
  if (!popup) co_return;
  // The counts are those made by the last InitializeRewardButton for the chapter on show.
  popup->Initialize({.episodeTotalCount = _episodeTotalCount,
                     .episodeReadCount = _episodeReadCount,
                     .partId = _partId,
                     .chapterId = _chapterId});
  // Receiving rewards does not change what has been read, so on closing only the badge is checked
  // again and the list keeps its scroll position.
  popup->SetCallbackClose(Bind(this, [this](CloseType) { UpdateRewardButtonBadge(); }));
}

void Page::OnClickTalk() {
  Destination::TalkTop();
}

// The answer to a tap while the button is disabled, which OnCreate decides: the condition for the
// release is shown instead of the page.
Task<> Page::OnClickTalkAtDisable() {
  co_await AppliUiPopupManager::ShowReleaseContentConditionPopup("TALK");
}

void Page::OnClickDocument() {
  Destination::DocumentTop();
}

// Each notice is awaited before the next begins, so they never lie over one another. The tips
// follow only when the popup of released stories was really shown.
Task<> Page::ShowNotice() {
  if (std::vector<int> musicIds = TempData::musicReleased.Get(); !musicIds.empty()) {
    co_await ShowMusicOpen(std::move(musicIds));
  }
  if (co_await ShowStoryReleasedPopup()) co_await ShowFirstTransitionTips();
  if (IsShowStoryMission()) co_await ShowStoryMission();
}

Task<> Page::ShowMusicOpen(std::vector<int> musicIds) {
  co_await Presentation::MusicOpenView(std::move(musicIds));
}

// True once the popup has been shown and closed; false when there is nothing to announce or no
// popup came up.
Task<bool> Page::ShowStoryReleasedPopup() {
  const auto notice = ServerData::userConfirm->GetByType(ConfirmType::kStoryReleased);
  if (notice->data.empty()) co_return false;
  const CompletionSource<> closed;
  const Ref<StoryReleasedPopup> popup =
      co_await AppliUiPopupManager::Show<StoryReleasedPopup>(StoryReleasedPopup::kPrefab);
  // Leaving here keeps the stored notice, as it is cleared further down, so it can be announced
  // another time.
  if (!popup) co_return false;
  // The callback holds a copy of the completion source, and setting the result on that copy ends
  // the wait on the local one below.
  popup->Initialize(
      {.storyIds = IdList::Ids(notice->data), .onClose = [closed] { closed.SetResult(); }});
  // Cleared while the popup is still open, after its ids have been handed over. If the player
  // closes it before this call is done, the result is already set and the wait below passes at
  // once.
  co_await ServerData::userConfirm->ClearData(ConfirmType::kStoryReleased);
  co_await closed.GetTask();
  co_return true;
}

// More than a test: it also sets _requireFan, which ShowStoryMission uses, so call it directly
// before that.
bool Page::IsShowStoryMission() {
  if (!_unreleasedNextArtistStory || _partId != _latestPartId || _chapterId != _latestChapterId) {
    return false;
  }
  _requireFan =
      ReleaseConditionsUtil::GetArtistFunNumber(_unreleasedNextArtistStory->releaseConditions);
  // No fans required means the story waits for something else. An id already stored under this
  // type has been announced, so each story's mission appears once.
  if (_requireFan <= 0 || ServerData::userConfirm->IsContainsId(ConfirmType::kStoryMission,
                                                                _unreleasedNextArtistStory->id)) {
    return false;
  }
  // A player who has the fans already waits for nothing but the story before it.
  const auto& user = ServerData::userInfo->user;
  // With 1000 fans required and 400 gathered, 600 are missing and the notice is shown; with 1200
  // the result is negative and it is not. Without user data the total counts as 0.
  return _requireFan - (user ? user->totalFan : 0) > 0;
}

Task<> Page::ShowStoryMission() {
  const auto& user = ServerData::userInfo->user;
  auto context = std::make_shared<StoryMissionViewController::Context>();
  // The same difference that IsShowStoryMission found to be above 0, so the text names a positive
  // number.
  context->description = fmt::format("次のストーリーを読むには、<br>ファン数があと{0}人必要です",
                                     _requireFan - (user ? user->totalFan : 0));
  const CompletionSource<> closed;
  context->onClose = [closed] { closed.SetResult(); };
  co_await OpenView(StoryMissionViewController::kPrefab, std::move(context));
  // Stores the story's id, the one IsShowStoryMission looks for, to keep the notice from coming
  // back.
  co_await ServerData::userConfirm->PostUpdate(ConfirmType::kStoryMission,
                                               std::to_string(_unreleasedNextArtistStory->id));
  co_await closed.GetTask();
}

}  // namespace ostrel
