/*
 * Turns a choice of two item counts into a preview, then into a request that raises the card's
 * skill. The saved card plus the two counts are the source for the figures, and UpdateUi rederives
 * level, fans, coin cost, bounds and button states from them after a change. Taps go through the
 * disable objects that UpdateUi has set, so it must have run before they mean anything. A decision
 * posts the items and coin under a touch mask; the end animation's callback then takes the new
 * card from the store and clears the choice. The popup stands between the decision and the request
 * when common items are to be spent.
 */
#include "card/detail/card_detail_skill_up.h"

#include <algorithm>

#include "card/detail/card_growth_request.h"
#include "data/api/requests/card_requests.h"
#include "data/common/appli_const.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/icon/count_units.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// Id 0 stands for no item and counts as none held, without a look into the store.
int Held(int itemId) {
  return itemId == 0 ? 0 : ServerData::userItem->GetNumberByItemId(itemId);
}

// Shows the new value in the positive colour only when it is higher, else the old one in black: 3
// and 5 give a coloured 5, 3 and 3 a black 3. Setting black matters too, as it undoes the colour
// of an earlier preview.
void SetBeforeAfter(const Ref<BaseRichText>& text, int before, int after) {
  if (after > before) {
    text->SetText(after);
    text->SetFontColor(AppliConst::POSITIVE_FONT_COLOR);
  } else {
    text->SetText(before);
    text->SetFontColor(AppliEnum::FontColorType::black);
  }
}

}  // namespace

OSTREL_REGISTER(CardDetailSkillUp, _levelNow, _levelMax, _fanNum, _liveSkillName,
                _liveSkillDescription, _ItemParent, _rarityItemIcon, _commonItemIcon,
                _rarityItemName, _commonItemName, _rarityNumberUnit, _commonNumberUnit,
                _coinPossessionInfoUnit, _notSkillUpDescription, _resetButtonDisableObj,
                _omakaseButtonDisableObj, _decisionButtonDisableObj, _skillUpAnimationController,
                _touchMaskObj, _tipsCategoryId, OnClickReset, OnClickOmakase, OnClickDecision);

// Returns false on a card without level rows, which also guards the back() below; the old
// _maxLevel then stays. The last row is taken as the cap, so the list has to be in ascending order
// of level.
bool CardDetailSkillUp::ReadLevels() {
  _liveSkillLevels = CardSkillIngameLiveLevelMasterAccessor::GetDataList(*_card);
  if (_liveSkillLevels.empty()) return false;
  _maxLevel = _liveSkillLevels.back()->level;
  _levelMax->SetFormatText(LevelMaxFormat, _maxLevel);
  return true;
}

void CardDetailSkillUp::Initialize(std::shared_ptr<const DTOCard> card,
                                   std::shared_ptr<const UserCardModel> userCard,
                                   OnUpdate onUpdate) {
  // A null card or user card leaves the component as it was.
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  if (!ReadLevels()) return;
  _onUpdate = std::move(onUpdate);
  _rarityNumberUnit->callBackInteger = Bind(this, &Self::SelectedRarityItemNum);
  _commonNumberUnit->callBackInteger = Bind(this, &Self::SelectedCommonItemNum);
  UpdateItemId();
  UpdateUi();
}

void CardDetailSkillUp::UpdateUserCard(std::shared_ptr<const DTOCard> card,
                                       std::shared_ptr<const UserCardModel> userCard) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  // The counts go to zero before the redraw, or UpdateLevel would add the old card's choice to the
  // new card's level.
  _selectRarityItemNum = 0;
  _selectCommonItemNum = 0;
  if (ReadLevels()) {
    UpdateItemId();
    UpdateUi();
  }
  // The listener hears of the new card even when it has no level rows and nothing was redrawn.
  if (_onUpdate) _onUpdate(*_userCard);
}

// Reads which items raise this card. It must run before UpdateUi, which looks up held counts by
// these ids.
void CardDetailSkillUp::UpdateItemId() {
  const auto items = CardGrowth::GetSkillItems(*_card);
  _coinItemId = CardGrowth::CoinItemId();
  _levelUpItemIdRarity = CardGrowth::IdOf(items.rarity);
  _levelUpItemIdCommon = CardGrowth::IdOf(items.common);
  _rarityItemName->SetText(items.rarity ? items.rarity->name : "");
  _commonItemName->SetText(items.common ? items.common->name : "");
}

