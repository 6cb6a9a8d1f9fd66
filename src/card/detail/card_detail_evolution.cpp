/*
 * Lets the player pick an evolution stage, previews its effect and price, sends the request and
 * plays the celebration. A refresh runs in the order UpdateItemId, UpdateHaveItem,
 * UpdateNumberUnitRange, UpdateUi, because each step reads fields set by the ones before.
 * OnClickDecision goes to EvolutionRequest, by way of the confirm popup when member or common
 * items would be spent. The celebration view then calls back twice over: OnCardChange when the new
 * card appears, which refreshes the tab and frees its input, and OnEvolutionEnd when the animation
 * is over, which ends the banner pause.
 */
#include "card/detail/card_detail_evolution.h"

#include <algorithm>

#include "card/detail/card_detail_rank_up.h"
#include "card/detail/card_growth_request.h"
#include "data/api/requests/card_requests.h"
#include "data/common/appli_const.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/picture_load.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

int Held(const DtoPtr<DTOItem>& item) {
  return item ? ServerData::userItem->GetNumberByItemId(item->id) : 0;
}

void SetBeforeAfter(const Ref<BaseRichText>& text, int before, int after) {
  // Only a real gain is shown as the new value in the positive colour: 60 to 70 shows 70, while 60
  // to 60 shows 60 in black.
  if (after > before) {
    text->SetText(after);
    text->SetFontColor(AppliConst::POSITIVE_FONT_COLOR);
  } else {
    text->SetText(before);
    text->SetFontColor(AppliEnum::FontColorType::black);
  }
}

std::string Count(int number) {
  return number == 0 ? "ー" : std::to_string(number);
}

IconUnitComponent::Data ItemIcon(const DtoPtr<DTOItem>& item) {
  // The icon's own count is off, because the tab and the popup write the numbers in texts of their
  // own.
  return {.rewardType = RewardType::ITEM, .masterId = CardGrowth::IdOf(item), .isShowCount = false};
}

}  // namespace

OSTREL_REGISTER(CardDetailEvolution, _maxLevelText, _maxFanText, _attributeStatusTexts,
                _selectEvolutions, _evolutionMaxObj, _maxDescription, _itemParent, _costItemNumText,
                _totalItemNumText, _seriesItemIcon, _seriesItemNameText, _seriesItemNumText,
                _memberItemIcon, _memberItemNameText, _memberItemNumText, _commonItemIcon,
                _commonItemNameText, _commonItemNumText, _possessionCoinInfoUnit,
                _decisionButtonDisableObj, _touchMaskObj, _tipsCategoryId, OnClickEvlution,
                OnClickDecision);

void CardDetailEvolution::Initialize(std::shared_ptr<const DTOCard> card,
                                     std::shared_ptr<const UserCardModel> userCard,
                                     OnUpdate onUpdate) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  _onUpdate = std::move(onUpdate);
  // A card without evolution rows ends here: the card and callback are stored, but items,
  // selection and display are left untouched.
  if (!Master::cardExceed.IsExists(_card->id)) return;
  _cardMaxLevels = CardGrowth::GetExceedCostRows(*_card);
  UpdateItemId();
  UpdateHaveItem();
  UpdateNumberUnitRange();
  UpdateUi();
}

void CardDetailEvolution::UpdateUserCard(std::shared_ptr<const DTOCard> card,
                                         std::shared_ptr<const UserCardModel> userCard) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  _cardMaxLevels = CardGrowth::GetExceedCostRows(*_card);
  UpdateItemId();
  UpdateHaveItem();
  UpdateNumberUnitRange();
  UpdateUi();
  if (_onUpdate) _onUpdate(*_userCard);
}

