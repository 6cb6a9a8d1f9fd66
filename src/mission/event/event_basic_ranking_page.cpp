/*
 * Builds the ranking page from a list of loaders, one per tab. OnCreate makes the loaders, sets up
 * the tabs, loads the rows of each loader and then gives the list controller the loader of the
 * current tab. Later tab changes arrive through OnTabChanged, which swaps the controller's loader.
 * The position of a loader in the list is also its tab's index, so names, tabs and loaders must
 * stay in the same order.
 */
#include "mission/event/event_basic_ranking_page.h"

#include "data/stores/event_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "mission/event/event_page_schedulers.h"
#include "service/core/build_settings.h"
#include "shell/destinations.h"
#include "shell/loaders/common_loaders.h"
#include "shell/loaders/page_loaders.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/image/base_async_image.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(EventBasicRankingRankUnit, _rankBaseImage, _currentPlayerLabel, _topRankObjects,
                _otherRankText, _pointText, _cardUnit, _artistRankImage, _nameText, _emblemUnits,
                _emblemNotSetObjects, _profileButton, OnClickProfileButton);
OSTREL_REGISTER(EventBasicRankingRankListController, _scrollView, _emptyText);
OSTREL_REGISTER(EventBasicRankingPrefabSceneController, _bgImage, _currentRankText, _tabScrollView,
                _selectedTabUnit, _rankListController);

// --- One row ---

Color EventBasicRankingRankUnit::GetRankBaseColor(int rank) {
  switch (rank) {
    case 1:
      return Color::Rgb(0xF9D74D);
    case 2:
      return Color::Rgb(0xB4CAD4);
    case 3:
      return Color::Rgb(0xD7A56E);
    default:
      return Color::Rgb(0x595959);
  }
}

void EventBasicRankingRankUnit::SetData(const Data& row) {
  _rankBaseImage->SetFill(GetRankBaseColor(row.rank));
  const bool isSelf = ServerData::userInfo->IsSelf(row.userModel.playerId);
  _currentPlayerLabel->SetActive(isSelf);
  // Object i stands for rank i + 1. With three objects, rank 2 shows only the second, while rank 4
  // shows none of them and gets its number as text below.
  for (std::size_t i = 0; i < _topRankObjects.size(); ++i) {
    _topRankObjects[i]->SetActive(row.rank == static_cast<int>(i) + 1);
  }
  const bool isOther = row.rank > static_cast<int>(_topRankObjects.size());
  _otherRankText->SetActive(isOther);
  if (isOther) _otherRankText->SetText(Format(RANK_OTHER_FORMAT, row.rank));
  _pointText->SetText(Format(POINT_FORMAT, row.point));

  // The pictures of a row load under one token, which is renewed for each row and tied to the end
  // of the cell.
  const CancellationToken token = _loads.Renew({DestroyToken()});
  _artistRankImage->Load(
      LoaderCommon::LoadArtistRankIcon(row.userModel.rank, _artistRankImage->image(), token),
      token);
  _nameText->SetText(row.userModel.nickName);

  const std::string* emblems[] = {&row.userModel.emblem1, &row.userModel.emblem2};
  // Stops at the shorter of the unit list and the two emblems of a user. Each slot used also needs
  // its entry in the list of objects for an emblem not set.
  for (std::size_t slot = 0; slot < _emblemUnits.size() && slot < std::size(emblems); ++slot) {
    const bool isSet = !emblems[slot]->empty();
    _emblemUnits[slot]->SetActive(isSet);
    _emblemNotSetObjects.at(slot)->SetActive(!isSet);
    if (isSet) _emblemUnits[slot]->SetData({.emblemData = *emblems[slot]}, token);
  }
  _profileButton->SetActive(!isSelf);
}

// In place of the ranking, which is built anew on the way back.
void EventBasicRankingRankUnit::OnClickProfileButton() {
  Destination::PlayerProfile(item().userModel.playerId, PageOpening::Replace);
}

// --- The list ---

void EventBasicRankingRankListController::Initialize(RankingLoaderPtr loader) {
  ChangeLoader(std::move(loader));
}

