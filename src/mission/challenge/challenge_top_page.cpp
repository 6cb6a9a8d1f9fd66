/*
 * Runs the tabs of the missions page as one list of contents, whose order is shared by
 * GetTabIndex, the tab names and the badges. A tap enters at OnClickTab, which asks the content to
 * build itself and passes it to ShowTab, at once or after a wait. ShowTab hides the other contents
 * and writes the shown type into the scene context, the same field OnCreate reads to pick the
 * first tab. Badges follow their own path: each update of the subscribed achievement stores
 * recomputes them all.
 */
#include "mission/challenge/challenge_top_page.h"

#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "mission/challenge/challenge_top_achievement_content.h"
#include "mission/challenge/challenge_top_common_content.h"
#include "mission/challenge/challenge_top_special_content.h"
#include "mission/challenge_top_scheduler.h"
#include "shell/header/appli_header_manager.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/badge_unit.h"

namespace ostrel {

using ChallengeDataUtil::ChallengeType;
using Page = ChallengeTopPrefabSceneController;

OSTREL_REGISTER(ChallengeTopPrefabSceneController, _tabController, _tabNameCommon, _tabNameSpecial,
                _tabNameAchievement, _commonContent, _specialContent, _achievementContent);

int ChallengeTopPrefabSceneController::GetTabIndex(ChallengeType type) {
  switch (type) {
    case ChallengeType::SPECIAL:
      return 1;
    case ChallengeType::ACHIEVEMENT:
      return 2;
    default:
      return 0;
  }
}

Task<> ChallengeTopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<ChallengeTopSceneContext>();
  // The order must match GetTabIndex and the names passed below: SPECIAL gives 1, which has to be
  // both _specialContent and _tabNameSpecial.
  _contentList = {_commonContent, _specialContent, _achievementContent};
  const ChallengeType initType = _context->initType;
  const int firstIndex = GetTabIndex(initType);
  // These three kinds all map to tab 0, so the index alone can't tell which one to open; the
  // content gets the kind before it is built.
  if (initType == ChallengeType::DAILY || initType == ChallengeType::WEEKLY ||
      initType == ChallengeType::GUIDE) {
    _commonContent->InitType = initType;
  }
  _tabController->Initialize(
      {.tabButtonNameList =
           std::vector<std::string>{_tabNameCommon, _tabNameSpecial, _tabNameAchievement},
       .initIndex = firstIndex,
       .onClickTab = Bind(this, &Page::OnClickTab)});

  // The other tabs are built when they are first shown.
  co_await _contentList.at(firstIndex)->Build();
  // The page may have been destroyed during the build, and everything below touches its members.
  if (IsDestroyed()) co_return;

  // A change of kind inside the common tab doesn't run ShowTab, so the context is updated from
  // here.
  _commonContent->OnTabChangeSubject().Subscribe(
      this, [this](ChallengeType type) { _context->initType = type; });
  OnClickTab(firstIndex);
  UpdateBadge();
  const auto updateBadge = [this] { UpdateBadge(); };
  ServerObverver::UserChallengeAchieveDaily::UpdateSubject.Subscribe(this, updateBadge);
  ServerObverver::UserChallengeAchieveWeekly::UpdateSubject.Subscribe(this, updateBadge);
  ServerObverver::UserChallengeAchieveGuide::UpdateSubject.Subscribe(this, updateBadge);
  ServerObverver::UserChallengeAchieveSpecial::UpdateSubject.Subscribe(this, updateBadge);
  ServerObverver::UserChallengeAchieveAchievement::UpdateSubject.Subscribe(this, updateBadge);
}

// A tab that is not built yet is shown once it is, unless another has been chosen meanwhile; the
// tab shown until then stays.
void ChallengeTopPrefabSceneController::OnClickTab(int index) {
  _chosenIndex = index;
  const Task<> built = _contentList.at(index)->Build();
  if (built.IsDone()) {
    ShowTab(index);
  } else {
    ShowTabWhenBuilt(index, built);
  }
}

Task<> ChallengeTopPrefabSceneController::ShowTabWhenBuilt(int index, Task<> built) {
  co_await built;
  // If tab 1 is tapped and then tab 2 while 1 is still building, _chosenIndex is 2 when 1
  // finishes, so 1 stays hidden.
  if (!IsDestroyed() && _chosenIndex == index) ShowTab(index);
}

void ChallengeTopPrefabSceneController::ShowTab(int index) {
  for (int i = 0; i < std::ssize(_contentList); ++i) {
    if (i == index) {
      _contentList[i]->Show();
      _context->initType = _contentList[i]->GetChallengeType();
    } else {
      _contentList[i]->Hide();
    }
  }
  const ChallengeType shown = _context->initType;
  const bool hasHelp = shown == ChallengeType::ACHIEVEMENT || shown == ChallengeType::SPECIAL;
  // Replaced only for a tab with help; on the common tab the former category stays.
  if (hasHelp) _tipsCategoryId = _contentList.at(index)->TipsCategoryId();
  AppliHeaderManager::instance->SetHelpButton(hasHelp, Bind(this, [this] { OnClickHelp(); }));
}

void ChallengeTopPrefabSceneController::UpdateBadge() {
  for (int i = 0; i < std::ssize(_contentList); ++i) {
    // Contents that are not built yet are asked too; a tab without a badge unit is skipped.
    if (const auto badge = _tabController->GetTabBadgeUnit(i)) {
      badge->SetAction(_contentList[i]->CanReceiveAny());
    }
  }
}

}  // namespace ostrel
