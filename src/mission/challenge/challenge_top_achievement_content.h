// The achievements: long missions whose steps pay experience in one of three categories, whose
// totals are ranks with a live score bonus each.
#pragma once

#include <functional>
#include <vector>

#include "data/rules/challenge_data_util.h"
#include "engine/core/reactive_value.h"
#include "mission/challenge/base_challenge_top_content.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class CommonGauge;
class IconUnitComponent;
class Panel;
struct RewardModel;

using ChallengeDataUtil::ChallengeAchievementCategory;

// What a row needs: the record of its mission and the actions of its two buttons, which the cell
// calls if they are set. The constructor takes its arguments by value and moves them in, so a
// caller passing a named record keeps its own.
struct ChallengeTopAchievementUnitData : ScrollRectViewItemData {
  ChallengeTopAchievementUnitData(ChallengeDataUtil::ChallengeData challengeData,
                                  std::function<void(int)> receive,
                                  std::function<void(ChallengeDataUtil::ChallengeData)> tryIt)
      : challengeData(std::move(challengeData)),
        onClickReceive(std::move(receive)),
        onClickTry(std::move(tryIt)) {}

  ChallengeDataUtil::ChallengeData challengeData;
  // Called with the mission's detailId, which is what a receive request lists.
  std::function<void(int)> onClickReceive;
  std::function<void(ChallengeDataUtil::ChallengeData)> onClickTry;
};

// One achievement: its category, its text, its progress, its experience and reward, its button.
class ChallengeTopAchievementUnit : public ListCell<ChallengeTopAchievementUnitData> {
  OSTREL_COMPONENT(ChallengeTopAchievementUnit, ScrollRectViewCell)

 public:
  using Data = ChallengeTopAchievementUnitData;

  // 0xRRGGBB of a category, or 0 for one that keeps the picture's colour.
  static unsigned CategoryColor(ChallengeAchievementCategory category);

  void OnClickReceiveButton();
  void OnClickTryButton();

 private:
  void Show(const Data& data) override;

  Ref<BaseRichText> _description;
  Ref<CommonGauge> _gauge;
  // Used by position: 0 is the experience, 1 the first reward, hidden when the mission has none.
  std::vector<Ref<IconUnitComponent>> _rewardIconList;
  // At most one of this, _tryButton and _receivedObj is active; none is for an unreached mission
  // whose transition is "NONE".
  Ref<Node> _receiveButton;
  Ref<Node> _tryButton;
  Ref<Node> _receivedObj;
  Ref<Node> _disable;
  Ref<Panel> _categoryImage;
  Ref<BaseRichText> _categoryText;
};

// The rank of one category at the tab's head, and the way to the next.
class ChallengeTopAchievementBonusUnit : public Component {
  OSTREL_COMPONENT(ChallengeTopAchievementBonusUnit, Component)

 public:
  // Reads the store once and does not subscribe to it, so the owner has to call this again after
  // the experience changes.
  void UpdateData();

 private:
  // Decides whose experience is read and which trophy icon is loaded.
  ChallengeAchievementCategory _category = ChallengeAchievementCategory::NONE;
  Ref<BaseAsyncImage> _trophyImage;
  Ref<BaseRichText> _bonusPercentText;
  Ref<CommonGauge> _gauge;
};

// Owns the achievement list and the rank units above it, and runs the whole receiving sequence for
// one mission or for all that are reached.
class ChallengeTopAchievementContent : public BaseChallengeTopContent {
  OSTREL_COMPONENT(ChallengeTopAchievementContent, BaseChallengeTopContent)

 public:
  static constexpr char RANK_UP_VIEW[] =
      "misc/prefabs/page/challenge/top/view/challengetoprankupview_prefab";
  static constexpr char BONUS_POPUP[] =
      "misc/prefabs/page/challenge/top/popup/challengetopachievementbonuspopup_prefab";

  void OnShow() override;
  ChallengeDataUtil::ChallengeType GetChallengeType() const override {
    return ChallengeDataUtil::ChallengeType::ACHIEVEMENT;
  }
  bool CanReceiveAny() const override;

  void UpdateBonus();
  void UpdateScroll();
  void UpdateReceiveAllButton();
  // Takes detail ids, not mission ids; an empty list sends no request.
  Task<> ReceiveReward(std::vector<int> challengeDetailIdList);
  // Both ranks are rank ids. Ends when the view has been closed, or at once if it could not open.
  Task<> ShowRankUpView(ChallengeAchievementCategory category, int rankBefore, int rankAfter);
  // The three totals are those from before the request; the gains are worked out against the
  // store's present totals.
  Task<> ShowRewardPopup(Rows<RewardModel> rewardModelList, int beforeExpCollection,
                         int beforeExpLive, int beforeExpTraining);
  Task<> OnClickReceiveAllButton();
  Task<> OnClickBonusConfirmButton();

 private:
  Task<> Initialize() override;

  std::vector<Ref<ChallengeTopAchievementBonusUnit>> _bonusUnitList;
  Ref<ScrollRectView> _challengeListScroll;
  // The open missions as of the last UpdateScroll. The receive-all button takes its ids from here,
  // so it acts on the same missions that the list shows.
  ReactiveValue<std::vector<ChallengeDataUtil::ChallengeData>> _challengeDataList;
  // Active while no listed mission can be received.
  Ref<Node> _disableReceiveAllButton;
};

}  // namespace ostrel
