/*
 * Turns a choice of three kinds of experience item into a preview, a request and a gauge
 * animation. Initialize takes the card and its items, and OnCreate then sets the first limits and
 * hooks up the number units. Any change of counts runs SetLimitNumberUnit, which also renews
 * _addExp, and then UpdateUi, which draws from it, so that order must be kept. _isAnimation goes
 * up with the request; while it is up, reset, automatic choice, another request and closing are
 * refused, and taking it down cuts the gauge short.
 */
#include "card/detail/card_detail_level_up_popup.h"

#include <algorithm>
#include <cmath>

#include "card/detail/card_growth_request.h"
#include "data/api/requests/card_requests.h"
#include "data/common/appli_const.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/master/member_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/layout.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/root_popup.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// A kind the card doesn't have counts as none held, so its number unit gets a range of 0 to 0.
int Held(const DtoPtr<DTOItem>& item) {
  return item ? ServerData::userItem->GetNumberByItemId(item->id) : 0;
}

// How many of one kind reach the cap, given what the others already bring.
int Bound(int held, int rest, int effect) {
  // Guards the division below against an item that gives no experience.
  if (effect <= 0) return 0;
  // With 10 held, 250 missing and 100 each, 2.5 rounds up to 3. Without the cast the integer
  // division would give 2 and stop 50 short of the cap. The result is negative when the other
  // kinds already overshoot by a whole item or more.
  return std::min(held, static_cast<int>(std::ceil(static_cast<double>(rest) / effect)));
}

IconUnitComponent::Data ItemIcon(const DtoPtr<DTOItem>& item, int held) {
  return {.rewardType = RewardType::ITEM, .masterId = CardGrowth::IdOf(item), .count = held};
}

}  // namespace

OSTREL_REGISTER(CardDetailLevelUpPopup, _attributeIcons, _seriesText, _nameText, _cardUnit,
                _nowLevelText, _maxLevelText, _expRemainingText, _expParentRect, _expGainGaugeRect,
                _expNowGaugeRect, _levelUpAnimationController, _animationSkipButton,
                _attributeStatusTexts, _iconUnitS, _iconUnitM, _iconUnitL, _itemNameS, _itemNameM,
                _itemNameL, _numberUnitS, _numberUnitM, _numberUnitL, _itemParent, _maxDescription,
                _resetButtonDisable, _omakaseButtonDisable, _decisionButtonDisable, OnClickReset,
                OnClickOmakase, OnClickDecision, OnClickAnimationSkipLock);

void CardDetailLevelUpPopup::Initialize(std::shared_ptr<const DTOCard> card,
                                        std::shared_ptr<const UserCardModel> userCard,
                                        OnUpdate onUpdate) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  _onUpdate = std::move(onUpdate);
  _cardLevelRarities = Master::cardLevelRarity.All(_card->rarity).ToVector();
  const auto items = CardGrowth::GetExperienceItems(*_card);
  _dtoItemS = items.s;
  _dtoItemM = items.m;
  _dtoItemL = items.l;
  _itemNameS->SetText(_dtoItemS ? _dtoItemS->name : "");
  _itemNameM->SetText(_dtoItemM ? _dtoItemM->name : "");
  _itemNameL->SetText(_dtoItemL ? _dtoItemL->name : "");
  UpdateUserCardInfo();

  // Attributes count from 1 and the list from 0, so attribute 2 lights the second icon.
  for (int attribute = 1; const Ref<Node>& icon : _attributeIcons) {
    icon->SetActive(attribute++ == _card->attribute);
  }
  _seriesText->SetFormatText(SeriesFormat, Master::cardSeries.Get(_card->seriesId)->name);
  _nameText->SetText(Master::member.Get(_card->memberId)->name);
  _cardUnit->SetData({.userCardModel = _userCard});
}

Task<> CardDetailLevelUpPopup::OnCreate() {
  if (!_card) co_return;
  // The bars take their lengths from the frame, which has its size only now.
  Layout::Rebuild(GetNode());
  SetLimitNumberUnit();
  UpdateUi();
  // Hooked up after the first limits and drawing, so setting the starting values can't call back
  // into the popup.
  _numberUnitS->callBackInteger = Bind(this, &Self::SelectedItemNumS);
  _numberUnitM->callBackInteger = Bind(this, &Self::SelectedItemNumM);
  _numberUnitL->callBackInteger = Bind(this, &Self::SelectedItemNumL);
}

