/*
 * Fills the album entrance from the member tables and the player's own rows, and keeps the chosen
 * member in the scene context. OnCreate reads the tables, builds one record per member, then shows
 * a first choice; a tap on a cell comes back through OnClickMemberCell to ChangeMember, which
 * redraws the figure, fans and counts. The records in _memberTopCells are the master copy, and
 * UpdateMemberList hands a sorted copy to the scroll view. Opening an album page first saves the
 * scroll position in the context, so that OnCreate can restore it.
 */
#include "card/album/member_top_page.h"

#include <algorithm>

#include "card/album/member_album_schedulers.h"
#include "card/card_screens.h"
#include "card/member_top_scheduler.h"
#include "data/stores/card_stores.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "service/core/string_util.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/image/base_async_image.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Used for both the present fans and the next rank's figure, so the two texts keep the same form.
std::string FansText(int fans) {
  return Format("{0}人", Vyn::StringUtil::IntToAmountString(fans));
}

}  // namespace

// The Ref members are given no value elsewhere in this file; they and the click handlers are
// listed here by name. A new one has to be added to its class's list.
OSTREL_REGISTER(MemberTopCell, _memberIconAsyncImage, _memberNameText, _memberRankImage,
                _favoriteObj, _newObj, _badgeObj, OnClickCell);
OSTREL_REGISTER(MemberTopPrefabSceneController, _scrollRectView, _sortTypeMemberObj,
                _sortTypeFavoriteObj, _memberUnit, _memberNameImage, _memberRankImage,
                _memberFanNumText, _memberNextNumText, _voiceNumText, _voiceNewObj, _photoNumText,
                _photoNewObj, _storyNumText, _storyNewObj, _movieNumText, _movieNewObj, OnClickSort,
                OnClickMemberProfile, OnClickReward, OnClickVoice, OnClickCard, OnClickStory,
                OnClickMovie);

// Sets the texts and marks and starts the face icon. The rank icon is left to LoadPictures, which
// can wait for its load.
void MemberTopCell::Show(const Data& data) {
  _memberNameText->SetText(data.member->name);
  _memberIconAsyncImage->Load(
      LoaderTalk::LoadTalkIconDefault(data.member->id, _memberIconAsyncImage->image()));
  _favoriteObj->SetActive(data.isFavorite);
  _newObj->SetActive(data.isNew);
  _badgeObj->SetActive(data.isBadge);
}

// The data comes by value because a coroutine may outlive the caller's object; a reference could
// dangle after the wait.
Task<> MemberTopCell::LoadPictures(Data data) {
  co_await LoaderCommon::LoadMemberRankIcon(data.memberRank, _memberRankImage, DestroyToken());
}

void MemberTopCell::OnClickCell() {
  const Data& data = item();
  // A cell without a callback ignores the tap. The order is index, then member id; both are ints,
  // so swapping them would still compile.
  if (data.onClickCell) data.onClickCell(Index(), data.member->id);
}

Task<> MemberTopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<MemberTopSceneContext>();
  // Without a context nothing is built. No cells exist then, so no tap can reach ChangeMember,
  // which uses _context unchecked.
  if (!_context) co_return;
  // These three must be read before InitializeMemberList, which looks up each member's rank in
  // them.
  _members = MemberMasterAccessor::GetAvailableList();
  _userMembers = ServerData::userMember->All().ToVector();
  _memberRanks = MasterDataAccessor::gradeMemberRank.All().ToVector();
  InitializeMemberList();
  // Must follow InitializeMemberList, because UpdateMemberList scrolls to the top and would undo a
  // position restored earlier.
  _scrollRectView->SetScrollPosition(_context->scrollPosition);
  // An id of 0 means no choice has been made yet, so the first member is taken. If that is 0 as
  // well, no member is shown.
  const int memberId = _context->memberId != 0
                           ? _context->memberId
                           : MemberAlbum::GetFirstMemberId(_userMembers, _members);
  if (memberId != 0) ChangeMember(memberId);
}