// The order matters: UpdateLevel settles the coin cost and _isEnoughCoins, UpdateMaxSelectItem the
// bounds, and UpdateButtonEnable reads them all, so it comes last.
void CardDetailSkillUp::UpdateUi() {
  const bool isBelowCap = _userCard->skillLevel < _maxLevel;
  _ItemParent->SetActive(isBelowCap);
  _notSkillUpDescription->SetActive(!isBelowCap);
  UpdateLevel();
  UpdateMaxSelectItem();
  UpdateButtonEnable();
}

void CardDetailSkillUp::UpdateLevel() {
  const int level = _userCard->skillLevel;
  // Each chosen item is worth one level: at level 3, two rarity items and one common give 6.
  const int after = level + _selectRarityItemNum + _selectCommonItemNum;
  SetBeforeAfter(_levelNow, level, after);
  // The fans are worked out on a copy with the raised level, so the saved card stays as the server
  // left it.
  UserCardModel grown = _userCard->PreviewCopy();
  grown.skillLevel = after;
  SetBeforeAfter(_fanNum, CardUtil::GetMaxFanNum(*_userCard), CardUtil::GetMaxFanNum(grown));
  _liveSkillName->SetText(CardUtil::GetLiveSkillName(_card->skillLiveId));
  _liveSkillDescription->SetText(
      CardUtil::GetLiveSkillDescription(_card->skillLiveId, after, after > level));
  UpdateCoin(after);
}

void CardDetailSkillUp::UpdateCoin(int after) {
  // The cost runs from the saved level to the previewed one and is kept, since the request sends
  // the same figure.
  _costCoinNum = CardGrowth::GetSkillLevelCoin(*_card, _userCard->skillLevel, after);
  const int held = Held(_coinItemId);
  _coinPossessionInfoUnit->SetView({.iconUnitData = {.rewardType = RewardType::ITEM,
                                                     .masterId = _coinItemId,
                                                     .isShowCount = false},
                                    .possessionValue = held,
                                    .consumValue = _costCoinNum});
  _isEnoughCoins = held >= _costCoinNum;
}

void CardDetailSkillUp::UpdateMaxSelectItem() {
  const int level = _userCard->skillLevel;
  // Each kind may fill only the levels the other leaves open. At level 3 of 10 with 4 common
  // chosen, the rarity bound is 10 - 4 - 3 = 3, or fewer if fewer are held. The floor of 0 keeps
  // the range valid for a card already past the cap.
  _maxRarityItem =
      std::max(0, std::min(Held(_levelUpItemIdRarity), _maxLevel - _selectCommonItemNum - level));
  _maxCommonItem =
      std::max(0, std::min(Held(_levelUpItemIdCommon), _maxLevel - _selectRarityItemNum - level));
  // This also runs from within the units' own callbacks, and then writes back the number just
  // received.
  _rarityNumberUnit->SetMinMax(0, static_cast<float>(_maxRarityItem), false);
  _rarityNumberUnit->SetCurrentNumber(static_cast<float>(_selectRarityItemNum), false);
  _commonNumberUnit->SetMinMax(0, static_cast<float>(_maxCommonItem), false);
  _commonNumberUnit->SetCurrentNumber(static_cast<float>(_selectCommonItemNum), false);
  _rarityItemIcon->SetData({.rewardType = RewardType::ITEM,
                            .masterId = _levelUpItemIdRarity,
                            .count = Held(_levelUpItemIdRarity)});
  _commonItemIcon->SetData({.rewardType = RewardType::ITEM,
                            .masterId = _levelUpItemIdCommon,
                            .count = Held(_levelUpItemIdCommon)});
}