int CardDetailLevelUpPopup::_ItemIdS() const {
  return CardGrowth::IdOf(_dtoItemS);
}
int CardDetailLevelUpPopup::_ItemIdM() const {
  return CardGrowth::IdOf(_dtoItemM);
}
int CardDetailLevelUpPopup::_ItemIdL() const {
  return CardGrowth::IdOf(_dtoItemL);
}
int CardDetailLevelUpPopup::_ExpWeightItemS() const {
  return CardGrowth::EffectOf(_dtoItemS);
}
int CardDetailLevelUpPopup::_ExpWeightItemM() const {
  return CardGrowth::EffectOf(_dtoItemM);
}
int CardDetailLevelUpPopup::_ExpWeightItemL() const {
  return CardGrowth::EffectOf(_dtoItemL);
}
int CardDetailLevelUpPopup::_SelectItemNumS() const {
  return _numberUnitS ? _numberUnitS->GetNumberInteger() : 0;
}
int CardDetailLevelUpPopup::_SelectItemNumM() const {
  return _numberUnitM ? _numberUnitM->GetNumberInteger() : 0;
}
int CardDetailLevelUpPopup::_SelectItemNumL() const {
  return _numberUnitL ? _numberUnitL->GetNumberInteger() : 0;
}

void CardDetailLevelUpPopup::UpdateUserCardInfo() {
  _haveItemS = Held(_dtoItemS);
  _haveItemM = Held(_dtoItemM);
  _haveItemL = Held(_dtoItemL);
  _maxLevel = CardUtil::GetExpData(*_userCard).maxLevel;
  const auto row = Master::cardLevelRarity.Find(_card->rarity, _maxLevel);
  // A total over all levels, not the amount within one, so it compares directly with the card's
  // experience.
  _maxExp = row->totalExperience;
}

// Every kind may be chosen up to the count that first reaches the cap, so the last book may pass it
// by less than its own experience.
void CardDetailLevelUpPopup::SetLimitNumberUnit() {
  // All three counts are read before any unit is touched: each bound depends on the other two
  // kinds, and a new range may clamp a count.
  const int s = _SelectItemNumS();
  const int m = _SelectItemNumM();
  const int l = _SelectItemNumL();
  const int eS = _ExpWeightItemS();
  const int eM = _ExpWeightItemM();
  const int eL = _ExpWeightItemL();
  const int rest = _maxExp - _userCard->experience;
  // Each kind gets the room the other two leave. With 1000 missing, effects of 100, 500 and 1000,
  // one medium chosen and enough held, the bounds are 5 small, 2 medium and 1 large.
  const int boundS = Bound(_haveItemS, rest - m * eM - l * eL, eS);
  const int boundM = Bound(_haveItemM, rest - s * eS - l * eL, eM);
  const int boundL = Bound(_haveItemL, rest - s * eS - m * eM, eL);
  const std::pair<Ref<SelectionInputNumberUnit>, std::pair<int, int>> units[] = {
      {_numberUnitS, {boundS, s}}, {_numberUnitM, {boundM, m}}, {_numberUnitL, {boundL, l}}};
  for (const auto& [unit, bound] : units) {
    // Raises a negative bound to 0. With 50 missing and a medium of 500 chosen, the small bound
    // comes out as -4.
    unit->SetMinMax(0, static_cast<float>(std::max(bound.first, 0)), false);
    unit->SetCurrentNumber(static_cast<float>(bound.second), false);
  }
  // Comes last so that the sum is made from the counts the units really hold after their ranges
  // were set.
  CalcLevelUpCount();
}

void CardDetailLevelUpPopup::CalcLevelUpCount() {
  _addExp = _SelectItemNumS() * _ExpWeightItemS() + _SelectItemNumM() * _ExpWeightItemM() +
            _SelectItemNumL() * _ExpWeightItemL();
}

