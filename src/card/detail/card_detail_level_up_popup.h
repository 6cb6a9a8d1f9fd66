// Levels a card with the books of its attribute, chosen by hand or by the automatic choice, then
// fills the experience gauge level by level. It stays open for another level up.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/master/dto.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

// Forward declarations are enough here because the header names these types only inside handles
// and pointers. A source file that calls into them needs their full headers.
class AnimationController;
class BaseRichText;
class CardUnit;
class IconUnitComponent;
class SelectionInputNumberUnit;
struct DTOCard;
struct DTOCardLevelRarity;
struct DTOItem;

// The sizes S, M and L run in parallel: each has its own id, weight and count accessor, icon,
// name, number input, held number and item row. A change to one size usually has to be repeated
// for the other two.
class CardDetailLevelUpPopup : public BasePopup {
  OSTREL_COMPONENT(CardDetailLevelUpPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/detail/card_detail_level_up_popup_prefab";
  using OnUpdate = std::function<void(const UserCardModel&)>;

  // After each level up, with the grown card.
  void Initialize(std::shared_ptr<const DTOCard> card,
                  std::shared_ptr<const UserCardModel> userCard, OnUpdate onUpdate);

  void OnClickReset();
  void OnClickOmakase();
  Task<> OnClickDecision();
  // Lowers the flag and does no more: it moves no gauge and ends no task, so a running animation
  // has to notice the change by itself.
  void OnClickAnimationSkipLock() { _isAnimation = false; }
  // The new count is dropped in all three handlers. OnChangeCount takes no argument, so it can't
  // tell which size moved and has to cover all three.
  void SelectedItemNumS(int) { OnChangeCount(); }
  void SelectedItemNumM(int) { OnChangeCount(); }
  void SelectedItemNumL(int) { OnChangeCount(); }

  int _ItemIdS() const;
  int _ItemIdM() const;
  int _ItemIdL() const;
  int _ExpWeightItemS() const;
  int _ExpWeightItemM() const;
  int _ExpWeightItemL() const;
  int _SelectItemNumS() const;
  int _SelectItemNumM() const;
  int _SelectItemNumL() const;

 private:
  static constexpr std::string_view SeriesFormat = "【{0}】";
  // A maximum level of 60 reads "/60".
  static constexpr std::string_view MaxLevelFormat = "/{0}";
  static constexpr std::string_view ExpRemainingFormat = "あと {0}";
  // Has no placeholder, unlike the formats above, so it reads the same whatever number is passed.
  static constexpr std::string_view ExpMaxFormat = "MAX";
  static constexpr int GaugeAnimationNoLevelUpFrame = 15;
  static constexpr int GaugeAnimationFirstFrame = 15;
  static constexpr int GaugeAnimationRepeatFrame = 15;
  static constexpr int GaugeAnimationLastFrame = 15;
  static constexpr std::string_view ShortageItemText = "アイテムが不足しています";
  static constexpr std::string_view NoSelectItemText = "消費するアイテムを選択してください";

  Task<> OnCreate() override;
  Task<> OnClickNegative() override;
  void UpdateUserCardInfo();
  void SetLimitNumberUnit();
  void CalcLevelUpCount();
  void UpdateUi();
  void UpdateUiStatusText(const Ref<BaseRichText>& text, int before, int after);
  // Doubles keep the fraction: 30 of 120 is 0.25, where int division would give 0.
  void DrawBar(const Ref<Node>& bar, double now, double max);
  void OnChangeCount();
  void CalcOmakase();
  // Three ints in a row: the compiler can't notice swapped sizes, so keep the order s, m, l.
  void SetCounts(int s, int m, int l);
  // Hands back a card of its own and, being const, leaves the popup's fields as they are.
  UserCardModel After() const;
  bool HasAnyItem() const;
  Task<> LevelUpRequest();
  // Takes the card by value because a coroutine can outlive its caller's variables. The copy stays
  // in its frame even if _userCard is replaced meanwhile.
  Task<> GaugeAnimation(UserCardModel before);
  // False once the animation is skipped.
  Task<bool> Frames(int from, int to, std::function<void(int)> draw);
  void FinishLevelUp();

  std::vector<Ref<Node>> _attributeIcons;
  Ref<BaseRichText> _seriesText;
  Ref<BaseRichText> _nameText;
  Ref<CardUnit> _cardUnit;
  Ref<BaseRichText> _nowLevelText;
  Ref<BaseRichText> _maxLevelText;
  Ref<BaseRichText> _expRemainingText;
  Ref<Node> _expParentRect;
  Ref<Node> _expGainGaugeRect;
  Ref<Node> _expNowGaugeRect;
  Ref<AnimationController> _levelUpAnimationController;
  Ref<Node> _animationSkipButton;
  std::vector<Ref<BaseRichText>> _attributeStatusTexts;
  Ref<IconUnitComponent> _iconUnitS;
  Ref<IconUnitComponent> _iconUnitM;
  Ref<IconUnitComponent> _iconUnitL;
  Ref<BaseRichText> _itemNameS;
  Ref<BaseRichText> _itemNameM;
  Ref<BaseRichText> _itemNameL;
  Ref<SelectionInputNumberUnit> _numberUnitS;
  Ref<SelectionInputNumberUnit> _numberUnitM;
  Ref<SelectionInputNumberUnit> _numberUnitL;
  Ref<Node> _itemParent;
  Ref<Node> _maxDescription;
  Ref<Node> _resetButtonDisable;
  Ref<Node> _omakaseButtonDisable;
  Ref<Node> _decisionButtonDisable;

  std::shared_ptr<const DTOCard> _card;
  std::shared_ptr<const UserCardModel> _userCard;
  // Starts empty, and calling an empty std::function throws, so it can be called only once a
  // callback is stored.
  OnUpdate _onUpdate;
  DtoVector<DTOCardLevelRarity> _cardLevelRarities;
  bool _isAnimation = false;
  int _addExp = 0;
  int _maxLevel = 0;
  int _maxExp = 0;
  int _haveItemS = 0;
  int _haveItemM = 0;
  int _haveItemL = 0;
  bool _isLevelMax = false;
  bool _isItemEmpty = false;
  DtoPtr<DTOItem> _dtoItemS;
  DtoPtr<DTOItem> _dtoItemM;
  DtoPtr<DTOItem> _dtoItemL;
};

}  // namespace ostrel