void MemberTopPrefabSceneController::InitializeMemberList() {
  _memberTopCells.clear();
  int n = 1;
  for (const auto& member : _members) {
    // The n-th member gets cell number n - 1 and sortId n: the first has 0 and 1, the second 1 and
    // 2. The reference is good only until the next emplace_back, which may move the records.
    MemberTopCellData& cell = _memberTopCells.emplace_back(n - 1);
    cell.sortId = n++;
    cell.member = member;
    cell.memberRank =
        MemberAlbum::GetUserMember(member->id, _userMembers, _memberRanks).gradeMemberRankId;
    cell.isBadge = IsMemberConfirm(member->id);
    cell.onClickCell = Bind(this, &Self::OnClickMemberCell);
  }
  UpdateMemberList();
}

void MemberTopPrefabSceneController::UpdateMemberList() {
  // Sorting works on a copy, so _memberTopCells keeps its own order and the view never shares its
  // records. A change to a record becomes visible when this method runs again.
  std::vector<MemberTopCellData> cells = _memberTopCells;
  if (_sortType == MemberSortType::MEMBER) {
    std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell.member->id; });
  } else {
    std::ranges::stable_sort(cells, [](const auto& a, const auto& b) {
      return std::tie(a.sortId, a.member->id) < std::tie(b.sortId, b.member->id);
    });
  }
  _scrollRectView->SetItems(std::move(cells));
  // Each rebuild goes back to the top, also when just a badge has changed.
  _scrollRectView->ScrollToTop();
  _sortTypeMemberObj->SetActive(_sortType == MemberSortType::MEMBER);
  _sortTypeFavoriteObj->SetActive(_sortType == MemberSortType::FAVORITE);
}

// Gives 0 both when there is no context and when no member has been chosen.
int MemberTopPrefabSceneController::ChosenMemberId() const {
  return _context ? _context->memberId : 0;
}

Task<> MemberTopPrefabSceneController::ChangeMember(int memberId) {
  // The choice is stored before any wait, since the check after the face load compares against it.
  // If member 3 is tapped and then 5 while the face of 3 loads, the context holds 5, so the task
  // for 3 stops before loading a name picture over that of 5.
  _context->memberId = memberId;
  // Has to come before ChangeMemberFanInfo, which takes fans and rank from _userMember and not
  // from its argument.
  _userMember = MemberAlbum::GetUserMember(memberId, _userMembers, _memberRanks);
  // The counts do not wait for the pictures.
  ChangeMemberFanInfo(memberId);
  ChangeMemberVoiceInfo(memberId);
  ChangeMemberCardInfo(memberId);
  ChangeMemberStoryInfo(memberId);
  ChangeMemberMovieInfo(memberId);
  co_await _memberUnit->ChangeFace(memberId, 1, 1, "a");
  // A later choice has taken over.
  if (_context->memberId != memberId) co_return;
  co_await SpriteLoader::member.LoadImageName(memberId, _memberNameImage, DestroyToken());
}

// The caller does not await this task, so a slow rank icon holds up neither the other counts nor
// the figure.
Task<> MemberTopPrefabSceneController::ChangeMemberFanInfo(int memberId) {
  const int fan = _userMember.fan;
  _memberFanNumText->SetText(FansText(fan));
  _memberNextNumText->SetText(FansText(MemberAlbum::GetNextRankFans(fan, _memberRanks)));
  co_await LoaderCommon::LoadMemberRankIcon(_userMember.gradeMemberRankId, _memberRankImage,
                                            DestroyToken());
  (void)memberId;
}

void MemberTopPrefabSceneController::ChangeMemberVoiceInfo(int memberId) {
  // Collected comes first and total second: 3 voices out of 10 read "3 / 10". The card and story
  // counts use the same format.
  const auto info = MemberAlbum::GetMemberVoiceInfo(memberId);
  _voiceNewObj->SetActive(info.isNew);
  _voiceNumText->SetFormatText(_ButtonNumFormat, info.collected, info.total);
}