void CardDetailEvolution::UpdateItemId() {
  const auto items = CardGrowth::GetExceedItems(*_card);
  _seriesItem = items.series;
  _memberItem = items.member;
  _commonItem = items.common;
  // Looked up with Find and kept as a possibly empty pointer; Held counts an empty one as 0.
  _coinItem = Master::item.Find(CardGrowth::CoinItemId());
  _seriesItemIcon->SetData(ItemIcon(_seriesItem));
  _memberItemIcon->SetData(ItemIcon(_memberItem));
  _commonItemIcon->SetData(ItemIcon(_commonItem));
  _seriesItemNameText->SetText(_seriesItem ? _seriesItem->name : "");
  _memberItemNameText->SetText(_memberItem ? _memberItem->name : "");
  _commonItemNameText->SetText(_commonItem ? _commonItem->name : "");
}

void CardDetailEvolution::UpdateHaveItem() {
  // These counts are a snapshot. The range, the preview and the button all work from them, so they
  // have to be read again after a request, before the other updates.
  _haveSeriesItem = Held(_seriesItem);
  _haveMemberItem = Held(_memberItem);
  _haveCommonItem = Held(_commonItem);
  _haveCoin = Held(_coinItem);
}

// The next stage is always open, to show its price; further ones as far as all steps to them are
// paid for.
void CardDetailEvolution::UpdateNumberUnitRange() {
  const int exceed = _userCard->exceed;
  _isMaxExceed = exceed >= CardExceedStepMax;
  _evolutionMaxObj->SetActive(_isMaxExceed);
  int top = CardExceedStepMax;
  // At the last stage nothing can be added, and top stays at the maximum so that all selectors are
  // enabled.
  if (_isMaxExceed) {
    _selectAddEvolutionNum = 0;
  } else {
    const int heldItems = _haveSeriesItem + _haveMemberItem + _haveCommonItem;
    int items = 0;
    int coins = 0;
    int count = 0;
    // Adds up prices from the current stage and stops at the first total that cannot be paid,
    // which needs the rows in step order. From stage 1 with 4 items, enough coins and steps 2 to 4
    // costing 1, 2 and 3, the totals are 1, 3 and 6: two steps fit and top becomes 3. With no
    // items count stays 0, and the max below still opens stage 2.
    for (const auto& row : _cardMaxLevels) {
      if (row->exceedStep <= exceed || row->exceedStep > CardExceedStepMax) continue;
      items += row->costExceed;
      coins += row->coin;
      if (items > heldItems || coins > _haveCoin) break;
      ++count;
    }
    top = exceed + std::max(1, count);
    _selectAddEvolutionNum = DefaultSelectNum;
  }
  for (int k = 1; k <= CardExceedStepMax; ++k) {
    _selectEvolutions.at(k - 1)->SetEnable(k <= top);
    _selectEvolutions.at(k - 1)->SetEnhancedBg(k <= exceed);
  }
  // Runs after the selection has been reset, so the marks match the stage that UpdateUi prices
  // next.
  SetEvolutionSelect(exceed + _selectAddEvolutionNum);
}

void CardDetailEvolution::SetEvolutionSelect(int stage) {
  for (int k = 1; k <= CardExceedStepMax; ++k) {
    const auto& selector = _selectEvolutions.at(k - 1);
    // The mark goes to the target alone, the animation to every stage on the way there. From stage
    // 1 with 3 chosen, 3 is marked and 2 and 3 are animated. At the last stage there is no mark,
    // though the target equals the current stage.
    selector->SetSelect(k == stage && !_isMaxExceed);
    selector->SetAnimator(_userCard->exceed < k && k <= stage);
  }
}

void CardDetailEvolution::OnClickEvlution(int stage) {
  SelectedEvolutionNum(stage);
}

void CardDetailEvolution::SelectedEvolutionNum(int stage) {
  // The touch mask doubles as the busy flag: while it is on, the selection cannot change under a
  // running request. The current stage itself may be chosen and gives a selection of 0, which
  // disables the decision button.
  if (!_userCard || _touchMaskObj->ActiveSelf() || stage < _userCard->exceed) return;
  _selectAddEvolutionNum = stage - _userCard->exceed;
  SetEvolutionSelect(stage);
  UpdateUi();
}