// Builds the preview on a copy, so the player's card stays as it is until the server has answered.
// Experience past the cap is cut: 950 plus 100 under a cap of 1000 gives 1000, and the level is
// looked up from that.
UserCardModel CardDetailLevelUpPopup::After() const {
  UserCardModel after = _userCard->PreviewCopy();
  after.experience = std::min(_maxExp, _userCard->experience + _addExp);
  after.level = CardGrowth::GetLevelAt(_card->rarity, after.experience);
  return after;
}

bool CardDetailLevelUpPopup::HasAnyItem() const {
  return _haveItemS + _haveItemM + _haveItemL > 0;
}

void CardDetailLevelUpPopup::DrawBar(const Ref<Node>& bar, double now, double max) {
  const Vec2 frame = _expParentRect->Size();
  // A max of 0 gives an empty bar instead of a division by zero. Otherwise 30 of 120 in a frame
  // 400 wide gives a bar of 100.
  const double share = max > 0 ? std::clamp(now / max, 0.0, 1.0) : 0.0;
  bar->SetSizeDelta({static_cast<float>(frame.x * share), frame.y});
}

void CardDetailLevelUpPopup::UpdateUi() {
  const UserCardModel after = After();
  _iconUnitS->SetData(ItemIcon(_dtoItemS, _haveItemS));
  _iconUnitM->SetData(ItemIcon(_dtoItemM, _haveItemM));
  _iconUnitL->SetData(ItemIcon(_dtoItemL, _haveItemL));

  const CardUtil::ExpData be = CardUtil::GetExpData(*_userCard);
  const CardUtil::ExpData ae = CardUtil::GetExpData(after);
  UpdateUiStatusText(_nowLevelText, _userCard->level, after.level);
  _maxLevelText->SetFormatText(MaxLevelFormat, be.maxLevel);
  if (after.level < _maxLevel) {
    _expRemainingText->SetFormatText(ExpRemainingFormat, ae.needExp - ae.exp);
  } else {
    _expRemainingText->SetText(std::string(ExpMaxFormat));
  }

  const bool isRise = after.level > _userCard->level;
  // A rise that lands exactly on the start of a level has 0 experience within it and would draw an
  // empty bar, so the bar is drawn full.
  if (isRise && ae.exp == 0) {
    DrawBar(_expGainGaugeRect, 1, 1);
  } else {
    DrawBar(_expGainGaugeRect, ae.exp, ae.needExp);
  }
  // After a rise the gain bar is measured in the new level, where the old level's progress has no
  // place.
  _expNowGaugeRect->SetActive(!isRise);
  if (!isRise) DrawBar(_expNowGaugeRect, be.exp, be.needExp);

  const CardUtil::CardStatusData now = CardUtil::GetStatus(*_userCard);
  const CardUtil::CardStatusData then = CardUtil::GetStatus(after);
  const int befores[] = {now.attribute1, now.attribute2, now.attribute3, now.attribute4};
  const int afters[] = {then.attribute1, then.attribute2, then.attribute3, then.attribute4};
  for (int i = 0; i < 4; ++i)
    UpdateUiStatusText(_attributeStatusTexts.at(i), befores[i], afters[i]);

  // Judged by the card itself, not the preview, so the number units stay usable when the choice
  // merely reaches the cap. The automatic choice below is disabled by the preview instead.
  _isLevelMax = _userCard->level >= _maxLevel;
  _itemParent->SetActive(!_isLevelMax);
  _maxDescription->SetActive(_isLevelMax);
  _isItemEmpty = !HasAnyItem();
  const int chosen = _SelectItemNumS() + _SelectItemNumM() + _SelectItemNumL();
  // These nodes are also the state the buttons go by: the click handlers read ActiveSelf, so
  // UpdateUi must run after every change of counts or holdings.
  _resetButtonDisable->SetActive(_isLevelMax || _isItemEmpty || chosen == 0);
  _omakaseButtonDisable->SetActive(_isLevelMax || _isItemEmpty || after.level >= _maxLevel);
  _decisionButtonDisable->SetActive(chosen == 0);
}

void CardDetailLevelUpPopup::UpdateUiStatusText(const Ref<BaseRichText>& text, int before,
                                                int after) {
  if (before < after) {
    text->SetText(after);
    text->SetFontColor(AppliConst::POSITIVE_FONT_COLOR);
  } else {
    text->SetText(before);
    text->SetFontColor(AppliEnum::FontColorType::black);
  }
}