void MemberTopPrefabSceneController::ChangeMemberCardInfo(int memberId) {
  const auto info = MemberAlbum::GetMemberCardInfo(memberId);
  _photoNewObj->SetActive(info.isNew);
  _photoNumText->SetFormatText(_ButtonNumFormat, info.collected, info.total);
}

// The stories show no new mark here: the story page removes them as each is read.
void MemberTopPrefabSceneController::ChangeMemberStoryInfo(int memberId) {
  const auto info = MemberAlbum::GetMemberStoryInfo(memberId);
  _storyNumText->SetFormatText(_ButtonNumFormat, info.collected, info.total);
}

// The movie has no list to count.
void MemberTopPrefabSceneController::ChangeMemberMovieInfo(int) {
  _movieNumText->SetFormatText(_ButtonNumFormat, 0, 0);
}

// The badge stands for new voices or new cards. Stories and movies do not raise it.
bool MemberTopPrefabSceneController::IsMemberConfirm(int memberId) const {
  return MemberAlbum::GetMemberVoiceInfo(memberId).isNew ||
         MemberAlbum::GetMemberCardInfo(memberId).isNew;
}

void MemberTopPrefabSceneController::UpdateMemberCellConfirm(int memberId) {
  const auto cell = std::ranges::find_if(
      _memberTopCells, [&](const auto& record) { return record.member->id == memberId; });
  // A member who is not in the list changes nothing, and the list is not rebuilt or scrolled.
  if (cell == _memberTopCells.end()) return;
  cell->isBadge = IsMemberConfirm(memberId);
  UpdateMemberList();
}

// Works out all badges first and rebuilds once. Calling UpdateMemberCellConfirm for each member
// would sort and reset the list every time.
void MemberTopPrefabSceneController::UpdateMemberCellConfirmAll() {
  for (auto& cell : _memberTopCells) cell.isBadge = IsMemberConfirm(cell.member->id);
  UpdateMemberList();
}

void MemberTopPrefabSceneController::OnClickMemberCell(int, int memberId) {
  ChangeMember(memberId);
}

void MemberTopPrefabSceneController::OnClickSort() {
  _sortType =
      _sortType == MemberSortType::MEMBER ? MemberSortType::FAVORITE : MemberSortType::MEMBER;
  UpdateMemberList();
}

// Shared by the four album buttons. Each Scheduler must have a Context type with a memberId that
// takes an int.
template <class Scheduler>
void MemberTopPrefabSceneController::OpenAlbumPage() {
  if (!_context || _context->memberId == 0) return;
  // Saved before the page opens, because OnCreate restores the list from this value.
  _context->scrollPosition = _scrollRectView->GetScroolPosition();
  const int memberId = _context->memberId;
  OpenPage<Scheduler>([&](typename Scheduler::Context& context) { context.memberId = memberId; });
}

void MemberTopPrefabSceneController::OnClickVoice() {
  OpenAlbumPage<MemberVoiceScheduler>();
}
void MemberTopPrefabSceneController::OnClickCard() {
  OpenAlbumPage<MemberCardScheduler>();
}
void MemberTopPrefabSceneController::OnClickStory() {
  OpenAlbumPage<MemberStoryScheduler>();
}
void MemberTopPrefabSceneController::OnClickMovie() {
  OpenAlbumPage<MemberMovieScheduler>();
}

void MemberTopPrefabSceneController::OnClickMemberProfile() {
  OpenPage<MemberProfileScheduler>();
}

Task<> MemberTopPrefabSceneController::OnClickReward() {
  // With a memberId of 0 there is no member whose rank could be shown, so the tap does nothing.
  if (_userMember.memberId == 0) co_return;
  co_await ShowMemberRankRewardPopup(_userMember.memberId, _userMember.gradeMemberRankId);
}

}  // namespace ostrel
