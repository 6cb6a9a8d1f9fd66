/*
 * Lists a member's profile, side and artist stories in labelled blocks and lets the player play
 * them, see their details and mark favourites. The page controller owns the filter and passes it
 * to the list controller, which keeps a full list and a filtered copy; the recycling scroller asks
 * that copy for counts, sizes and cells. Cells hold a copy of their entry, so a change of data
 * reaches the screen only through a reload. After each filtering the list controller calls back to
 * the page, which shows or hides the empty-list text.
 */
#include "card/album/member_story_page.h"

#include <algorithm>

#include "card/album/member_album_rules.h"
#include "card/album/member_album_schedulers.h"
#include "card/member_util.h"
#include "data/api/requests/story_requests.h"
#include "data/master/story_tables.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_confirm.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"
#include "shell/doors/story_doors.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using AppliEnum::StoryType;

// One cell class serves both the label and the story prefab, so a node may be missing; such a node
// is passed over.
void Show(const OptionalRef<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

OSTREL_REGISTER(MemberStoryListCell, _labelNameText, _storyTitleText, _typeMainObj, _typeSideObj,
                _typeProfileObj, _typeEventObj, _profileMemberImage, _favoriteOffIconObj,
                _favoriteOnIconObj, _newObj, _disableObj, OnClickCell, OnClickFavorite,
                OnClickDetail);
OSTREL_REGISTER(MemberStoryListController, _scroller, _labelCellPrefab, _storyCellPrefab,
                _storyType);
OSTREL_REGISTER(MemberStoryPrefabSceneController, _storyListController, _noneDescriptionText,
                OnClickFilter);

void MemberStoryListCell::SetData(MemberStoryCellViewData data) {
  _data = std::move(data);
  UpdateCellView();
}

Task<> MemberStoryListCell::UpdateCellView() {
  // A label has only its name to show and returns before the story parts are touched.
  if (_data.cellType == MemberStoryCellViewData::CellType::LABEL) {
    if (_labelNameText) _labelNameText->SetText(_data.labelName);
    co_return;
  }
  Show(_typeMainObj, _data.storyType == StoryType::ARTIST);
  Show(_typeSideObj, _data.storyType == StoryType::SIDE);
  Show(_typeProfileObj, _data.storyType == StoryType::PROFILE);
  // Event stories are never listed here, and the marks of new stories are taken off one by one.
  Show(_typeEventObj, false);
  Show(_newObj, false);
  if (_storyTitleText) _storyTitleText->SetText(_data.storyTitle);
  Show(_favoriteOffIconObj, !_data.isFavorite);
  Show(_favoriteOnIconObj, _data.isFavorite);
  Show(_disableObj, !_data.isRelease);
  // Cells are reused while scrolling, so the thumbnail is loaded only when the member differs from
  // the one this cell loaded last.
  if (_data.storyType == StoryType::PROFILE && _profileMemberImage &&
      _data.memberId != _loadedProfileMemberIcon) {
    // Copied before the wait, because SetData may replace _data while the picture loads. The id is
    // recorded only after the load, so one that doesn't finish isn't taken as done.
    const int memberId = _data.memberId;
    co_await _profileMemberImage->Load(SpriteLoader::member.LoadImageThumbnail(
        memberId, _profileMemberImage->image(), DestroyToken()));
    _loadedProfileMemberIcon = memberId;
  }
}

Task<> MemberStoryListCell::OnClickCell() {
  if (_data.cellType != MemberStoryCellViewData::CellType::STORY || !_data.storyCommonData) {
    co_return;
  }
  // A locked story shows its conditions and stops here: its new mark isn't touched and it doesn't
  // play.
  if (!_data.isRelease) {
    co_await AppliUiPopupManager::ShowReleaseConditionPopup(_data.releaseConditions);
    co_return;
  }
  // Starting a story doesn't pass through the page's OnClickBack, so the mark of this one story is
  // taken off here, before it plays.
  co_await ServerData::userConfirm->ClearData(ConfirmType::kStory,
                                              {std::to_string(_data.storyCommonData->id)});
  GoToStoryPlay(true);
}

void MemberStoryListCell::GoToStoryPlay(bool isVoice) {
  StoryDoor::Play({.typeId = static_cast<int>(_data.storyType),
                   .partId = _data.partId,
                   .chapterId = _data.chapterId,
                   .episodeId = _data.storyCommonData->id,
                   .memberId = _data.memberId,
                   .isVoice = isVoice});
}

Task<> MemberStoryListCell::OnClickDetail() {
  if (_data.cellType != MemberStoryCellViewData::CellType::STORY || !_data.storyCommonData) {
    co_return;
  }
  if (!_data.isRelease) {
    co_await AppliUiPopupManager::ShowReleaseConditionPopup(_data.releaseConditions);
    co_return;
  }
  const StoryUtil::StoryCommonData& story = *_data.storyCommonData;
  const StoryType type = _data.storyType;
  StoryDetailPopupData detail;
  // The three types that this page lists have their details filled in; for another type the popup
  // would open with its default, empty data.
  if (type == StoryType::ARTIST || type == StoryType::PROFILE || type == StoryType::SIDE) {
    detail.storyTitle = story.title;
    detail.memberIds = story.memberIds;
    detail.season = story.season;
    detail.rewards = story.rewards;
  }
  co_await StoryDoor::Detail(std::move(detail));
}

// The cell changes nothing itself. The list controller flips the flag, reloads the cells and talks
// to the server, and the new icon comes back through SetData.
void MemberStoryListCell::OnClickFavorite() {
  if (_data.onClickFavorite && _data.storyCommonData) {
    _data.onClickFavorite(_data.storyCommonData->id);
  }
}

// The order matters: UpdateStory at the end reloads the scroller and calls onUpdate, so the
// callback, the cell heights, the entries and the data source must be in place by then.
void MemberStoryListController::Initialize(int memberId, FilterType filter,
                                           std::function<void(FilterType, bool)> onUpdate) {
  _onDiscriptionUpdate = std::move(onUpdate);
  _labelCellPrefabHeight = _labelCellPrefab ? _labelCellPrefab->Size().y : 0;
  _storyCellPrefabHeight = _storyCellPrefab ? _storyCellPrefab->Size().y : 0;
  InitializeMainStory(memberId);
  InitializeEventStory(memberId);
  InitializeScroller();
  UpdateStory(filter);
}

template <class Row>
void MemberStoryListController::AppendBlock(ListedType type, int memberId,
                                            const DtoVector<Row>& rows) {
  // A block with no stories gets no label either, so a heading never stands alone in the full
  // list.
  if (rows.empty()) return;
  // This reference holds only until the next emplace_back, which may move the whole vector, so the
  // label is filled in completely before the loop adds stories.
  MemberStoryCellViewData& label = _storyCellViewMainData.emplace_back();
  label.cellType = CellType::LABEL;
  label.storyType = type;
  const auto typeRow = MasterDataAccessor::storyType.Find(static_cast<int>(type));
  label.labelName = typeRow ? typeRow->name : "";
  for (const auto& row : rows) {
    int listedId = row->id;
    // Profile and side rows take their part and chapter from the artist story they belong to, an
    // artist story from its own id. For a row with id 7 and artistStoryId 301, 301 gives the part
    // and chapter, while release, new mark and favourite are looked up with 7. The test is made at
    // compile time, so a row type without the field still builds.
    if constexpr (requires { row->artistStoryId; }) listedId = row->artistStoryId;
    MemberStoryCellViewData& entry = _storyCellViewMainData.emplace_back();
    entry.cellType = CellType::STORY;
    entry.storyType = type;
    entry.memberId = memberId;
    entry.partId = StoryUtil::GetPartId(listedId);
    entry.chapterId = StoryUtil::GetChapterId(listedId);
    entry.storyCommonData = StoryUtil::StoryCommonData(*row);
    entry.storyTitle = row->title;
    entry.releaseConditions = row->releaseConditions;
    entry.isRelease = StoryUtil::IsReleased(entry.partId, entry.chapterId, row->id);
    // A locked story is never new here, even if the server has marked it. GetConfirmUpdates
    // therefore leaves its mark alone.
    entry.isNew =
        entry.isRelease && std::ranges::find(_confirms, std::to_string(row->id)) != _confirms.end();
    // Favourites are kept in the player's row of the chapter; without such a row the story is no
    // favourite.
    const auto chapter = ServerData::userStoryMain->GetByPartChapter(entry.partId, entry.chapterId);
    entry.isFavorite = chapter && StoryUtil::IsFavorite(*chapter, row->id);
    entry.onClickFavorite = Bind(this, &Self::OnClickFavorite);
  }
}

void MemberStoryListController::InitializeMainStory(int memberId) {
  // Read before the blocks are built, because AppendBlock tests each story against these marks.
  // The calls below also fix the order on screen: profile, side, artist.
  _confirms = MemberAlbum::GetConfirms(ConfirmType::kStory);
  _storyCellViewMainData.clear();
  AppendBlock(ListedType::PROFILE, memberId, MemberUtil::GetProfileStories(memberId));
  AppendBlock(ListedType::SIDE, memberId, MemberUtil::GetSideEpisodeStories(memberId));
  AppendBlock(ListedType::ARTIST, memberId, MemberUtil::GetArtistStories(memberId));
}

void MemberStoryListController::InitializeScroller() {
  _scroller->SetDataSource(Ref<RecyclingListSource>(*this, this));
  _scroller->onCellShown.Subscribe(this, &Self::OnCellShown);
}

// A cell is filled when it comes into view, not when the list hands it out.
void MemberStoryListController::OnCellShown(const Ref<ScrollCell>& cell) {
  if (!cell->GetNode().ActiveInHierarchy()) return;
  const int index = cell->Index();
  // The index is checked against the current filtered list, which may be shorter than the one the
  // cell was handed out for.
  if (index < 0 || index >= std::ssize(_storyCellViewData)) return;
  if (const auto view = cell.As<MemberStoryListCell>()) view->SetData(_storyCellViewData[index]);
}

int MemberStoryListController::GetNumberOfCells(RecyclingList&) {
  return static_cast<int>(_storyCellViewData.size());
}

// Labels and stories have different heights, so the size is looked up for each entry. at() throws
// on an index outside the filtered list.
float MemberStoryListController::GetCellViewSize(RecyclingList&, int dataIndex) {
  switch (_storyCellViewData.at(dataIndex).cellType) {
    case CellType::STORY:
      return _storyCellPrefabHeight;
    case CellType::LABEL:
      return _labelCellPrefabHeight;
  }
  return 0;
}

// Picks only the prefab that fits the entry; the contents follow in OnCellShown.
Ref<ScrollCell> MemberStoryListController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                       int) {
  switch (_storyCellViewData.at(dataIndex).cellType) {
    case CellType::STORY:
      return scroller.GetCellView<MemberStoryListCell>(_storyCellPrefab);
    case CellType::LABEL:
      return scroller.GetCellView<MemberStoryListCell>(_labelCellPrefab);
  }
  return {};
}