void CardDetailLevelUpPopup::OnChangeCount() {
  SetLimitNumberUnit();
  UpdateUi();
}

void CardDetailLevelUpPopup::SetCounts(int s, int m, int l) {
  _numberUnitL->SetCurrentNumber(static_cast<float>(l), false);
  _numberUnitM->SetCurrentNumber(static_cast<float>(m), false);
  _numberUnitS->SetCurrentNumber(static_cast<float>(s), false);
}

// Large books first without passing the cap, then medium ones; small ones fill what is left.
void CardDetailLevelUpPopup::CalcOmakase() {
  // With 1750 missing, effects of 1000, 500 and 100 and enough held, this takes 1 large (750
  // left), 1 medium (250 left) and 3 small, 50 over. If the small ones run out, the choice ends
  // below the cap.
  int rest = _maxExp - _userCard->experience;
  const int eL = _ExpWeightItemL();
  const int eM = _ExpWeightItemM();
  const int eS = _ExpWeightItemS();
  const int l = eL > 0 ? std::min(_haveItemL, rest / eL) : 0;
  rest -= l * eL;
  const int m = eM > 0 ? std::min(_haveItemM, rest / eM) : 0;
  rest -= m * eM;
  const int s =
      eS > 0 ? std::min(_haveItemS, static_cast<int>(std::ceil(static_cast<double>(rest) / eS)))
             : 0;
  // The bounds would clamp the new counts to the old choice's room.
  for (const auto& unit : {_numberUnitS, _numberUnitM, _numberUnitL}) {
    unit->SetMinMax(0, 999999, false);
  }
  SetCounts(s, m, l);
  // Puts the real ranges back, now worked out from the new counts.
  SetLimitNumberUnit();
  UpdateUi();
}

void CardDetailLevelUpPopup::OnClickReset() {
  if (_isAnimation) return;
  if (_resetButtonDisable->ActiveSelf()) {
    // Only a lack of items is explained; at the maximum level, or with nothing chosen, the tap
    // passes silently.
    if (!_isLevelMax && _isItemEmpty) ShowToast(std::string(ShortageItemText));
    return;
  }
  SetCounts(0, 0, 0);
  SetLimitNumberUnit();
  UpdateUi();
}

void CardDetailLevelUpPopup::OnClickOmakase() {
  if (_isAnimation) return;
  if (_omakaseButtonDisable->ActiveSelf()) {
    if (!_isLevelMax && _isItemEmpty) ShowToast(std::string(ShortageItemText));
    return;
  }
  CalcOmakase();
}

Task<> CardDetailLevelUpPopup::OnClickDecision() {
  if (_decisionButtonDisable->ActiveSelf()) {
    if (!_isLevelMax) ShowToast(std::string(_isItemEmpty ? ShortageItemText : NoSelectItemText));
    co_return;
  }
  // Keeps a second tap from sending the same items again while the first request or its animation
  // is running.
  if (_isAnimation) co_return;
  co_await LevelUpRequest();
}

Task<> CardDetailLevelUpPopup::LevelUpRequest() {
  // Raised before the first wait, so the popup can't be closed while the answer is pending. Frames
  // also needs it up, or the gauge would stop at once.
  _isAnimation = true;
  // Copied by value because _userCard is replaced after the answer, while the animation still
  // needs the old level and experience.
  const UserCardModel before = *_userCard;
  const bool ok = co_await PostCardGrowth<CardLevelUpRequest>(
      {.userCardId = _userCard->id,
       .consumeItems = {{_ItemIdS(), _SelectItemNumS()},
                        {_ItemIdM(), _SelectItemNumM()},
                        {_ItemIdL(), _ItemIdL() ? _SelectItemNumL() : 0}}});
  // A refusal leaves the card and the books as they were, and plays nothing.
  if (!ok) {
    _isAnimation = false;
    // Held counts are read again and the ranges follow, but the player's choice is kept as far as
    // it still fits, ready for another try.
    UpdateUserCardInfo();
    SetLimitNumberUnit();
    UpdateUi();
    co_return;
  }
  // Must come before the callback and the animation, which both take the new values from
  // _userCard. If the lookup finds nothing, the old card stays.
  if (const auto card = ServerData::userCard->GetByMasterId(_card->id)) _userCard = card;
  if (_onUpdate) _onUpdate(*_userCard);
  _levelUpAnimationController->AnimationStart();
  co_await GaugeAnimation(before);
  FinishLevelUp();
}

