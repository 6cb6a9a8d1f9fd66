/*
 * Builds one entry per voice line of the member, plays lines and keeps their marks in step with
 * the server's data. The entries in _memberVoiceCells are the truth; the scroll view holds copies
 * of those that pass the filter, and cells call back with an entry's index. UpdateVoiceList makes
 * the copies anew, while RefreshShownCells rewrites them in place. A favourite goes out as a
 * request and comes back through the store's subscription. On leaving, the new marks of the
 * member's lines are handed on to be cleared.
 */
#include "card/album/member_voice_page.h"

#include <algorithm>

#include "card/album/member_album_rules.h"
#include "card/album/member_album_schedulers.h"
#include "data/api/requests/card_requests.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_obverver.h"
#include "data/stores/user_confirm.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

// Finds the player's row for a line. Null means the player does not have the line, which this page
// treats as locked.
Row<UserMemberVoiceModel> OwnedVoice(int memberVoiceId) {
  for (const auto& row : ServerData::userMemberVoice->All()) {
    if (row->memberVoiceId == memberVoiceId) return row;
  }
  return nullptr;
}

}  // namespace

OSTREL_REGISTER(MemberVoiceCell, _playIconObj, _playingIconObj, _voiceNameObj, _favoriteOffIconObj,
                _favoriteOnIconObj, _newObj, _disableObj, OnClickCell, OnClickFavorite);
OSTREL_REGISTER(MemberVoicePrefabSceneController, _memberName, _memberMessage, _scrollRectView,
                _noneDescriptionText, OnClickFilter);

void MemberVoiceCell::Show(const Data& data) {
  _playIconObj->SetActive(!data.isPlaying);
  _playingIconObj->SetActive(data.isPlaying);
  _voiceNameObj->SetText(data.memberVoice->name);
  _favoriteOffIconObj->SetActive(!data.isFavorite);
  _favoriteOnIconObj->SetActive(data.isFavorite);
  _newObj->SetActive(data.isNew);
  _disableObj->SetActive(!data.isRelease);
}

Task<> MemberVoiceCell::OnClickCell() {
  // A copy, because the method may wait on the popup and the cell's item could change meanwhile.
  const Data data = item();
  if (data.isRelease) {
    if (data.onPlayVoice) data.onPlayVoice(data.index);
    co_return;
  }
  co_await AppliUiPopupManager::ShowReleaseConditionPopup(data.memberVoice->releaseConditions);
}

void MemberVoiceCell::OnClickFavorite() {
  const Data& data = item();
  // A locked line has no player's row to mark, so its tap is dropped here.
  if (data.isRelease && data.onFavorite) data.onFavorite(data.index);
}

Task<> MemberVoicePrefabSceneController::OnCreate() {
  _context = GetSceneContext<MemberVoiceSceneContext>();
  if (!_context) co_return;
  const auto member = MasterDataAccessor::member.Find(_context->memberId);
  _memberName->SetText(member ? member->name : "");
  ChangeMemberUnit(_context->memberId);
  InitializeVoiceList(_context->memberId);
  // Subscribed after the list is built, since the handler searches the entries.
  ServerObverver::UserMemberVoice::UpdateSubject.Subscribe(this, &Self::OnSubscribeFavorite);
}

void MemberVoicePrefabSceneController::InitializeVoiceList(int memberId) {
  _confirms = MemberAlbum::GetConfirms(ConfirmType::kVoice);
  _memberVoiceCells.clear();
  for (const auto& voice : MasterDataAccessor::memberVoice.All()) {
    if (voice->memberId != memberId) continue;
    const auto owned = OwnedVoice(voice->id);
    // The number is the line's place among this member's lines, counted before the filter: her
    // third line has 2 even if it is the first one shown. Callbacks must therefore go through
    // Entry and not use the position on screen.
    auto& entry = _memberVoiceCells.emplace_back(static_cast<int>(_memberVoiceCells.size()));
    entry.memberVoice = voice;
    entry.isFavorite = owned && owned->isFavorite;
    entry.isRelease = owned != nullptr;
    // Confirms are kept as text, so the id is compared as a string: voice 12 matches "12". A
    // locked line never counts as new, even if its id is among them.
    entry.isNew = entry.isRelease &&
                  std::ranges::find(_confirms, std::to_string(voice->id)) != _confirms.end();
    entry.onPlayVoice = Bind(this, &Self::OnPlayVoice);
    entry.onFavorite = Bind(this, &Self::OnFavorite);
  }
  UpdateVoiceList();
  const auto first = std::ranges::find_if(_memberVoiceCells, &MemberVoiceCellData::isRelease);
  // The first released line plays as the page opens; with none released, nothing plays. The list
  // must be filled by now, or the playing mark would have no shown cell to go to.
  if (first != _memberVoiceCells.end()) OnPlayVoice(first->index);
}

