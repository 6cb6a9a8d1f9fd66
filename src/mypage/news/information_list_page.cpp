/*
 * Fills the two lists of the news and turns a click on either into the id of its notice. Banners
 * are loaded once, at the start, while the titles can be replaced at any time after. The owner
 * must set both click callbacks before a cell can be clicked, as they are called without a check.
 */
#include "mypage/news/information_list_page.h"

#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "mypage/news/information_cells.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel {
namespace {

Task<std::vector<InformationBannerData>> CreateBannerData(Rows<InformationModel> notices) {
  std::vector<InformationBannerData> banners;
  for (const auto& notice : notices) {
    // Notices without a banner, or whose picture yields nothing, are left out, so a banner's index
    // is not its notice's. If the second of three has none, banner 1 belongs to the third notice.
    if (notice->bannerImage.empty()) continue;
    const std::string path = "misc/textures/banner/s1/" + notice->bannerImage + "_png";
    const auto picture = co_await AppliResourceManager::LoadAssetAsync<Sprite>(path, true);
    if (picture) banners.push_back({notice, picture});
  }
  co_return banners;
}

}  // namespace

OSTREL_REGISTER(InformationListPage, _bannerScrollRectView, _titleScrollRectView);

Task<> InformationListPage::Initialize(Rows<InformationModel> informationDatas) {
  _bannerScrollRectView->OnCellClicked(Bind(this, &InformationListPage::OnClickBanner));
  _titleScrollRectView->OnCellClicked(Bind(this, &InformationListPage::OnClickTitle));
  auto banners = co_await CreateBannerData(informationDatas);
  _bannerScrollRectView->SetActive(!banners.empty());
  _bannerScrollRectView->SetItems(std::move(banners));
  // The titles wait until the last banner picture has been loaded.
  UpdateTitleData(informationDatas);
}

void InformationListPage::UpdateTitleData(const Rows<InformationModel>& notices) {
  // Each title's data is built anew from its row, which also looks up again whether the notice has
  // been read.
  _titleScrollRectView->SetItems(std::vector<InformationTitleData>(notices.begin(), notices.end()));
}

void InformationListPage::ListScrollToTop() {
  _titleScrollRectView->ScrollToTop();
}

void InformationListPage::OnClickTitle(int index) {
  OnClickTitleCellCallback(_titleScrollRectView->ItemAt<InformationTitleData>(index).notice->id);
}

void InformationListPage::OnClickBanner(int index) {
  OnClickBannerCellCallback(_bannerScrollRectView->ItemAt<InformationBannerData>(index).notice->id);
}

}  // namespace ostrel
