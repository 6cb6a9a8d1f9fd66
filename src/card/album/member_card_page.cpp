/*
 * Builds one entry for each picture of a member's cards and shows those that pass the current tab
 * and filter. _cardCells is the full list and the source of truth; UpdateList copies the kept
 * entries into the grid, so a change to _cardCells shows only after UpdateList runs again. A tap
 * on a cell's favourite goes through onFavorite to the page, which posts the new text, and the
 * mark changes when the card store reports the updated row. Going back hands over the entries that
 * were new when the list was built.
 */
#include "card/album/member_card_page.h"

#include <algorithm>

#include "card/album/member_album_rules.h"
#include "card/album/member_album_schedulers.h"
#include "data/api/requests/card_requests.h"
#include "data/common/appli_enum/stories.h"
#include "data/rules/card_util.h"
#include "data/rules/release_conditions_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_obverver.h"
#include "data/stores/user_confirm.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/button/tab_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/image/full_screen_image_view_controller.h"
#include "widgets/popup/release_condition_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Joined with the card's id to make the jump of a release condition: card 12 gives
// "CARD_DETAIL|12".
constexpr char kCardDetailJump[] = "CARD_DETAIL";

bool HasStage(const std::vector<int>& stages, int stage) {
  return std::ranges::find(stages, stage) != stages.end();
}

}  // namespace

OSTREL_REGISTER(MemberCardCell, _cardUnit, _favoriteOffIconObj, _favoriteOnIconObj, _newObj,
                _disableObj, OnClickCell, OnClickFavorite);
OSTREL_REGISTER(MemberCardPrefabSceneController, _tabController, _gridView, _noneDescriptionText,
                OnClickFilter, OnClickTab);

void MemberCardCell::Show(const Data& data) {
  _favoriteOffIconObj->SetActive(!data.isFavorite);
  _favoriteOnIconObj->SetActive(data.isFavorite);
  _newObj->SetActive(data.isNew);
  _disableObj->SetActive(!data.isRelease);
}

// The data comes by value because a coroutine can outlive its caller's argument. The card picture
// gets the cell's own click handler, so a tap on it does the same as a tap on the cell.
Task<> MemberCardCell::LoadPictures(Data data) {
  co_await _cardUnit->SetData(
      {.userCardModel = data.userCard, .onClick = Bind(this, [this] { OnClickCell(); })},
      DestroyToken());
}

Task<> MemberCardCell::OnClickCell() {
  // A copy, so that the entry stays the same across the waits below even if the cell is given
  // another one meanwhile.
  const Data data = item();
  const int cardId = data.userCard->cardId;
  const int stage = data.userCard->exceed;
  if (data.isRelease) {
    const auto view =
        co_await OpenView<FullScreenImageViewController>(FullScreenImageViewController::kPrefab);
    if (view) view->Initialize(data.userCard);
    co_return;
  }
  // Without the card even its first picture is locked: owning it is the condition.
  if (stage < 1) {
    // The condition is written as type and id joined by "-", with the number of
    // ReleaseConditionType::Card first and the card's id after it.
    co_await AppliUiPopupManager::ShowReleaseConditionPopup(
        Format("{0}-{1}", static_cast<int>(AppliEnum::ReleaseConditionType::Card), cardId));
    co_return;
  }
  // From stage 1 up the condition is a level of the card, so the popup names the card and the
  // stage and can lead to the card's detail.
  ReleaseConditionsUtil::ReleaseConditionSubData jump{
      .transitionStringData = Format("{0}|{1}", kCardDetailJump, cardId)};
  ReleaseConditionsUtil::ReleaseConditionData condition{
      .description = Format("{0}を才能開歌Lv{1}以上にする", CardUtil::GetCardName(cardId), stage),
      .releaseConditionSubDatas = {jump}};
  // Two places to go make the popup's button give up: a card not owned has no detail to open.
  if (!ServerData::userCard->GetByMasterId(cardId)) {
    condition.releaseConditionSubDatas.push_back(jump);
  }
  const auto popup =
      co_await AppliUiPopupManager::Show<ReleaseConditionPopup>(ReleaseConditionPopup::kPrefab);
  if (popup) popup->Initialize(std::vector{condition});
}

void MemberCardCell::OnClickFavorite() {
  const Data& data = item();
  // A locked picture ignores the tap: only a stage the player has reached can be a favourite.
  if (data.isRelease && data.onFavorite) data.onFavorite(data.index);
}

// The order matters: both lists are built before UpdateList filters them, and the subscription
// comes last, when there are entries for its handler to mark. Without a context there is no member
// to show, and the page sets up nothing.
Task<> MemberCardPrefabSceneController::OnCreate() {
  _context = GetSceneContext<MemberCardSceneContext>();
  if (!_context) co_return;
  _tabController->Initialize(
      {.initIndex = _currentTabIndex, .onClickTab = Bind(this, &Self::OnClickTab)});
  ChangeMemberUnit(_context->memberId);
  InitializeCardList(_context->memberId);
  InitializeStillList(_context->memberId);
  UpdateList();
  ServerObverver::UserCard::UpdateSubject.Subscribe(this, &Self::OnSubscribeUserCards);
}