void MemberVoicePrefabSceneController::UpdateVoiceList() {
  _scrollRectView->SetPrefabCellSize();
  CellItems items;
  for (const auto& entry : _memberVoiceCells) {
    // The filter decides on release and favourite alone. A line left out keeps its entry and
    // returns when the filter changes.
    if (IsKept(entry.isRelease, entry.isFavorite)) {
      items.push_back(std::make_shared<MemberVoiceCellData>(entry));
    }
  }
  // Read before the move, because items can no longer be relied on afterwards.
  const bool isListData = !items.empty();
  _scrollRectView->UpdateContents(std::move(items));
  _scrollRectView->ScrollToTop();
  UpdateNoDiscriptionText(isListData);
}

void MemberVoicePrefabSceneController::UpdateNoDiscriptionText(bool isListData) {
  UpdateNoneDescription(_noneDescriptionText, isListData, NoneListText);
}

// Null for an unknown index. The pointer leads into the vector, so don't hold it across a wait or
// a rebuild.
MemberVoiceCellData* MemberVoicePrefabSceneController::Entry(int index) {
  const auto entry = std::ranges::find_if(
      _memberVoiceCells, [&](const auto& candidate) { return candidate.index == index; });
  return entry == _memberVoiceCells.end() ? nullptr : &*entry;
}

// The records shown are copies, so they take the marks of the entries again.
void MemberVoicePrefabSceneController::RefreshShownCells() {
  for (const auto& record : _scrollRectView->itemList) {
    auto& shown = ItemAs<MemberVoiceCellData>(*record);
    // Copies the whole entry, so every mark is brought up to date without rebuilding the list or
    // losing the scroll position.
    if (const auto* entry = Entry(shown.index)) shown = *entry;
  }
  _scrollRectView->RefreshView();
}

Task<> MemberVoicePrefabSceneController::OnPlayVoice(int index) {
  const auto* entry = Entry(index);
  if (!entry || !entry->memberVoice) co_return;
  // Held by value, so the line is still at hand after the waits below whatever happens to the
  // entries.
  const auto voice = entry->memberVoice;
  // Marks the chosen line and clears the others in one pass, so at most one line shows as playing.
  for (auto& other : _memberVoiceCells) other.isPlaying = other.index == index;
  RefreshShownCells();
  const std::string face = Random::Range(0, 2) == 0 ? "a" : "b";
  try {
    co_await _memberUnit->ChangeFace(voice->memberId, 1, 1, face);
    // Lips and text start after the face has changed and before the sound is awaited, so they run
    // along with the voice.
    _memberUnit->SetLipSync(true);
    _memberMessage->Play(voice->text);
    co_await AppliSoundManager::instance->PlayVoice(
        voice->voice, true, Bind(this, [this, index] { OnPlayEndVoice(index); }));
  } catch (const Cancelled&) {
    // Cancellation is passed on before the general handler can see it; otherwise it could be
    // treated as a failed voice and redraw the cells.
    throw;
  } catch (const std::exception&) {
    // A voice that cannot be played ends as if it had been heard.
    OnPlayEndVoice(index);
  }
}

void MemberVoicePrefabSceneController::OnPlayEndVoice(int index) {
  auto* entry = Entry(index);
  if (!entry) return;
  entry->isPlaying = false;
  RefreshShownCells();
}

Task<> MemberVoicePrefabSceneController::OnFavorite(int index) {
  const auto* entry = Entry(index);
  if (!entry || !entry->memberVoice) co_return;
  const auto owned = OwnedVoice(entry->memberVoice->id);
  if (!owned) co_return;
  // The mark follows the store when the answer's row is merged.
  co_await PostRequest<AlbumVoiceFavoriteRequest>(
      {.userMemberVoiceId = owned->id, .isFavorite = owned->isFavorite ? 0 : 1});
}

void MemberVoicePrefabSceneController::OnSubscribeFavorite(const Rows<UserMemberVoiceModel>& rows) {
  // An empty update would change no mark, so it is kept from rebuilding the list and scrolling it
  // to the top.
  if (rows.empty()) return;
  for (const auto& row : rows) {
    const auto entry = std::ranges::find_if(_memberVoiceCells, [&](const auto& candidate) {
      return candidate.memberVoice->id == row->memberVoiceId;
    });
    // Rows for other members' voices match no entry and are passed over.
    if (entry != _memberVoiceCells.end()) entry->isFavorite = row->isFavorite;
  }
  // A full rebuild and not a refresh, because a changed favourite may enter or leave the filtered
  // list.
  UpdateVoiceList();
}

void MemberVoicePrefabSceneController::OnClickFilter() {
  // The filter turns first, since UpdateVoiceList selects by the one now in force.
  RotateFilterType();
  UpdateVoiceList();
  UpdateFilterType();
}

Task<> MemberVoicePrefabSceneController::OnClickBack() {
  // Stopped first, so the voice does not play on while the return is awaited.
  AppliSoundManager::instance->StopVoice();
  std::vector<std::string> entries;
  for (const auto& entry : _memberVoiceCells) {
    // Takes this member's new lines, hidden by the filter or not, and leaves other members'
    // confirms alone.
    if (entry.isNew) entries.push_back(std::to_string(entry.memberVoice->id));
  }
  co_await BackClearingConfirms(std::string(ConfirmType::kVoice), std::move(entries));
}

}  // namespace ostrel
