// The evolution tab of the card detail page: a target stage up to four steps on, what it costs in
// exceed items and coin, and what the caps and status become. The view that plays the evolution
// and the popup that asks before member or common items are spent are here too.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "card/detail/card_growth_request.h"
#include "data/api/models/card_models.h"
#include "data/master/dto.h"
#include "data/rules/card_growth.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/popup/base_popup.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class Animator;
class BaseRichText;
class CardDetailRankUpSelect;
class CardUnit;
class IconUnitComponent;
class Image;
class PossessionInfoUnit;
struct DTOCard;
struct DTOCardMaxlevel;
struct DTOItem;

// Holds the choice made on the tab as plain numbers beside the card it applies to. The card rows
// are pointers to const, so a new stage can't be written into them here; a changed card has to
// come in as a new pointer through UpdateUserCard.
class CardDetailEvolution : public Component {
  OSTREL_COMPONENT(CardDetailEvolution, Component)

 public:
  using OnUpdate = std::function<void(const UserCardModel&)>;

  void Initialize(std::shared_ptr<const DTOCard> card,
                  std::shared_ptr<const UserCardModel> userCard, OnUpdate onUpdate);
  void UpdateUserCard(std::shared_ptr<const DTOCard> card,
                      std::shared_ptr<const UserCardModel> userCard);
  void OnClickEvlution(int stage);
  Task<> OnClickDecision();

  // The item ids below are worked out from the held rows at each call, not stored, so they follow
  // as soon as a row pointer is replaced.
  int TipsCategoryId() const { return _tipsCategoryId; }
  int SeriesItemId() const { return CardGrowth::IdOf(_seriesItem); }
  int MemberItemId() const { return CardGrowth::IdOf(_memberItem); }
  int CommonItemId() const { return CardGrowth::IdOf(_commonItem); }
  int CoinItemId() const { return CardGrowth::IdOf(_coinItem); }
  int SelectAddEvolutionNum() const { return _selectAddEvolutionNum; }

 private:
  // The order of the arguments decides what the player reads: 3 and then 5 gives "3/5".
  static constexpr std::string_view NumFormat = "{0}/{1}";
  // Differs from the initial 0 of _selectAddEvolutionNum, so a choice of one step has to be set
  // and isn't there from construction.
  static constexpr int DefaultSelectNum = 1;
  // Taken from the shared rule, so the tab and CardGrowth can't disagree on the highest step.
  static constexpr int CardExceedStepMax = CardGrowth::kExceedStepMax;

  void UpdateItemId();
  void UpdateHaveItem();
  void UpdateNumberUnitRange();
  void SetEvolutionSelect(int stage);
  void SelectedEvolutionNum(int stage);
  void UpdateUi();
  // Being const, it can't store its result in the _select counts; the caller has to take the
  // returned ExceedUse and keep what it needs.
  CardGrowth::ExceedUse UpdateUiCalcCostItemNum() const;
  Task<> EvolutionRequest();
  void OnCardChange();
  void OnEvolutionEnd();
  void EndTouchMask();
  void OnDestroy() override;

  Ref<BaseRichText> _maxLevelText;
  Ref<BaseRichText> _maxFanText;
  std::vector<Ref<BaseRichText>> _attributeStatusTexts;
  std::vector<Ref<CardDetailRankUpSelect>> _selectEvolutions;
  Ref<Node> _evolutionMaxObj;
  Ref<Node> _maxDescription;
  Ref<Node> _itemParent;
  Ref<BaseRichText> _costItemNumText;
  Ref<BaseRichText> _totalItemNumText;
  Ref<IconUnitComponent> _seriesItemIcon;
  Ref<BaseRichText> _seriesItemNameText;
  Ref<BaseRichText> _seriesItemNumText;
  Ref<IconUnitComponent> _memberItemIcon;
  Ref<BaseRichText> _memberItemNameText;
  Ref<BaseRichText> _memberItemNumText;
  Ref<IconUnitComponent> _commonItemIcon;
  Ref<BaseRichText> _commonItemNameText;
  Ref<BaseRichText> _commonItemNumText;
  Ref<PossessionInfoUnit> _possessionCoinInfoUnit;
  Ref<Node> _decisionButtonDisableObj;
  Ref<Node> _touchMaskObj;
  GrowthBannerPause _bannerPause;
  int _tipsCategoryId = 0;