CardGrowth::ExceedUse CardDetailEvolution::UpdateUiCalcCostItemNum() const {
  const int after = _userCard->exceed + _selectAddEvolutionNum;
  // The price covers all steps from the current stage to the chosen one, not just the last of
  // them. The split over the three kinds depends on the held counts, so UpdateHaveItem has to come
  // first.
  const auto cost = CardGrowth::GetExceedCost(*_card, _userCard->exceed, after);
  return CardGrowth::DistributeExceedCost(cost.items, _haveSeriesItem, _haveMemberItem,
                                          _haveCommonItem);
}

void CardDetailEvolution::UpdateUi() {
  // The preview is a copy with a raised stage, so the player's card stays unchanged. Both sides go
  // through the same rules and can differ only by the stage.
  UserCardModel after = _userCard->PreviewCopy();
  after.exceed = after.selectedExceed = _userCard->exceed + _selectAddEvolutionNum;
  SetBeforeAfter(_maxLevelText, CardUtil::GetExpData(*_userCard).maxLevel,
                 CardUtil::GetExpData(after).maxLevel);
  SetBeforeAfter(_maxFanText, CardUtil::GetMaxFanNum(*_userCard), CardUtil::GetMaxFanNum(after));
  const auto now = CardUtil::GetStatus(*_userCard);
  const auto then = CardUtil::GetStatus(after);
  const int befores[] = {now.attribute1, now.attribute2, now.attribute3, now.attribute4};
  const int afters[] = {then.attribute1, then.attribute2, then.attribute3, then.attribute4};
  for (int i = 0; i < 4; ++i) SetBeforeAfter(_attributeStatusTexts.at(i), befores[i], afters[i]);

  _itemParent->SetActive(!_isMaxExceed);
  _maxDescription->SetActive(_isMaxExceed);

  const auto cost = CardGrowth::GetExceedCost(*_card, _userCard->exceed, after.exceed);
  // The three kinds pay one common price, so the total decides the colour here and the button
  // below, not the count of a single kind.
  const int totalHeld = _haveSeriesItem + _haveMemberItem + _haveCommonItem;
  _totalItemNumText->SetText(totalHeld);
  _totalItemNumText->SetFontColor(totalHeld < cost.items ? AppliConst::NEGATIVE_FONT_COLOR
                                                         : AppliEnum::FontColorType::black);
  if (cost.items < 1) {
    _costItemNumText->SetText("ー");
  } else {
    _costItemNumText->SetText(cost.items);
  }

  const auto use = UpdateUiCalcCostItemNum();
  // These amounts are kept because OnClickDecision and EvolutionRequest use them as they stand. A
  // change of selection or holdings must therefore pass through UpdateUi before the player can
  // confirm.
  _selectSeriesItemNum = use.series;
  _selectMemberItemNum = use.member;
  _selectCommonItemNum = use.common;
  _seriesItemNumText->SetFormatText(NumFormat, Count(_haveSeriesItem), Count(use.series));
  _memberItemNumText->SetFormatText(NumFormat, Count(_haveMemberItem), Count(use.member));
  _commonItemNumText->SetFormatText(NumFormat, Count(_haveCommonItem), Count(use.common));

  _selectCoinItemNum = cost.coin;
  _possessionCoinInfoUnit->SetView({.iconUnitData = ItemIcon(_coinItem),
                                    .possessionValue = _haveCoin,
                                    .consumValue = cost.coin});
  // With no stage chosen the button is disabled whatever is held, since there is nothing to buy.
  if (_selectAddEvolutionNum < 1) {
    _decisionButtonDisableObj->SetActive(true);
  } else {
    _isEnoughItem = totalHeld >= cost.items && _haveCoin >= cost.coin;
    _decisionButtonDisableObj->SetActive(!_isEnoughItem);
  }
}