void MemberCardPrefabSceneController::InitializeCardList(int memberId) {
  _confirms = MemberAlbum::GetConfirms(ConfirmType::kPhoto);
  _cardCells.clear();
  for (const MemberAlbum::CardPicture& picture : MemberAlbum::GetCardPictures(memberId)) {
    const auto owned = ServerData::userCard->GetByMasterId(picture.cardId);
    const auto favourites =
        owned ? MemberAlbum::convertFavoriteToList(owned->Favorite) : std::vector<int>{};
    // A model made for this one picture, not the player's row. Both stages are set to the
    // picture's, so that the cell shows this stage even when the player's card stands at another
    // one.
    auto userCard = std::make_shared<UserCardModel>();
    userCard->cardId = picture.cardId;
    userCard->exceed = userCard->selectedExceed = picture.exceed;
    // The size is read before the entry is added, so the index equals the position in _cardCells:
    // 0 for the first. OnFavoriteCard looks entries up by it.
    MemberCardCellData& entry = _cardCells.emplace_back(static_cast<int>(_cardCells.size()));
    entry.userCard = std::move(userCard);
    // A card the player doesn't own locks all its pictures. One owned at stage 1 releases the
    // pictures of stages 0 and 1. The new mark below depends on this flag, so it must be set
    // first.
    entry.isRelease = owned && owned->exceed >= picture.exceed;
    entry.isNew =
        entry.isRelease &&
        std::ranges::find(_confirms, MemberAlbum::PhotoEntry(picture.cardId, picture.exceed)) !=
            _confirms.end();
    entry.isFavorite = HasStage(favourites, picture.exceed);
    entry.onFavorite = Bind(this, &Self::OnFavoriteCard);
  }
}

void MemberCardPrefabSceneController::UpdateList() {
  _gridView->SetPrefabCellSize();
  // The stills are a list of their own, and an empty one: the tab says so rather than show her
  // cards again.
  const bool isStill = _currentTabIndex == static_cast<int>(TabType::STILL);
  std::vector<MemberCardCellData> shown;
  for (const auto& entry : isStill ? _stillCells : _cardCells) {
    if (IsKept(entry.isRelease, entry.isFavorite)) shown.push_back(entry);
  }
  const bool isListData = !shown.empty();
  // The records keep their indices in the whole list, by which a favourite finds its entry.
  CellItems items;
  // Each item is a fresh copy, so the grid never points into _cardCells or the local list, which
  // ends with this call.
  for (auto& entry : shown) items.push_back(std::make_shared<MemberCardCellData>(entry));
  _gridView->UpdateContents(std::move(items));
  _gridView->ScrollToTop();
  UpdateNoDiscriptionText(isListData);
}

void MemberCardPrefabSceneController::UpdateNoDiscriptionText(bool isListData) {
  const bool isStill = _currentTabIndex == static_cast<int>(TabType::STILL);
  UpdateNoneDescription(_noneDescriptionText, isListData,
                        isStill ? NoneFavoriteStill : NoneFavoriteCard);
  // Must follow the shared call, which sets the text by filter and would otherwise overwrite this
  // one. With a filter on, the shared wording stays.
  if (isStill && filterType() == FilterType::ALL) _noneDescriptionText->SetText(NoneStillText);
}

void MemberCardPrefabSceneController::OnClickTab(int index) {
  if (index == _currentTabIndex) return;
  _currentTabIndex = index;
  UpdateList();
}

void MemberCardPrefabSceneController::OnClickFilter() {
  // The filter moves on first, because both the list and the filter's label are drawn from it.
  RotateFilterType();
  UpdateList();
  UpdateFilterType();
}

Task<> MemberCardPrefabSceneController::OnFavoriteCard(int index) {
  // Searched by index and not by position on screen: under a filter the third cell shown may be
  // entry 7 of the whole list.
  const auto entry = std::ranges::find_if(
      _cardCells, [&](const auto& candidate) { return candidate.index == index; });
  if (entry == _cardCells.end()) co_return;
  const auto owned = ServerData::userCard->GetByMasterId(entry->userCard->cardId);
  if (!owned) co_return;
  // Read from the store at the time of the tap, since the request carries the card's whole text
  // and not just the change. With "0|2" stored, a tap on stage 1 sends "0|2|1", and a tap on stage
  // 2 sends "0".
  const std::string favorite =
      MemberAlbum::ToggleFavorite(owned->Favorite, entry->userCard->exceed);
  // The mark follows the store when the answer's card is merged.
  co_await PostRequest<CardFavoriteRequest>({.userCardId = owned->id, .favorite = favorite});
}

void MemberCardPrefabSceneController::OnSubscribeUserCards(const Rows<UserCardModel>& rows) {
  if (rows.empty()) return;
  for (const auto& row : rows) {
    // One row holds all the favourite stages of its card, so it sets or clears the mark on each of
    // that card's entries. Cards that aren't among the rows keep their marks.
    const auto favourites = MemberAlbum::convertFavoriteToList(row->Favorite);
    for (auto& entry : _cardCells) {
      if (entry.userCard->cardId == row->cardId) {
        entry.isFavorite = HasStage(favourites, entry.userCard->exceed);
      }
    }
  }
  // Filtering again also takes a picture off the favourites list once its mark is gone.
  UpdateList();
}

Task<> MemberCardPrefabSceneController::OnClickBack() {
  std::vector<std::string> entries;
  for (const auto& entry : _cardCells) {
    if (entry.isNew) {
      // selectedExceed was set equal to exceed when the entry was built, so this gives the same
      // text that was found among the marks. Going through _cardCells includes new pictures that
      // the filter hides.
      entries.push_back(
          MemberAlbum::PhotoEntry(entry.userCard->cardId, entry.userCard->selectedExceed));
    }
  }
  co_await BackClearingConfirms(std::string(ConfirmType::kPhoto), std::move(entries));
}

}  // namespace ostrel
