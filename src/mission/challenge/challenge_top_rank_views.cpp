/*
 * Shows achievement ranks in two places: a popup listing the opened ranks for one category at a
 * time, and a view that plays the animation of a rise. In the popup, the tab index selects both
 * the name and the category, and every tab change rebuilds the description and the rows from it.
 * The view is prepared hidden by OnCreate, filled and started by ShowAnimation, and faded out by
 * OnClickClose. Its onClose callback can be reached from the button or from destruction, and a
 * flag lets it run a single time.
 */
#include "mission/challenge/challenge_top_rank_views.h"

#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "engine/anim/node_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "widgets/animation_controller.h"
#include "widgets/button/tab_controller.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

namespace Master = MasterDataAccessor;
using ChallengeDataUtil::ChallengeAchievementCategory;
using View = ChallengeTopRankUpViewController;

OSTREL_REGISTER(ChallengeTopAchievementBonusPopupUnit, _trophyImage, _descriptionText, _selectObj,
                _descriptionFormat);
OSTREL_REGISTER(ChallengeTopAchievementBonusPopup, _descriptionText, _tabController,
                _bonusListScroll, _collectionTabName, _liveTabName, _trainingTabName,
                _descriptionFormat);
OSTREL_REGISTER(ChallengeTopRankUpViewController, _animationController, _trophyImage,
                _categoryImage, _categoryCollectionSprite, _categoryLiveSprite,
                _categoryTrainingSprite, _rankBeforeText, _rankAfterText, _bonusPercentText,
                _infoCanvas, _closeButton, _closeFadeDuration, OnClickClose);

// The id of the rank serves as its level: "ライブ", id 3 and 1.5 percent fill {0}, {1} and {2} in
// that order.
std::string ChallengeTopAchievementBonusPopupUnit::DescriptionOf(const std::string& format,
                                                                 const Data& data) {
  return Format(format, data.bonusTypeName, data.master->id, data.master->totalScoreUpPercent);
}

void ChallengeTopAchievementBonusPopupUnit::Show(const Data& data) {
  _trophyImage->Load(LoaderChallenge::LoadAchievementRankIcon(data.master->id, data.category,
                                                              _trophyImage->image()));
  _descriptionText->SetText(DescriptionOf(_descriptionFormat, data));
  _selectObj->SetActive(data.isSelected);
}

// The two lists are parallel, entry i of each standing for tab i. They are filled first because
// the update methods read them with at(), which throws on an empty list.
void ChallengeTopAchievementBonusPopup::Initialize() {
  _tabNameList = {_collectionTabName, _liveTabName, _trainingTabName};
  _achievementCategoryList = {ChallengeAchievementCategory::COLLECTION,
                              ChallengeAchievementCategory::LIVE,
                              ChallengeAchievementCategory::TRAINING};
  _tabController->Initialize(
      {.tabButtonNameList = _tabNameList,
       .initIndex = 0,
       .onClickTab = Bind(this, &ChallengeTopAchievementBonusPopup::OnClickTab)});
  _currentTabIndex = 0;
  UpdateDescription();
  UpdateScroll();
}

void ChallengeTopAchievementBonusPopup::OnClickTab(int index) {
  _currentTabIndex = index;
  UpdateDescription();
  UpdateScroll();
}

void ChallengeTopAchievementBonusPopup::UpdateDescription() {
  _descriptionText->SetText(Format(_descriptionFormat, _tabNameList.at(_currentTabIndex)));
}

