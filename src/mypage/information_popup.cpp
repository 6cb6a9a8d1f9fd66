/*
 * Runs the news popup on top of a loader. `OnCreate` fetches and sorts the notices, fills the list
 * page and wires the callbacks; from then on tabs, banners, titles and the back button all end in
 * `SwitchPage`, which fades between the list and the article. The sorted list is the shared state:
 * tabs and badges filter copies of it, and a banner looks up its notice there.
 */
#include "mypage/information_popup.h"

#include "data/saves/local_save_information.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "mypage/news/information_detail_page.h"
#include "mypage/news/information_list_page.h"
#include "shell/acquisition_route_util.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/badge_unit.h"

namespace ostrel {

using namespace InformationDefine;

OSTREL_REGISTER_RECORD(InformationPopup::TabBadgePair, type, badge);
OSTREL_REGISTER(InformationPopup, _tab, _informationListPage, _informationDetailPage,
                _tabBadgePairs);

void InformationPopup::SetInformationLoader(std::shared_ptr<BaseInformationLoader> loader,
                                            bool needUpdateLoader) {
  _informationLoader = std::move(loader);
  _needUpdateLoader = needUpdateLoader;
}

Task<> InformationPopup::OnCreate() {
  // The loader has to be set before creation; without one the popup stays unfilled and no callback
  // is wired.
  if (!_informationLoader) co_return;
  if (_needUpdateLoader) co_await _informationLoader->UpdateList();
  _sortedInformationDatas = SortInformationDatas(_informationLoader->informationList);

  co_await _informationListPage->Initialize(_sortedInformationDatas);
  _informationListPage->OnClickTitleCellCallback = Bind(this, &InformationPopup::ShowDetailPage);
  _informationListPage->OnClickBannerCellCallback =
      Bind(this, &InformationPopup::OnClickBannerCell);
  _informationDetailPage->OnClickBackCallback = Bind(this, &InformationPopup::OnClickDetailBack);
  // Shows the list at once, as there is nothing to fade from yet.
  co_await SwitchPage(true, true);

  // Wired only after the list is sorted, because `OnClickTab` filters it.
  _tab->Initialize({.onClickTab = Bind(this, &InformationPopup::OnClickTab)});
  UpdateBadge();
  LocalSaveInformation::updateObservable.Subscribe(this, &InformationPopup::UpdateBadge);
}

void InformationPopup::UpdateBadge() {
  // The tabs overlap, so one unread Maintenance notice counts on both the All and the Maintenance
  // badge.
  for (const auto& [type, badge] : _tabBadgePairs) {
    badge->SetNumber(LocalSaveInformation::Instance().GetUnReadInformationCount(
        FilterdDataByTab(_sortedInformationDatas, type)));
  }
}

void InformationPopup::OnClickTab(int index) {
  _informationListPage->ListScrollToTop();
  // The index is cast as it is, so the tabs must stand in the order of `TabType`: 2 is
  // Maintenance.
  _informationListPage->UpdateTitleData(
      FilterdDataByTab(_sortedInformationDatas, static_cast<TabType>(index)));
  SwitchPage(true, false);
}

// Follows the first route of the notice's transition. The article opens instead when the id is not
// listed, the loader forbids transitions, or the transition yields no route.
void InformationPopup::OnClickBannerCell(const std::string& id) {
  const auto notice = std::ranges::find(_sortedInformationDatas, id, &InformationModel::id);
  if (notice != _sortedInformationDatas.end() && _informationLoader->AllowTransition()) {
    const auto routes = AcquisitionRouteUtil::GenerateAcquisitionRoutes((*notice)->transition);
    if (!routes.empty()) return AcquisitionRouteUtil::DoTransition(routes.front());
  }
  ShowDetailPage(id);
}

Task<> InformationPopup::ShowDetailPage(std::string id) {
  const Row<InformationModel> notice = co_await _informationLoader->GetDetail(id);
  // The popup may have been closed during the request, and its pages must not be touched then.
  // Without an article the player stays on the list.
  if (!notice || IsDestroyed()) co_return;
  _informationDetailPage->SetData(notice);
  co_await SwitchPage(false, false);
}

// A tab can be pressed during a fade; the later switch then has the last word.
Task<> InformationPopup::SwitchPage(bool showListPage, bool isImmediate) {
  const CancellationToken token = _pageSwitch.Renew({DestroyToken()});
  Ref<CanvasGroup> incoming = _informationListPage->GetComponent<CanvasGroup>();
  Ref<CanvasGroup> outgoing = _informationDetailPage->GetComponent<CanvasGroup>();
  if (!showListPage) std::swap(incoming, outgoing);

  // Neither page takes touches during the fade; only the incoming one gets them back at the end.
  incoming->SetBlocksTouches(false);
  outgoing->SetBlocksTouches(false);
  if (!isImmediate) {
    co_await WhenAll(TweenAlpha(outgoing, 0, SwitchPageAnimationTime).Wait(token),
                     TweenAlpha(incoming, 1, SwitchPageAnimationTime).Wait(token));
  }
  // Sets the final values for the immediate case too, where no tween has run.
  outgoing->SetAlpha(0);
  incoming->SetAlpha(1);
  incoming->SetBlocksTouches(true);
}

}  // namespace ostrel
