// The live skill tab of the card detail page: how many scores of the card's rarity and common ones
// to use, each worth one level, and what the level, fans, skill and coin become.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "card/detail/card_growth_request.h"
#include "data/api/models/card_models.h"
#include "data/master/dto.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class IconUnitComponent;
class PossessionInfoUnit;
class SelectionInputNumberUnit;
struct DTOCard;
struct DTOCardSkillIngameLiveLevel;

class CardDetailSkillUp : public Component {
  OSTREL_COMPONENT(CardDetailSkillUp, Component)

 public:
  using OnUpdate = std::function<void(const UserCardModel&)>;

  // Has to come before the buttons can do anything: their handlers return while no card is set.
  // The onUpdate callback is kept for later changes and isn't called from here.
  void Initialize(std::shared_ptr<const DTOCard> card,
                  std::shared_ptr<const UserCardModel> userCard, OnUpdate onUpdate);
  // A change of card starts from no items chosen, as the card's bounds differ.
  void UpdateUserCard(std::shared_ptr<const DTOCard> card,
                      std::shared_ptr<const UserCardModel> userCard);
  // The three click handlers ignore taps while the touch mask is up.
  void OnClickReset();
  void OnClickOmakase();
  Task<> OnClickDecision();

  int TipsCategoryId() const { return _tipsCategoryId; }

 private:
  static constexpr int RarityMax = 5;
  // Filled with the cap and shown beside the current level, as "/10" for a cap of 10.
  static constexpr std::string_view LevelMaxFormat = "/{0}";
  static constexpr std::string_view ErrorShotageText = "アイテム・コインが不足しています";
  static constexpr std::string_view ErrorNoSelectText = "消費するアイテムを選択してください";

  // False when the card has no level rows; the callers then skip the redraw.
  bool ReadLevels();
  void UpdateItemId();
  void UpdateUi();
  void UpdateLevel();
  // Takes the previewed level, not the number of levels gained.
  void UpdateCoin(int after);
  void UpdateMaxSelectItem();
  void UpdateButtonEnable();
  void SelectedRarityItemNum(int count);
  void SelectedCommonItemNum(int count);
  void SetOmakaseNum();
  bool HoldsAnyItem() const;
  Task<> LiveSkillUpRequest();
  void OnSkillUpEnd();
  void EndTouchMask();
  void OnDestroy() override;

  Ref<BaseRichText> _levelNow;
  Ref<BaseRichText> _levelMax;
  Ref<BaseRichText> _fanNum;
  Ref<BaseRichText> _liveSkillName;
  Ref<BaseRichText> _liveSkillDescription;
  Ref<Node> _ItemParent;
  Ref<IconUnitComponent> _rarityItemIcon;
  Ref<IconUnitComponent> _commonItemIcon;
  Ref<BaseRichText> _rarityItemName;
  Ref<BaseRichText> _commonItemName;
  Ref<SelectionInputNumberUnit> _rarityNumberUnit;
  Ref<SelectionInputNumberUnit> _commonNumberUnit;
  Ref<PossessionInfoUnit> _coinPossessionInfoUnit;
  Ref<Node> _notSkillUpDescription;
  Ref<Node> _resetButtonDisableObj;
  Ref<Node> _omakaseButtonDisableObj;
  Ref<Node> _decisionButtonDisableObj;
  Ref<AnimationController> _skillUpAnimationController;
  Ref<Node> _touchMaskObj;
  // Begun with the request and ended with the mask, or in OnDestroy if the tab goes first.
  GrowthBannerPause _bannerPause;
  int _tipsCategoryId = 0;

  std::shared_ptr<const DTOCard> _card;
  // Points to a const model, so a preview has to work on a copy; it is replaced as a whole when
  // the card has grown.
  std::shared_ptr<const UserCardModel> _userCard;
  // One row per level with its coin cost, in ascending order; the cap and the automatic choice
  // rely on that order.
  DtoVector<DTOCardSkillIngameLiveLevel> _liveSkillLevels;
  // Set by UpdateButtonEnable and read by the click handlers, so it is as fresh as the last
  // UpdateUi.
  bool _isSkillMax = false;
  int _maxLevel = 0;
  // The two chosen counts are the only input of the player. Whoever writes them must call
  // UpdateUi, or cost, bounds and buttons fall behind.
  int _selectRarityItemNum = 0;
  int _selectCommonItemNum = 0;
  // Cost of the current preview, sent as it stands with the request.
  int _costCoinNum = 0;
  bool _isEnoughCoins = false;
  // May be empty, so it is tested before each call.
  OnUpdate _onUpdate;
  // Upper bounds of the two number units, each lowered by what the other kind has taken.
  int _maxRarityItem = 0;
  int _maxCommonItem = 0;
  int _coinItemId = 0;
  // An id of 0 means the card has no such item, and Held then gives 0.
  int _levelUpItemIdRarity = 0;
  int _levelUpItemIdCommon = 0;
};

// Asks before the common scores, which every card can use, are spent.
class CardDetailSkillUpConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(CardDetailSkillUpConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/detail/card_detail_skill_up_confirm_popup_prefab";

  void Initialize(int masterId, int beforeNum, int afterNum, std::function<void()> onDecide);

 private:
  Task<> OnClickPositive() override;
  void SetDescription(int masterId);
  void SetIconUnitImage(int masterId, int beforeNum, int afterNum);

  Ref<BaseRichText> _description;
  // The placeholder takes the item's name.
  std::string _descriptionFormat = "{0}を消費します";
  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _beforeItemNum;
  Ref<BaseRichText> _afterItemNum;
  // Run by the positive button; this is where the skill request starts.
  std::function<void()> _onDecide;
};

// A meter in one of three colours. No screen uses it yet.
class CardDetailSkillUpMeter : public Component {
  OSTREL_COMPONENT(CardDetailSkillUpMeter, Component)

 public:
  enum class MeterType { Gray, Blue, Pink };
  // Blue and Pink each light their own node, and Gray lights none.
  void Initialize(MeterType type);

 private:
  Ref<Node> _blueMeter;
  Ref<Node> _pinkMeter;
};

}  // namespace ostrel