// The rank table is the same for every category; the category decides which row is marked as the
// current one and which icon the cell loads.
void ChallengeTopAchievementBonusPopup::UpdateScroll() {
  const ChallengeAchievementCategory category = _achievementCategoryList.at(_currentTabIndex);
  const auto current = ServerData::userChallengeAchievement->GetCurrentRank(category);
  // With no rank reached yet the id falls back to 0, which is meant to match no row.
  const int currentId = current ? current->id : 0;
  std::vector<ChallengeTopAchievementBonusPopupUnit::Data> rows;
  int selected = 0;
  for (const auto& rank : Master::challengeAchievementRank.All()) {
    // Ranks whose start time has not come are left out, so a row's position can differ from its
    // position in the table.
    if (!AppliDateTimeUtil::IsOver(rank->startAt)) continue;
    auto& row = rows.emplace_back();
    row.bonusTypeName = _tabNameList.at(_currentTabIndex);
    row.master = rank;
    row.category = category;
    row.isSelected = rank->id == currentId;
    // Counted among the kept rows: if ranks 1, 2, 4 and 5 are open and 4 is current, selected is
    // 2.
    if (row.isSelected) selected = static_cast<int>(rows.size()) - 1;
  }
  _bonusListScroll->SetItems(std::move(rows));
  _bonusListScroll->ReloadData();
  // 0 means either that the first row is current or that no row is; both start at the top.
  if (selected != 0) {
    _bonusListScroll->ScrollToCell(selected, 0, Ease::Linear, 0);
  } else {
    _bonusListScroll->ScrollToTop();
  }
}

Task<> ChallengeTopRankUpViewController::OnCreate() {
  _context = GetViewContext<Context>();
  _canvasGroup = GetNode().GetComponent<CanvasGroup>();
  // OnClickClose fades the whole view through this group, so one is added when the node has none.
  if (!_canvasGroup) _canvasGroup = GetNode().AddComponent<CanvasGroup>();
  _animationController->SetActive(false);
  _closeButton->SetActive(false);
  _infoCanvas->SetAlpha(0);
  co_return;
}

Task<> ChallengeTopRankUpViewController::ShowAnimation() {
  // Without a context there is no rank to show, and the task ends with the view still in its
  // hidden state.
  if (!_context) co_return;
  const auto rank = Master::challengeAchievementRank.Get(_context->rankAfter);
  // The load starts here but is awaited only after the texts are set, so the icon loads while the
  // rest is filled in.
  Task<> trophy = _trophyImage->Load(LoaderChallenge::LoadAchievementRankIcon(
      rank->id, _context->category, _trophyImage->image()));
  switch (_context->category) {
    case ChallengeAchievementCategory::COLLECTION:
      _categoryImage->SetSprite(_categoryCollectionSprite);
      break;
    case ChallengeAchievementCategory::LIVE:
      _categoryImage->SetSprite(_categoryLiveSprite);
      break;
    case ChallengeAchievementCategory::TRAINING:
      _categoryImage->SetSprite(_categoryTrainingSprite);
      break;
    default:
      break;
  }
  _rankBeforeText->SetText(std::to_string(_context->rankBefore));
  _rankAfterText->SetText(std::to_string(_context->rankAfter));
  _bonusPercentText->SetText(Format("＋{0}%UP", rank->totalScoreUpPercent));
  // The animation waits for the trophy, so it doesn't start with the icon still loading.
  co_await trophy;
  if (IsDestroyed()) co_return;
  // The close button appears only when the animation reports its end. The task itself doesn't wait
  // for that.
  _animationController->AnimationStart(Bind(this, [this] { _closeButton->SetActive(true); }));
  TweenAlpha(_infoCanvas, 1, 0.15f);
}

void ChallengeTopRankUpViewController::OnClickClose() {
  // std::exchange returns the old value, so the first tap passes and further taps during the fade
  // are ignored.
  if (std::exchange(_isClosing, true)) return;
  TweenAlpha(_canvasGroup, 0, _closeFadeDuration).OnComplete([this] {
    Close(Status::SUCCESS_CLOSE);
    RunOnCloseOnce();
  });
}

void ChallengeTopRankUpViewController::RunOnCloseOnce() {
  // The flag is set before the callback runs, so a callback that leads to the view's destruction
  // can't call itself again through OnDestroy.
  if (std::exchange(_isOnCloseDone, true)) return;
  if (_context && _context->onClose) _context->onClose();
}

// The back key and a page change close the view without its button: the one who waits for it
// goes on all the same.
void ChallengeTopRankUpViewController::OnDestroy() {
  // After a close by the button the flag is already set and this call does nothing.
  RunOnCloseOnce();
  BasePrefabViewController::OnDestroy();
}

}  // namespace ostrel
