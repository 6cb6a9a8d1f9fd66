/*
 * Shows the banners whose period includes the present, turns them on a timer and opens a banner's
 * transition on a click. Initialize fills the scroll and the row of pager icons; from then on
 * OnChange keeps the icons in step with the scroll. Update and OnChange share _pastTime, so a turn
 * by hand also restarts the wait.
 */
#include "mypage/home/banner_list.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/controls.h"
#include "engine/core/bind.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "shell/transition_util.h"
#include "widgets/button/pager_icon.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {
namespace {

DtoVector<DTOMypageBanner> CurrentBanners() {
  auto banners = MasterDataAccessor::mypageBanner.All().Where(
      [](const auto& row) { return AppliDateTimeUtil::IsBetween(row.startAt, row.endAt); });
  // Highest sort value first; rows with equal values keep their table order.
  std::ranges::stable_sort(banners, std::greater(), &DTOMypageBanner::sort);
  return banners;
}

}  // namespace

OSTREL_REGISTER(BannerCell, _image, OnClickBanner);
OSTREL_REGISTER(BannerList, _scroll, _pagerParent, _pagerPrefab, _autoRotateTime);

Task<> BannerCell::LoadPictures(DtoPtr<DTOMypageBanner> banner) {
  co_await LoaderCommon::LoadBanner(AppliEnum::BannerSize::S1, banner->image, _image);
}

void BannerCell::OnClickBanner() {
  TransitionUtil::DoTransition(item()->transition);
}

void BannerList::Initialize() {
  auto banners = CurrentBanners();
  // An empty frame would only cover the picture behind it.
  SetActive(!banners.empty());
  // Adds just the icons that are lacking, so a repeated call does not double them. It must come
  // before the banners are moved into the scroll below.
  while (_pagerIconList.size() < banners.size()) {
    _pagerIconList.push_back(Clone(_pagerPrefab, _pagerParent));
    _pagerIconList.back()->SetActive(true);
  }
  _scroll->SetOnChangeCallback(Bind(this, &BannerList::OnChange));
  _scroll->Initialize(std::move(banners));
  // Lights the first icon without relying on the scroll to report its starting place.
  OnChange(0);
}

void BannerList::Update() {
  if (_autoRotateTime == 0 || _pagerIconList.empty()) return;
  const bool isDragged = _scroll->FocusOnScrollView().IsDragging();
  // A drag holds the time at 0, so the full wait begins again after release.
  _pastTime = isDragged ? 0 : _pastTime + Time::Delta();
  if (_pastTime < _autoRotateTime) return;
  _scroll->OnClickNext();
  _pastTime = 0;
}

void BannerList::OnChange(int index) {
  // With three icons, index 1 gives off, on, off.
  for (int place = 0; const auto& icon : _pagerIconList) icon->SetOnOff(place++ == index);
  _pastTime = 0;
}

}  // namespace ostrel
