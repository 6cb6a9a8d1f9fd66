// The news: banners and titles under four tabs, and the article that the player picks.
//
//   ShowPopup<InformationPopup>(std::make_shared<ApiInformationLoader>(), true);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mypage/information_define.h"
#include "mypage/information_loader.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

// Declares the news popup, which joins a loader, a list page and an article page. The loader must
// be handed over before `OnCreate` runs, since that is where it is read. The notices are sorted
// once there and kept for as long as the popup lives.
class BadgeUnit;
class InformationDetailPage;
class InformationListPage;
class TabController;

class InformationPopup : public BasePopup {
  OSTREL_COMPONENT(InformationPopup, BasePopup)

 public:
  static constexpr const char* kPrefab =
      "common/prefabs/popup/informationpopup/informationpopup_prefab";

  // Ties a badge to the tab whose unread notices it counts; registered as a record so that the
  // pairs can be filled in from the prefab.
  struct TabBadgePair {
    InformationDefine::TabType type = InformationDefine::TabType::All;
    Ref<BadgeUnit> badge;
  };

  // Without `needUpdateLoader`, it shows the list that the loader already holds.
  void SetInformationLoader(std::shared_ptr<BaseInformationLoader> loader, bool needUpdateLoader);
  void Initialize(std::shared_ptr<BaseInformationLoader> loader, bool needUpdateLoader) {
    SetInformationLoader(std::move(loader), needUpdateLoader);
  }

 private:
  static constexpr float SwitchPageAnimationTime = 0.5f;

  Task<> OnCreate() override;
  void UpdateBadge();
  void OnClickTab(int index);
  void OnClickBannerCell(const std::string& id);
  void OnClickDetailBack() { SwitchPage(true, false); }
  Task<> ShowDetailPage(std::string id);
  Task<> SwitchPage(bool showListPage, bool isImmediate);

  Ref<TabController> _tab;
  Ref<InformationListPage> _informationListPage;
  Ref<InformationDetailPage> _informationDetailPage;
  std::vector<TabBadgePair> _tabBadgePairs;

  // Holds the notices of all tabs; filtering works on copies, so going back to All needs no new
  // request.
  Rows<InformationModel> _sortedInformationDatas;
  std::shared_ptr<BaseInformationLoader> _informationLoader;
  bool _needUpdateLoader = false;
  // Shared by all page switches and renewed by each, so that an older fade cannot finish over a
  // newer one.
  CancellationSource _pageSwitch;
};

}  // namespace ostrel