void MemberStoryListController::UpdateStory(FilterType filter) {
  // Kept so that OnClickFavorite can apply the same filter again after its request.
  _nowFilterType = filter;
  // Asked only under RELEASE or FAVORITE: ALL is dealt with before each use, and would otherwise
  // be treated as FAVORITE here.
  const auto keeps = [&](const MemberStoryCellViewData& entry) {
    return filter == FilterType::RELEASE ? entry.isRelease : entry.isFavorite;
  };
  if (_storyType == StoryType::MAIN) {
    if (filter == FilterType::ALL) {
      _storyCellViewData = _storyCellViewMainData;
    } else {
      // A label stays exactly when its block keeps an episode.
      for (auto& label : _storyCellViewMainData) {
        if (label.cellType != CellType::LABEL) continue;
        // The label borrows the flag that the filter tests, so one pass can then pick labels and
        // stories alike. Under RELEASE, a profile block with one released story out of three has
        // its label set to true, and the label and that story are kept. The flag is worked out
        // anew on each filtering, because favourites may have changed.
        const bool kept = std::ranges::any_of(_storyCellViewMainData, [&](const auto& entry) {
          return entry.cellType == CellType::STORY && entry.storyType == label.storyType &&
                 keeps(entry);
        });
        (filter == FilterType::RELEASE ? label.isRelease : label.isFavorite) = kept;
      }
      _storyCellViewData.clear();
      for (const auto& entry : _storyCellViewMainData) {
        if (keeps(entry)) _storyCellViewData.push_back(entry);
      }
    }
  } else {
    _storyCellViewData.clear();
    for (const auto& entry : _storyCellViewEventData) {
      if (filter == FilterType::ALL || keeps(entry)) _storyCellViewData.push_back(entry);
    }
  }
  // Starts again from the top. A caller that wants to keep its place must save the offset before
  // and set it after, as OnClickFavorite does.
  _scroller->ReloadData(0);
  if (_onDiscriptionUpdate) _onDiscriptionUpdate(filter, !_storyCellViewData.empty());
}