Task<> CardDetailEvolution::OnClickDecision() {
  if (!_userCard || _touchMaskObj->ActiveSelf()) co_return;
  // The overlay set by UpdateUi is the state of the button. A tap on it explains the shortage only
  // if a stage is chosen; at the last stage it does nothing.
  if (_decisionButtonDisableObj->ActiveSelf()) {
    if (_selectAddEvolutionNum > 0) ShowToast("アイテム・コインが不足しています");
    co_return;
  }
  // Series items alone are spent without asking. Member or common items bring up the popup first,
  // and the request then starts from its callback.
  if (_selectMemberItemNum > 0 || _selectCommonItemNum > 0) {
    co_await ShowPopup<CardDetailEvolutionConfirmPopup>(_memberItem, _commonItem,
                                                        _selectMemberItemNum, _selectCommonItemNum,
                                                        Bind(this, [this] { EvolutionRequest(); }));
    co_return;
  }
  co_await EvolutionRequest();
}

Task<> CardDetailEvolution::EvolutionRequest() {
  // Copied by value before _userCard is replaced below, as the celebration starts from the old
  // card.
  const UserCardModel before = *_userCard;
  // Fixed before the request, because OnCardChange later resets _selectAddEvolutionNum. From stage
  // 1 with 2 added this stays 3.
  const int afterExceed = before.exceed + _selectAddEvolutionNum;
  // Set before the first wait, so that a second tap finds the mask and returns.
  _touchMaskObj->SetActive(true);
  _bannerPause.Begin();
  const bool ok = co_await PostCardGrowth<CardEvolutionRequest>(
      {.userCardId = _userCard->id,
       .consumeItems = {{SeriesItemId(), _selectSeriesItemNum},
                        {MemberItemId(), _selectMemberItemNum},
                        {CommonItemId(), _selectCommonItemNum},
                        {CoinItemId(), _selectCoinItemNum}}});
  // A refusal opens no view: the tab is as it was, and usable.
  if (!ok) {
    // The holdings are read again and the selection goes back to its default. _onUpdate is not
    // called, as the card has not grown.
    UpdateHaveItem();
    UpdateNumberUnitRange();
    UpdateUi();
    EndTouchMask();
    co_return;
  }
  // If the store has no such card, the previous one is kept. The tab is not redrawn yet; that
  // waits for OnCardChange.
  if (const auto card = ServerData::userCard->GetByMasterId(_card->id)) _userCard = card;
  const auto view = co_await OpenView<CardDetailEvolutionPrefabViewController>(
      CardDetailEvolutionPrefabViewController::kPrefab);
  // Without the view nobody would call back, so both steps are done here: the refresh, then the
  // release of the mask and the banner pause.
  if (!view) {
    OnCardChange();
    co_return EndTouchMask();
  }
  co_await view->Initialize(before, afterExceed, Bind(this, &Self::OnCardChange),
                            Bind(this, &Self::OnEvolutionEnd));
}

void CardDetailEvolution::OnCardChange() {
  UpdateHaveItem();
  UpdateNumberUnitRange();
  UpdateUi();
  // Comes after the tab's own refresh, so the listener is told when the new stage is already shown
  // here.
  if (_onUpdate) _onUpdate(*_userCard);
  // Input returns with the new card, while the banner pause lasts until OnEvolutionEnd.
  _touchMaskObj->SetActive(false);
}

void CardDetailEvolution::OnEvolutionEnd() {
  // Reached when the animation ends and again when the view is closed.
  _bannerPause.End();
}

void CardDetailEvolution::EndTouchMask() {
  _touchMaskObj->SetActive(false);
  _bannerPause.End();
}

// Left before its celebration ended, as by a tap on another tab.
void CardDetailEvolution::OnDestroy() {
  _bannerPause.End();
}

OSTREL_REGISTER(CardDetailEvolutionConfirmPopup, _descriptionTop, _descriptionMiddle, _iconUnitL,
                _iconUnitLBeforeNum, _iconUnitLAfterNum, _iconUnitR, _iconUnitRBeforeNum,
                _iconUnitRAfterNum);