void EventBasicRankingRankListController::ChangeLoader(RankingLoaderPtr loader) {
  // Choosing the loader already shown leaves the rows and the scroll position alone.
  if (loader == _loader) return;
  // An update may still be waiting for the former loader's rows. Cancelling it before the switch
  // makes it stop at its token check, so it can't put those rows under the new tab.
  _updateCancellation.Cancel();
  _loader = std::move(loader);
  UpdateList(DestroyToken());
  // The update above is started without being awaited, and the index comes from the rows that the
  // loader holds at this moment. Each loader gives 0 when it holds none.
  _scrollView->JumpTo(_loader->GetInitIndex(), CellAlignment::Upper);
}

Task<> EventBasicRankingRankListController::UpdateList(CancellationToken cancel) {
  if (!_loader) co_return;
  // The member can change during the wait below, so the coroutine keeps its own pointer, which
  // also keeps the loader alive until the end.
  const RankingLoaderPtr loader = _loader;
  _updateCancellation = CancellationSource::Linked({cancel});
  const CancellationToken token = _updateCancellation.Token();
  if (!loader->initialized) co_await loader->LoadInitialItemDataList(token);
  // Checked after the wait, so an update that was replaced touches neither the list nor the text.
  if (token.IsCancelled()) co_return;
  _scrollView->SetItems(loader->itemDataList);
  _emptyText->SetActive(loader->itemDataList.empty());
  _emptyText->SetText(loader->GetEmptyText());
}

// --- The page ---

Task<> EventBasicRankingPrefabSceneController::OnCreate() {
  _eventId = GetSceneContext<EventBasicRankingSceneContext>()->eventId;
  _loaderList = MakeRankingLoaders(_eventId, BuildSettings::Current().showTestRanking);
  // The tabs need only the loaders' names, so they can be set up before any rows are there.
  InitializeTab();
  // One after the other, so that the page opens with every tab's rows.
  for (const auto& loader : _loaderList) co_await loader->LoadInitialItemDataList({});
  // The index is read after the loads, so it is the tab current by then. The list has at least two
  // loaders, since the player's own and the circle's are added for every event.
  _rankListController->Initialize(_loaderList.at(_tabs.currentIndex));
  // The load is begun here but awaited last, so the player's rank is written without waiting for
  // the picture.
  auto background = LoaderEvent::LoadEventBg(_eventId, _bgImage);
  UpdateCurrentRank();
  co_await std::move(background);
}

void EventBasicRankingPrefabSceneController::InitializeTab() {
  std::vector<std::string> names;
  for (const auto& loader : _loaderList) names.push_back(loader->GetName());
  _tabs.Initialize(std::move(names), Bind(this, &Self::OnClickTab), *_tabScrollView,
                   *_selectedTabUnit);
  _tabScrollView->SetOnChangeCallback(Bind(this, &Self::OnTabChanged));
}

void EventBasicRankingPrefabSceneController::OnClickTab(int index) {
  // Only asks the strip to move to the tab. The loader is swapped in OnTabChanged, which the strip
  // calls on a change.
  _tabScrollView->SetSelectCell(index, FocusOnScrollView::ANIMATION_DURATION);
}

void EventBasicRankingPrefabSceneController::OnTabChanged(int index) {
  // Stored first, because UpdateSelectedTab takes the index from here.
  _tabs.currentIndex = index;
  UpdateSelectedTab();
  _rankListController->ChangeLoader(_loaderList.at(index));
}

void EventBasicRankingPrefabSceneController::UpdateSelectedTab() {
  _tabs.Select(_tabs.currentIndex, *_selectedTabUnit);
}

void EventBasicRankingPrefabSceneController::UpdateCurrentRank() {
  const auto myself = ServerData::rankingMyself->GetByEventId(_eventId);
  // A dash stands both for no stored record of this event and for a rank of 0.
  _currentRankText->SetText(myself && myself->ranking != 0 ? Format(RANKING_FORMAT, myself->ranking)
                                                           : std::string("-"));
}

}  // namespace ostrel