  // Shared ownership keeps both rows alive for the tab even after the caller has dropped its own
  // pointers.
  std::shared_ptr<const DTOCard> _card;
  std::shared_ptr<const UserCardModel> _userCard;
  // Empty until one is given, and calling an empty std::function throws, so test it before the
  // call. The card is passed by const reference; a receiver that wants to keep it must copy it.
  OnUpdate _onUpdate;
  DtoVector<DTOCardMaxlevel> _cardMaxLevels;
  // Starts as false, so the tab counts as short of items until a check has said otherwise.
  bool _isEnoughItem = false;
  bool _isMaxExceed = false;
  // The held counts are plain copies. They don't follow a change in the player's items by
  // themselves and must be read again after anything is spent.
  int _haveSeriesItem = 0;
  int _haveMemberItem = 0;
  int _haveCommonItem = 0;
  int _haveCoin = 0;
  int _selectAddEvolutionNum = 0;
  int _selectSeriesItemNum = 0;
  int _selectMemberItemNum = 0;
  int _selectCommonItemNum = 0;
  int _selectCoinItemNum = 0;
  // These start as null and may be read through the public id getters, so replace a row together
  // with the counts that belong to it.
  DtoPtr<DTOItem> _seriesItem;
  DtoPtr<DTOItem> _memberItem;
  DtoPtr<DTOItem> _commonItem;
  DtoPtr<DTOItem> _coinItem;
};

// Asks before member or common exceed items, which other cards could use, are spent.
class CardDetailEvolutionConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(CardDetailEvolutionConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/detail/card_detail_evolution_confirm_popup_prefab";

  // The two items share a type and so do the two counts, so swapped arguments still compile; keep
  // member before common. onDecide takes no arguments, so the caller must itself remember what it
  // asked about.
  void Initialize(DtoPtr<DTOItem> memberItem, DtoPtr<DTOItem> commonItem, int memberItemNum,
                  int commonItemNum, std::function<void()> onDecide);

  int MemberItemId() const { return CardGrowth::IdOf(_memberItem); }
  int CommonItemId() const { return CardGrowth::IdOf(_commonItem); }
  // Returns the name by value, so it stays valid after the popup and its item rows are gone.
  std::string MemberItemName() const;
  std::string CommonItemName() const;

 private:
  // The two formats make one sentence split over two texts: items A and B read "Aと" and then
  // "Bを消費します". Reword them together.
  static constexpr std::string_view _descriptionTopFormat = "{0}と";
  static constexpr std::string_view _descriptionMiddleFormat = "{0}を消費します";

  Task<> OnClickPositive() override;

  Ref<BaseRichText> _descriptionTop;
  Ref<BaseRichText> _descriptionMiddle;
  Ref<IconUnitComponent> _iconUnitL;
  Ref<BaseRichText> _iconUnitLBeforeNum;
  Ref<BaseRichText> _iconUnitLAfterNum;
  Ref<IconUnitComponent> _iconUnitR;
  Ref<BaseRichText> _iconUnitRBeforeNum;
  Ref<BaseRichText> _iconUnitRAfterNum;
  DtoPtr<DTOItem> _memberItem;
  DtoPtr<DTOItem> _commonItem;
  int _memberItemNum = 0;
  int _commonItemNum = 0;
  std::function<void()> _onDecide;
};

// Plays an evolution that the server has accepted: the card flashes into its new stage, and the
// member signs it at the stages that carry a signature.
class CardDetailEvolutionPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(CardDetailEvolutionPrefabViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/detail/views/carddetailevolutionviewcontent_prefab";

  // The card is taken by value, so a coroutine body has its own copy across its waits, whatever
  // the caller does with the original.
  Task<> Initialize(UserCardModel userCard, int afterExceed, std::function<void()> onCardChange,
                    std::function<void()> onEvolutionEnd);
  Task<> OnCardFlash();
  void OnLevelEnd();
  void OnSignEnd();
  void OnClickClose();

  bool IsAnimationEnd() const { return _isAnimationEnd; }

 private:
  // Creation sets nothing up; the card, the target stage and the callbacks come only through
  // Initialize.
  Task<> OnCreate() override { return {}; }
  void EndEvolution();

  Ref<CardUnit> _cardUnit;
  Ref<Animator> _evolutionCardAnimator;
  Ref<AnimationController> _evolutionCardController;
  Ref<Node> _signObj;
  Ref<Image> _signLevel3ColorImage;
  Ref<Image> _signLevel3WhiteImage;
  Ref<Image> _signLevel4ColorImage;
  Ref<Image> _signLevel4WhiteImage;
  Ref<Animator> _evolutionRightAnimator;
  Ref<AnimationController> _evolutionRightController;
  // Shown once the evolution has played to its end.
  OptionalRef<Node> _closeButton;

  // A copy, unlike the shared pointer in the tab, so a later change to the player's card doesn't
  // reach the scene being played.
  UserCardModel _userCard;
  int _afterExceed = 0;
  std::function<void()> _onCardChange;
  std::function<void()> _onEvolutionEnd;
  bool _isSign = false;
  // Readable from outside through IsAnimationEnd, so it must stay false until the scene has really
  // finished.
  bool _isAnimationEnd = false;
};

}  // namespace ostrel