// The automatic choice stays open while either kind can still take one more.
void CardDetailSkillUp::UpdateButtonEnable() {
  _isSkillMax = _userCard->skillLevel >= _maxLevel;
  const bool isNoneChosen = _selectRarityItemNum + _selectCommonItemNum == 0;
  _resetButtonDisableObj->SetActive(_isSkillMax || isNoneChosen);
  // With neither kind held both bounds are 0, so a choice of 0 already meets them and the button
  // is disabled; a tap on it then leads to the shortage toast.
  _omakaseButtonDisableObj->SetActive(_isSkillMax || (_selectRarityItemNum >= _maxRarityItem &&
                                                      _selectCommonItemNum >= _maxCommonItem));
  _decisionButtonDisableObj->SetActive(_isSkillMax || isNoneChosen || !_isEnoughCoins);
}

// Called by the number unit. A full redraw is needed, as this count also moves the bound of the
// common items.
void CardDetailSkillUp::SelectedRarityItemNum(int count) {
  _selectRarityItemNum = count;
  UpdateUi();
}

void CardDetailSkillUp::SelectedCommonItemNum(int count) {
  _selectCommonItemNum = count;
  UpdateUi();
}

// Counts the two level items only; coin is judged apart, by _isEnoughCoins.
bool CardDetailSkillUp::HoldsAnyItem() const {
  return Held(_levelUpItemIdRarity) + Held(_levelUpItemIdCommon) > 0;
}

// As many levels as the held coin pays for, the card's own scores first.
void CardDetailSkillUp::SetOmakaseNum() {
  const int coins = Held(_coinItemId);
  int sum = 0;
  int reached = _userCard->skillLevel;
  for (const auto& row : _liveSkillLevels) {
    // Levels already reached cost nothing more.
    if (row->level <= _userCard->skillLevel) continue;
    // Levels can't be skipped, so the first one the coin can't cover ends the walk. From level 3
    // with 500 coins and costs of 200, 250 and 300, the sum stops at 450 and level 5 is reached.
    if (sum + row->coin > coins) break;
    sum += row->coin;
    reached = row->level;
  }
  const int gain = std::min(reached, _maxLevel) - _userCard->skillLevel;
  // Rarity items fill the gain first and common ones take the rest: a gain of 2 with one rarity
  // item held takes one of each. If both run short, the choice is smaller than the coin would
  // allow.
  _selectRarityItemNum = std::min(gain, Held(_levelUpItemIdRarity));
  _selectCommonItemNum = std::min(gain - _selectRarityItemNum, Held(_levelUpItemIdCommon));
  UpdateUi();
}

void CardDetailSkillUp::OnClickReset() {
  if (_touchMaskObj->ActiveSelf() || !_card) return;
  // The disable object doubles as the button's state: the handler runs in either case and decides
  // here what the tap does.
  if (!_resetButtonDisableObj->ActiveSelf()) {
    // The counts themselves aren't touched here; they change through the units' callbacks, which
    // also redraw.
    _rarityNumberUnit->SetCurrentNumber(0);
    _commonNumberUnit->SetCurrentNumber(0);
    return;
  }
  if (!_isSkillMax && !HoldsAnyItem()) ShowToast(std::string(ErrorShotageText));
}

void CardDetailSkillUp::OnClickOmakase() {
  if (_touchMaskObj->ActiveSelf() || !_card) return;
  if (!_omakaseButtonDisableObj->ActiveSelf()) return SetOmakaseNum();
  if (!_isSkillMax && !HoldsAnyItem()) ShowToast(std::string(ErrorShotageText));
}

// A disabled button still answers with the reason. At the cap it stays silent; with items held but
// none chosen it asks for a choice; otherwise items or coin are short.
Task<> CardDetailSkillUp::OnClickDecision() {
  if (_touchMaskObj->ActiveSelf() || !_card) co_return;
  if (_decisionButtonDisableObj->ActiveSelf()) {
    if (_isSkillMax) co_return;
    const bool isNoneChosen = _selectRarityItemNum + _selectCommonItemNum == 0;
    ShowToast(std::string(HoldsAnyItem() && isNoneChosen ? ErrorNoSelectText : ErrorShotageText));
    co_return;
  }
  // Rarity items alone go straight to the request. With common ones the request starts from the
  // popup's positive button: 10 held and 3 chosen show 10 and 7 there.
  if (_selectCommonItemNum == 0) co_return co_await LiveSkillUpRequest();
  const int held = Held(_levelUpItemIdCommon);
  co_await ShowPopup<CardDetailSkillUpConfirmPopup>(_levelUpItemIdCommon, held,
                                                    held - _selectCommonItemNum,
                                                    Bind(this, [this] { LiveSkillUpRequest(); }));
}