Task<bool> CardDetailLevelUpPopup::Frames(int from, int to, std::function<void(int)> draw) {
  // Both ends are drawn, so a run from 0 to 10 makes 11 draws and the last one reaches the exact
  // end value. The flag is tested before each draw, so a stopped run draws nothing more.
  for (int frame = from; frame <= to; ++frame) {
    if (!_isAnimation) co_return false;
    draw(frame);
    co_await NextFrame(DestroyToken());
  }
  // Returns the flag, not true, so a stop during the last wait also reaches the caller.
  co_return _isAnimation;
}

Task<> CardDetailLevelUpPopup::GaugeAnimation(UserCardModel before) {
  _animationSkipButton->SetActive(true);
  _expGainGaugeRect->SetActive(true);
  _expNowGaugeRect->SetActive(true);
  _expRemainingText->SetActive(false);

  const UserCardModel after = *_userCard;
  const CardUtil::ExpData be = CardUtil::GetExpData(before);
  const CardUtil::ExpData ae = CardUtil::GetExpData(after);
  if (before.level == after.level) {
    DrawBar(_expGainGaugeRect, ae.exp, ae.needExp);
    // Within one level the bar moves by the whole gain: from 20 with 60 gained, the halfway frame
    // shows 50. The lambda's references stay valid because Frames is awaited here to its end.
    const int gained = after.experience - before.experience;
    co_await Frames(0, GaugeAnimationNoLevelUpFrame, [&](int f) {
      DrawBar(_expNowGaugeRect, be.exp + gained * f / GaugeAnimationNoLevelUpFrame, ae.needExp);
    });
  } else {
    // From level 3 to 6, the first run fills level 3 and shows 4, two repeat runs show 5 and 6,
    // and the last run grows from 0 to the experience reached in level 6. A stopped run skips the
    // runs after it.
    int shown = before.level;
    DrawBar(_expGainGaugeRect, 1, 1);
    bool going = co_await Frames(0, GaugeAnimationFirstFrame, [&](int f) {
      DrawBar(_expNowGaugeRect, be.exp + (be.needExp - be.exp) * f / GaugeAnimationFirstFrame,
              be.needExp);
    });
    _nowLevelText->SetText(++shown);
    while (going && shown < after.level) {
      DrawBar(_expGainGaugeRect, 1, 1);
      going = co_await Frames(1, GaugeAnimationRepeatFrame, [&](int f) {
        DrawBar(_expNowGaugeRect, f, GaugeAnimationRepeatFrame);
      });
      if (going) _nowLevelText->SetText(++shown);
    }
    DrawBar(_expGainGaugeRect, ae.exp, ae.needExp);
    if (going) {
      co_await Frames(0, GaugeAnimationLastFrame, [&](int f) {
        DrawBar(_expNowGaugeRect, ae.exp * f / GaugeAnimationLastFrame, ae.needExp);
      });
    }
  }
  // Reached after a stopped run too, since Frames returns false and execution goes on, so the text
  // always comes back and the skip button goes away.
  _expRemainingText->SetActive(true);
  _animationSkipButton->SetActive(false);
}

// The end redraws everything from the stores, so a skipped animation ends as a whole one.
void CardDetailLevelUpPopup::FinishLevelUp() {
  UpdateUserCardInfo();
  // Cleared before the limits are worked out; otherwise the items just spent would count towards
  // the next choice and shrink its room.
  SetCounts(0, 0, 0);
  SetLimitNumberUnit();
  UpdateUi();
  _levelUpAnimationController->SetActive(true);
  // After a run played to its end the flag is still up here, so the popup takes no new choice and
  // can't be closed until "out" has finished.
  _levelUpAnimationController->AnimationStart("out", Bind(this, [this] { _isAnimation = false; }));
}

Task<> CardDetailLevelUpPopup::OnClickNegative() {
  // Refuses to close during the request and the animation, both of which still use the popup's
  // members.
  if (_isAnimation) return {};
  rootPopup->CloseWindow(false);
  return {};
}

}  // namespace ostrel
