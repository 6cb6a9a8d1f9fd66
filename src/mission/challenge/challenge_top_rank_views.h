// The ranks of the achievements: the list of every rank of a category with its score bonus, and the
// view that celebrates a rise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/master_accessor.h"
#include "data/rules/challenge_data_util.h"
#include "engine/core/asset.h"
#include "engine/render/sprite.h"
#include "shell/popup/base_popup.h"
#include "shell/view/base_prefab_view_controller.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class AnimationController;
class BaseAsyncImage;
class BaseRichText;
class CanvasGroup;
class Image;
class TabController;
struct DTOChallengeAchievementRank;

// One row of the bonus list. UpdateScroll fills it afresh for each reload, and the cell only reads
// it.
struct ChallengeTopAchievementBonusPopupUnitData : ScrollRectViewItemData {
  std::string bonusTypeName;
  // Supplies the level (its id), the bonus percentage and, together with category, the trophy
  // icon; Show reads it without a null check, so each row must have one.
  DtoPtr<DTOChallengeAchievementRank> master;
  ChallengeDataUtil::ChallengeAchievementCategory category{};
  // True for the row whose rank id equals the user's current rank in the category.
  bool isSelected = false;
};

// Draws one row of the bonus list. Show sets every part from the data, the selection mark
// included, so nothing from a previously shown row remains.
class ChallengeTopAchievementBonusPopupUnit
    : public ListCell<ChallengeTopAchievementBonusPopupUnitData> {
  OSTREL_COMPONENT(ChallengeTopAchievementBonusPopupUnit, ScrollRectViewCell)

 public:
  using Data = ChallengeTopAchievementBonusPopupUnitData;

  // "ライブLv.3  スコアUPボーナス1.5%".
  static std::string DescriptionOf(const std::string& format, const Data& data);

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _trophyImage;
  Ref<BaseRichText> _descriptionText;
  Ref<Node> _selectObj;
  std::string _descriptionFormat = "{0}Lv.{1}  スコアUPボーナス{2}%";
};

// Lists the opened ranks of the category chosen by tab. Initialize must run before the other
// methods, since it fills the lists they index.
class ChallengeTopAchievementBonusPopup : public BasePopup {
  OSTREL_COMPONENT(ChallengeTopAchievementBonusPopup, BasePopup)

 public:
  // Once the popup is open.
  void Initialize();
  // The index must lie within the tab list, 0 to 2; the lookups that follow throw on anything
  // else.
  void OnClickTab(int index);
  int CurrentTabIndex() const { return _currentTabIndex; }

 private:
  void UpdateDescription();
  void UpdateScroll();

  Ref<BaseRichText> _descriptionText;
  Ref<TabController> _tabController;
  Ref<ScrollRectView> _bonusListScroll;
  std::string _collectionTabName = "コレクション";
  std::string _liveTabName = "ライブ";
  std::string _trainingTabName = "育成";
  std::string _descriptionFormat = "{0}レベルが上がるとライブのスコアがアップします。";
  int _currentTabIndex = 0;
  // Parallel to _achievementCategoryList: the same index gives a tab's name here and its category
  // there.
  std::vector<std::string> _tabNameList;
  std::vector<ChallengeDataUtil::ChallengeAchievementCategory> _achievementCategoryList;
};

// Celebrates a rise in rank. OnCreate takes the context and hides the parts, so ShowAnimation has
// to come after it.
class ChallengeTopRankUpViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ChallengeTopRankUpViewController, BasePrefabViewController)

 public:
  struct Context : BaseUIViewContext {
    ChallengeDataUtil::ChallengeAchievementCategory category{};
    int rankBefore = 0;
    // Also the id under which ShowAnimation looks up the rank's icon and bonus, so it must exist
    // in the rank table.
    int rankAfter = 0;
    // Runs once the view has closed, however it was closed.
    std::function<void()> onClose;
  };

  // Ends once the animation has started.
  Task<> ShowAnimation();
  void OnClickClose();

 protected:
  Task<> OnCreate() override;
  void OnDestroy() override;

 private:
  void RunOnCloseOnce();

  Ref<AnimationController> _animationController;
  Ref<BaseAsyncImage> _trophyImage;
  Ref<Image> _categoryImage;
  AssetPtr<Sprite> _categoryCollectionSprite;
  AssetPtr<Sprite> _categoryLiveSprite;
  AssetPtr<Sprite> _categoryTrainingSprite;
  Ref<BaseRichText> _rankBeforeText;
  Ref<BaseRichText> _rankAfterText;
  Ref<BaseRichText> _bonusPercentText;
  Ref<CanvasGroup> _infoCanvas;
  Ref<Node> _closeButton;
  float _closeFadeDuration = 0.3f;
  // The group faded on closing, distinct from _infoCanvas, which fades in the details as the
  // animation starts.
  Ref<CanvasGroup> _canvasGroup;
  std::shared_ptr<Context> _context;
  // Set by the first tap on the close button and not reset, so a view instance closes once.
  bool _isClosing = false;
  // Shared by the button's path and OnDestroy, whichever comes first.
  bool _isOnCloseDone = false;
};

}  // namespace ostrel