void CardDetailEvolutionConfirmPopup::Initialize(DtoPtr<DTOItem> memberItem,
                                                 DtoPtr<DTOItem> commonItem, int memberItemNum,
                                                 int commonItemNum,
                                                 std::function<void()> onDecide) {
  _memberItem = std::move(memberItem);
  _commonItem = std::move(commonItem);
  _memberItemNum = memberItemNum;
  _commonItemNum = commonItemNum;
  _onDecide = std::move(onDecide);

  // With both kinds in use the top line names the member item and the middle line the common one.
  // With a single kind the top line is emptied and the middle line names that kind.
  if (_memberItemNum >= 1 && _commonItemNum >= 1) {
    _descriptionTop->SetFormatText(_descriptionTopFormat, MemberItemName());
    _descriptionMiddle->SetFormatText(_descriptionMiddleFormat, CommonItemName());
  } else {
    _descriptionTop->SetText("");
    _descriptionMiddle->SetFormatText(_descriptionMiddleFormat,
                                      _memberItemNum >= 1 ? MemberItemName() : CommonItemName());
  }
  const auto side = [](const Ref<IconUnitComponent>& icon, const Ref<BaseRichText>& before,
                       const Ref<BaseRichText>& after, const DtoPtr<DTOItem>& item, int used) {
    // Hides the whole side, with its numbers, for a kind that is not spent.
    icon->GetNode().Parent()->SetActive(used > 0);
    icon->SetData(ItemIcon(item));
    const int held = Held(item);
    before->SetText(held);
    // The player sees the stock before and after: 5 held and 2 used show 5 and 3.
    after->SetText(held - used);
    after->SetFontColor(AppliConst::NEGATIVE_FONT_COLOR);
  };
  side(_iconUnitL, _iconUnitLBeforeNum, _iconUnitLAfterNum, _memberItem, _memberItemNum);
  side(_iconUnitR, _iconUnitRBeforeNum, _iconUnitRAfterNum, _commonItem, _commonItemNum);
}

std::string CardDetailEvolutionConfirmPopup::MemberItemName() const {
  return _memberItem ? _memberItem->name : "";
}

std::string CardDetailEvolutionConfirmPopup::CommonItemName() const {
  return _commonItem ? _commonItem->name : "";
}

Task<> CardDetailEvolutionConfirmPopup::OnClickPositive() {
  // The callback returns nothing to wait for, so the popup does not wait for the request that it
  // starts.
  CallIfSet(_onDecide);
  return {};
}

OSTREL_REGISTER(CardDetailEvolutionPrefabViewController, _cardUnit, _evolutionCardAnimator,
                _evolutionCardController, _signObj, _signLevel3ColorImage, _signLevel3WhiteImage,
                _signLevel4ColorImage, _signLevel4WhiteImage, _evolutionRightAnimator,
                _evolutionRightController, _closeButton, OnClickClose);