Task<> CardDetailSkillUp::LiveSkillUpRequest() {
  // Set before the first wait, so a second tap finds the mask and can't send the same items again.
  // Both ways out, refusal and animation end, have to reach EndTouchMask.
  _touchMaskObj->SetActive(true);
  _bannerPause.Begin();
  const bool ok = co_await PostCardGrowth<CardLiveSkillUpRequest>(
      {.userCardId = _userCard->id,
       .consumeItems = {{_levelUpItemIdRarity, _selectRarityItemNum},
                        {_levelUpItemIdCommon, _selectCommonItemNum},
                        {_coinItemId, _costCoinNum}}});
  // A refusal keeps the choice and the figures, and plays nothing.
  if (!ok) {
    UpdateUi();
    EndTouchMask();
    co_return;
  }
  // The mask and the banner pause last through the animation; OnSkillUpEnd lifts them.
  _skillUpAnimationController->AnimationStart(Bind(this, &Self::OnSkillUpEnd));
}

void CardDetailSkillUp::OnSkillUpEnd() {
  // If the store has no such card, the one at hand is kept.
  if (const auto card = ServerData::userCard->GetByMasterId(_card->id)) _userCard = card;
  // Cleared before the redraw: two items chosen at level 3 have made it 5, and left standing they
  // would preview 7.
  _selectRarityItemNum = 0;
  _selectCommonItemNum = 0;
  UpdateUi();
  if (_onUpdate) _onUpdate(*_userCard);
  EndTouchMask();
}

void CardDetailSkillUp::EndTouchMask() {
  _touchMaskObj->SetActive(false);
  _bannerPause.End();
}

// Left before its celebration ended, as by a tap on another tab.
void CardDetailSkillUp::OnDestroy() {
  _bannerPause.End();
}

OSTREL_REGISTER(CardDetailSkillUpConfirmPopup, _description, _descriptionFormat, _iconUnit,
                _beforeItemNum, _afterItemNum);

// Keeps onDecide for the positive button; closing the popup otherwise spends nothing here.
void CardDetailSkillUpConfirmPopup::Initialize(int masterId, int beforeNum, int afterNum,
                                               std::function<void()> onDecide) {
  SetDescription(masterId);
  SetIconUnitImage(masterId, beforeNum, afterNum);
  _onDecide = std::move(onDecide);
}

void CardDetailSkillUpConfirmPopup::SetDescription(int masterId) {
  // An unknown id leaves the description text as it is.
  if (const auto item = Master::item.Find(masterId)) {
    _description->SetFormatText(_descriptionFormat, item->name);
  }
}

void CardDetailSkillUpConfirmPopup::SetIconUnitImage(int masterId, int beforeNum, int afterNum) {
  _iconUnit->SetData({.rewardType = RewardType::ITEM, .masterId = masterId, .isShowCount = false});
  _beforeItemNum->SetText(beforeNum);
  _afterItemNum->SetText(afterNum);
  _afterItemNum->SetFontColor(afterNum < beforeNum ? AppliConst::NEGATIVE_FONT_COLOR
                                                   : AppliEnum::FontColorType::black);
}

// The callback returns nothing to wait on, so the popup doesn't wait for the request it starts.
Task<> CardDetailSkillUpConfirmPopup::OnClickPositive() {
  CallIfSet(_onDecide);
  return {};
}

OSTREL_REGISTER(CardDetailSkillUpMeter, _blueMeter, _pinkMeter);

// Gray matches neither test, so both meters go off.
void CardDetailSkillUpMeter::Initialize(MeterType type) {
  _blueMeter->SetActive(type == MeterType::Blue);
  _pinkMeter->SetActive(type == MeterType::Pink);
}

}  // namespace ostrel