std::vector<std::string> MemberStoryListController::GetConfirmUpdates() const {
  std::vector<std::string> entries;
  // Goes through the full list, so new stories hidden by the filter are included as well.
  for (const auto& entry : _storyCellViewMainData) {
    if (entry.isNew && entry.storyCommonData) {
      entries.push_back(std::to_string(entry.storyCommonData->id));
    }
  }
  return entries;
}

void MemberStoryListController::SetFavorite(int storyId, bool isFavorite) {
  // Labels are built without storyCommonData, so they can't match a story's id.
  const auto matches = [&](const MemberStoryCellViewData& entry) {
    return entry.storyCommonData && entry.storyCommonData->id == storyId;
  };
  // The shown list is a copy of the main one; both take the new flag.
  for (auto* list : {&_storyCellViewData, &_storyCellViewMainData}) {
    const auto entry = std::ranges::find_if(*list, matches);
    if (entry != list->end()) entry->isFavorite = isFavorite;
  }
  // The cells hold copies: hand the shown ones theirs again, where they are.
  _scroller->ReloadData(_scroller->NormalizedPosition());
}

// The mark changes on screen at once and is put back if the server doesn't accept it. Only after
// the answer is the filter applied again, so under FAVORITE a story just unmarked stays in place
// until then.
Task<> MemberStoryListController::OnClickFavorite(int storyId) {
  const auto shown = std::ranges::find_if(_storyCellViewData, [&](const auto& entry) {
    return entry.storyCommonData && entry.storyCommonData->id == storyId;
  });
  // A second tap while the first is on its way would send the old mark before the answer.
  if (shown == _storyCellViewData.end() || _isFavoriteSending) co_return;
  const ScopedFlag sending(_isFavoriteSending);
  // A copy, because the filter can be changed during the request, which rebuilds the list and
  // leaves the iterator pointing at nothing valid. The request also needs the values as they were
  // at the tap.
  const MemberStoryCellViewData entry = *shown;
  const bool isFavorite = !entry.isFavorite;
  SetFavorite(storyId, isFavorite);
  {
    // The server keeps the old mark unless it takes the new one, and so does the list.
    Rollback putBack([this, storyId, isFavorite] { SetFavorite(storyId, !isFavorite); });
    const auto request = std::make_shared<StoryMainFavoriteRequest>();
    request->requestBody = {.typeId = static_cast<int>(entry.storyType),
                            .partId = entry.partId,
                            .chapterId = entry.chapterId,
                            .storyId = storyId,
                            .isFavorite = isFavorite ? 1 : 0};
    co_await request->Post();
    // Without this, leaving the block runs the rollback, and the old mark returns. The block ends
    // before UpdateStory below, so the filter sees the final flag in either case.
    if (request->ok) putBack.Keep();
  }
  // UpdateStory reloads from the top; saving the offset and setting it again keeps the player's
  // place.
  const float offset = _scroller->Offset();
  UpdateStory(_nowFilterType);
  _scroller->SetOffset(offset);
}