Task<> CardDetailEvolutionPrefabViewController::Initialize(UserCardModel userCard, int afterExceed,
                                                           std::function<void()> onCardChange,
                                                           std::function<void()> onEvolutionEnd) {
  // Still the card at its old stage; OnCardFlash raises it in the middle of the animation.
  _userCard = userCard;
  _afterExceed = afterExceed;
  _onCardChange = std::move(onCardChange);
  _onEvolutionEnd = std::move(onEvolutionEnd);

  const auto card = Master::card.Get(_userCard.cardId);
  int sign = 0;
  if (Master::cardRelationRarity.IsExists(card->rarity)) {
    if (const auto row = Master::cardRelationRarity.All(card->rarity)
                             .First([&](const DTOCardRelationRarity& row) {
                               // The row must match the reached stage exactly. Without one sign
                               // stays 0, and the card animation plays its "none" variant.
                               return row.exceed == _afterExceed;
                             })) {
      sign = row->sign;
    }
  }
  const bool rainbow = sign == 2;
  const bool black = sign == 1;
  // Set before the animations start, because OnLevelEnd reads it to tell which animation ends the
  // show.
  _isSign = rainbow || black;

  // The callbacks are added before AnimationStart, so an event early in the animation already
  // finds them.
  _evolutionCardController->AddCustomCallback("card_flash", Bind(this, [this] { OnCardFlash(); }));
  _evolutionCardController->AddCustomCallback("sign_end", Bind(this, &Self::OnSignEnd));
  _evolutionCardController->AnimationStart(
      rainbow ? "level4"
      : black ? "level3"
              : "none",
      Bind(this, [this] { _evolutionCardAnimator->SetEnabled(false); }));
  _evolutionRightController->AddCustomCallback("level_end", Bind(this, &Self::OnLevelEnd));
  _evolutionRightController->AnimationStart(
      "level", _afterExceed, Bind(this, [this] { _evolutionRightAnimator->SetEnabled(false); }));

  // The animations are already running while the pictures load; the waits below do not hold them
  // back.
  co_await _cardUnit->SetData({.userCardModel = std::make_shared<UserCardModel>(_userCard)},
                              DestroyToken());
  using enum AppliEnum::CardSignColor;
  // A sign needs two pictures, coloured and white, and they go to the images of the variant being
  // played: level 4 for rainbow, level 3 for black.
  if (rainbow) {
    co_await SpriteLoader::LoadImageFromAssetBundlePath(
        LoaderCard::GetSignSpriteAssetBundlePath(AppliEnum::CardSignSize::L, RAINBOW,
                                                 card->memberId),
        _signLevel4ColorImage);
    co_await SpriteLoader::LoadImageFromAssetBundlePath(
        LoaderCard::GetSignWhiteSpriteAssetBundlePath(card->memberId), _signLevel4WhiteImage);
  } else if (black) {
    co_await SpriteLoader::LoadImageFromAssetBundlePath(
        LoaderCard::GetSignSpriteAssetBundlePath(AppliEnum::CardSignSize::L, BLACK, card->memberId),
        _signLevel3ColorImage);
    co_await SpriteLoader::LoadImageFromAssetBundlePath(
        LoaderCard::GetSignWhiteSpriteAssetBundlePath(card->memberId), _signLevel3WhiteImage);
  }
}

Task<> CardDetailEvolutionPrefabViewController::OnCardFlash() {
  // Both fields are raised, as in the tab's preview, and the unit gets a fresh copy with the new
  // stage.
  _userCard.exceed = _userCard.selectedExceed = _afterExceed;
  co_await _cardUnit->SetData({.userCardModel = std::make_shared<UserCardModel>(_userCard)},
                              DestroyToken());
  _signObj->SetActive(false);
  // Called after the new picture is set, and this is what refreshes the tab and lifts its touch
  // mask.
  if (_onCardChange) _onCardChange();
}

void CardDetailEvolutionPrefabViewController::OnLevelEnd() {
  // With a sign the show goes on until "sign_end"; ending here would offer the close button too
  // early.
  if (_isSign) return;
  EndEvolution();
}

void CardDetailEvolutionPrefabViewController::OnSignEnd() {
  EndEvolution();
}

void CardDetailEvolutionPrefabViewController::EndEvolution() {
  // Until this is set OnClickClose ignores taps, so the view cannot be closed by its button in
  // mid-animation.
  _isAnimationEnd = true;
  if (_closeButton) _closeButton->SetActive(true);
  if (_onEvolutionEnd) _onEvolutionEnd();
}

void CardDetailEvolutionPrefabViewController::OnClickClose() {
  if (!_isAnimationEnd) return;
  if (_onEvolutionEnd) _onEvolutionEnd();
  Close(AppliEnum::ViewCallBackStatus::SUCCESS_CLOSE);
}

}  // namespace ostrel
