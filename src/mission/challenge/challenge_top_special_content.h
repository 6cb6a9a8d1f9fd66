// The points pass of the season: a column for each threshold, with a normal reward that the points
// reach and a premium one that also needs the season's pass.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/rules/data_convert_util.h"
#include "mission/challenge/base_challenge_top_content.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class AnimationController;
class BaseButton;
class BaseRichText;
class CommonGauge;
class IconUnitComponent;
class Image;
class ScrollRect;
struct DTOChallengeSpecialSeason;

// One threshold of the pass. A cell of the kind that lists reuse, though the pass places its
// columns itself, one for each threshold.
class ChallengeTopSpecialUnit : public ScrollRectViewCell {
  OSTREL_COMPONENT(ChallengeTopSpecialUnit, ScrollRectViewCell)

 public:
  struct Data {
    int masterId = 0;
    int needPoint = 0;
    int currentPoint = 0;
    DataConvertUtil::RewardData rewardsNormal;
    DataConvertUtil::RewardData rewardsPremium;
    bool isGetNormal = false;
    bool isGetPremium = false;
    bool isPremiumUser = false;
    std::function<void(int)> onClickRewardIconNormal;
    std::function<void(int)> onClickRewardIconPremium;
  };

  void SetData(Data data);
  Data& data() { return _data; }
  // Redraws with the record held.
  void UpdateData() { SetData(_data); }
  void UpdateDecoration();
  void PlayGetAnimation(bool isPremium);
  void PlayPremiumUnlockAnimation();
  void OnClickRewardIconNormal();
  void OnClickRewardIconPremium();
  // The receiving sound while a tap would receive, and none otherwise.
  static void SetButtonSe(BaseButton& button, bool canReceive);

 private:
  Ref<BaseRichText> _pointText;
  Ref<Node> _canReceiveNormal;
  Ref<IconUnitComponent> _rewardIconNormal;
  Ref<AnimationController> _getNormal;
  Ref<BaseButton> _rewardNormalButton;
  Ref<Node> _canReceivePremium;
  Ref<Node> _achievedIconPremium;
  Ref<IconUnitComponent> _rewardIconPremium;
  Ref<AnimationController> _getPremium;
  Ref<AnimationController> _lockPremium;
  Ref<BaseButton> _rewardPremiumButton;
  Data _data;
};

class ChallengeTopSpecialContent : public BaseChallengeTopContent {
  OSTREL_COMPONENT(ChallengeTopSpecialContent, BaseChallengeTopContent)

 public:
  static constexpr char TERM_FORMAT[] = "yyyy/MM/dd HH:mm";
  static constexpr float UNIT_WIDTH = 119.0f;
  static constexpr float UNIT_ROOT_PADDING = 31.0f;
  static constexpr int REMAIN_TIME_UPDATE_INTERVAL = 500;
  static constexpr float GET_ICON_ANIM_WAIT_TIME = 0.5f;

  // Rows at evenly spaced points, with half a step before the first, filled up to the points.
  static float GaugeValue(const std::vector<int>& thresholds, int points);
  // The share of the strip's length at which the column `index` of `count` stands first.
  static float InitialScrollPosition(int index, int count, float viewWidth);

  void OnShow() override;
  ChallengeDataUtil::ChallengeType GetChallengeType() const override {
    return ChallengeDataUtil::ChallengeType::SPECIAL;
  }
  bool CanReceiveAny() const override;

  Task<> ReceiveSpecialReward(std::vector<int> normalIds, std::vector<int> premiumIds,
                              CancellationToken ct);
  Task<> OnClickRewardIconNormal(int masterId);
  Task<> OnClickRewardIconPremium(int masterId);
  void OnClickPremiumPurchaseButton();
  Task<> OnClickReceiveAllButton();

 private:
  Task<> Initialize() override;
  void TermSetting();
  void UpdateCurrentPoint();
  Task<> CategoryIconSetting();
  void InitializeRewardList();
  void UpdateGauge();
  void UpdateRewardList();
  void UpdateRemainTime();
  void UpdateButtons();
  int Points() const;
  bool IsPremiumUser() const;

  Ref<BaseRichText> _termText;
  Ref<BaseRichText> _currentPointText;
  Ref<Image> _normalIcon;
  Ref<Image> _premiumIcon;
  Ref<BaseRichText> _premiumMessage;
  Ref<ScrollRect> _rewardListScroll;
  Ref<Node> _specialUnitRoot;
  Ref<ChallengeTopSpecialUnit> _specialUnitPrefab;
  Ref<ChallengeTopSpecialUnit> _lastRewardUnit;
  Ref<CommonGauge> _gauge;
  Ref<Node> _disablePremiumPurchase;
  Ref<Node> _disableReceiveAllButton;
  Ref<BaseRichText> _remainTimeText;
  Ref<Node> _remainTimeObject;
  // The season's tab, and what shows instead between seasons.
  Ref<Node> _seasonObject;
  Ref<Node> _noSeasonObject;
  float _initScrollPos = -1;
  std::shared_ptr<const DTOChallengeSpecialSeason> _dtoSeason;
  std::vector<Ref<ChallengeTopSpecialUnit>> _unitList;
};

}  // namespace ostrel