Task<> MemberStoryPrefabSceneController::OnCreate() {
  _context = GetSceneContext<MemberStorySceneContext>();
  if (!_context) co_return;
  ChangeMemberUnit(_context->memberId);
  // Initialize filters the list before it returns and reports through this callback, so the
  // empty-list text is right from the start without a separate call.
  _storyListController->Initialize(_context->memberId, _filterType,
                                   Bind(this, &Self::UpdateNoDiscriptionText));
}

void MemberStoryPrefabSceneController::UpdateNoDiscriptionText(FilterType filter, bool isListData) {
  _noneDescriptionText->SetActive(!isListData);
  // The text is set even while hidden, so it matches the filter whenever the list turns out empty.
  _noneDescriptionText->SetText(NoneListMessage(filter, NoneListText));
}

void MemberStoryPrefabSceneController::OnClickFilter() {
  RotateFilterType();
  // Needs the filter already moved on. The list controller keeps its own copy of the value, so the
  // two agree only if each change is passed on like this.
  _storyListController->UpdateStory(_filterType);
  UpdateFilterType();
}

Task<> MemberStoryPrefabSceneController::OnClickBack() {
  // Leaving by back counts all the listed new stories as seen, not just those that were opened.
  co_await BackClearingConfirms(std::string(ConfirmType::kStory),
                                _storyListController->GetConfirmUpdates());
}

}  // namespace ostrel
