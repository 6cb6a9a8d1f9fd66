// The status rank tab of the card detail page: an attribute and a target rank, what the ranks cost
// in items and coin, and what the attribute becomes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "card/detail/card_growth_request.h"
#include "data/api/models/card_models.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class Animator;
class BaseRichText;
class IconUnitComponent;
class Image;
class PossessionInfoUnit;
class StatusRankIcon;
struct DTOCard;

// One attribute's tab, with its rank and a badge when its next rank is affordable.
class CardDetailRankUpTab : public Component {
  OSTREL_COMPONENT(CardDetailRankUpTab, Component)

 public:
  void SetSelect(bool isSelected);
  void SetRank(int rank);
  void SetBadge(bool isShown);

 private:
  Ref<Node> _selectedObj;
  Ref<Node> _unselectedObj;
  // Receives the same rank as _statusRankIcon, but only the icon's node is hidden at rank 0.
  Ref<StatusRankIcon> _statusRankText;
  Ref<StatusRankIcon> _statusRankIcon;
  Ref<Node> _selectedBadge;
  Ref<Node> _unselectedBadge;
};

// One stage button, for a status rank or an evolution stage.
class CardDetailRankUpSelect : public Component {
  OSTREL_COMPONENT(CardDetailRankUpSelect, Component)

 public:
  void SetEnable(bool isEnable);
  bool IsEnable() const { return _isEnable; }
  void SetEnhancedBg(bool isShown);
  void SetSelect(bool isSelected);
  // Flashes while the stage is among those chosen.
  void SetAnimator(bool isFlashing);

 private:
  Ref<Node> _enhancedBgObj;
  Ref<Image> _selectRankIconImage;
  Ref<Animator> _selectRankAnimator;
  Ref<Node> _selectedObj;
  Ref<Node> _disableObj;
  // Changes together with _disableObj in SetEnable, so that IsEnable agrees with what is shown.
  bool _isEnable = true;
};

// Attributes are numbered 1 to 4 and rank buttons from 1, while the vectors start at 0, hence the
// n - 1 in the source. Initialize must have stored a card before a handler runs, because
// CurrentRank dereferences _userCard without a test.
class CardDetailRankUp : public Component {
  OSTREL_COMPONENT(CardDetailRankUp, Component)

 public:
  using OnUpdate = std::function<void(const UserCardModel&)>;

  // In _costItems this is the price of a single rank, not of the climb up to it. CheckMaxRankUp
  // also uses the type as a running sum, which relies on the zero defaults.
  struct CostItem {
    int attribute = 0;
    int member = 0;
    int coin = 0;
    int Attribute() const { return attribute; }
    int Member() const { return member; }
    int Coin() const { return coin; }
  };

  void Initialize(std::shared_ptr<const DTOCard> card,
                  std::shared_ptr<const UserCardModel> userCard, OnUpdate onUpdate);
  void UpdateUserCard(std::shared_ptr<const DTOCard> card,
                      std::shared_ptr<const UserCardModel> userCard);
  // A tap on the attribute already chosen does nothing, so the chosen rank survives it; another
  // attribute resets the rank.
  void OnClickAttribute(int attribute);
  void OnClickRankUp(int rank);
  Task<> OnClickDecision();

  int TipsCategoryId() const { return _tipsCategoryId; }
  int SelectedAttribute() const { return _selectAttribute; }
  int SelectedRank() const { return _selectRank; }
  // The highest rank the held items can pay for, or the current rank when they pay for none. It
  // holds for the selected attribute only.
  int MaxRank() const { return _maxRank; }

 private:
  static constexpr std::string_view ShortageText = "アイテム・コインが不足しています";

  int CurrentRank() const;
  void UpdateItemId();
  void UpdateTab(int attribute);
  void UpdateSelectAttribute(int attribute);
  void CheckMaxRankUp();
  void UpdateSelectRank(int rank);
  void SelectedNum(int rank);
  void UpdateRankUi();
  void UpdateSelectRankAnimator();
  void UpdateStatus();
  void UpdateRequiredItem();
  void UpdateCoin();
  void UpdateDecision(bool isTap);
  Task<> RankUp();
  void OnRankUpEnd();
  void EndTouchMask();
  void OnDestroy() override;

  // This list and _attributeStatusIcons need four entries each, in attribute order; at() throws if
  // one is missing.
  std::vector<Ref<CardDetailRankUpTab>> _attributeTabs;
  std::vector<Ref<CardDetailRankUpSelect>> _rankUpSelects;
  std::vector<Ref<Node>> _attributeStatusIcons;
  Ref<BaseRichText> _attributeStatus;
  Ref<Node> _attributeStatusMaxObj;
  Ref<IconUnitComponent> _attributeCosumeItem;
  Ref<IconUnitComponent> _memberCosumeItem;
  Ref<BaseRichText> _attributeConsumeItemName;
  Ref<BaseRichText> _attributeProsessionNum;
  Ref<BaseRichText> _attributeConsumeNum;
  Ref<BaseRichText> _memberConsumeItemName;
  Ref<BaseRichText> _memberProssessionNum;
  Ref<BaseRichText> _memberConsumeNum;
  Ref<PossessionInfoUnit> _coinPossessionInfoUnit;
  Ref<Node> _decisionButtonDisableObj;
  Ref<Node> _itemParent;
  Ref<Node> _notRankUpDescription;
  Ref<AnimationController> _rankUpAnimationController;
  // May be absent, so it is tested before each use.
  OptionalRef<AnimationController> _petalAnimationController;
  // Its active state is the only record that a rank up is under way; OnClickDecision reads it.
  Ref<Node> _touchMaskObj;
  // Begun in RankUp and ended by EndTouchMask, or by OnDestroy when the tab goes away first.
  GrowthBannerPause _bannerPause;
  int _tipsCategoryId = 0;

  std::shared_ptr<const DTOCard> _card;
  // Replaced as a whole and not edited in place, since the page shares the same object.
  std::shared_ptr<const UserCardModel> _userCard;
  OnUpdate _onUpdate;
  int _selectAttribute = 1;
  // Keyed by rank, for the rarity of the current card. CheckMaxRankUp clears and refills it on
  // each run, so nothing from a former card remains.
  std::map<int, CostItem> _costItems;
  int _selectRank = 0;
  int _maxRank = 0;
  bool _isRankMax = false;
  // The ids from here on are a cache filled by UpdateItemId. While one is 0, its item counts as
  // not held.
  int _coinItemId = 0;
  int _arribute1ItemId = 0;
  int _attibute2ItemId = 0;
  int _attibute3ItemId = 0;
  int _attibute4ItemId = 0;
  int _memberItemId = 0;
};

}  // namespace ostrel
