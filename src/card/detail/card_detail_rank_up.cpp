/*
 * Raises one attribute of a card by one or more status ranks: it prices the climb, previews the
 * result and posts the request. _selectAttribute, _selectRank and _maxRank steer the display.
 * CheckMaxRankUp works out how far the held items reach and puts the choice on the next rank, and
 * UpdateRankUi draws from that state. After a successful post the animation ends in OnRankUpEnd,
 * which takes the grown card from the store and reports it through _onUpdate. The touch mask and
 * the banner pause cover the whole time from the post to that end.
 */
#include "card/detail/card_detail_rank_up.h"

#include "card/detail/card_detail_checks.h"
#include "card/detail/card_growth_request.h"
#include "data/api/requests/card_requests.h"
#include "data/common/appli_const.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_marks.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;
// Also the number of buttons that _rankUpSelects must hold at least: the loops below reach index
// kRankMax - 1 with at(), which throws on a shorter list.
constexpr int kRankMax = CardGrowth::kStatusRankMax;

// Id 0 stands for no item and counts as none held, without asking the store.
int Held(int itemId) {
  return itemId == 0 ? 0 : ServerData::userItem->GetNumberByItemId(itemId);
}

std::string NameOf(int itemId) {
  const auto item = Master::item.Find(itemId);
  return item ? item->name : "";
}

}  // namespace

OSTREL_REGISTER(CardDetailRankUpTab, _selectedObj, _unselectedObj, _statusRankText, _statusRankIcon,
                _selectedBadge, _unselectedBadge);

void CardDetailRankUpTab::SetSelect(bool isSelected) {
  _selectedObj->SetActive(isSelected);
  _unselectedObj->SetActive(!isSelected);
}

// Without a rank the attribute stands alone, in the middle of its tab.
void CardDetailRankUpTab::SetRank(int rank) {
  _statusRankText->Set(rank);
  _statusRankIcon->Set(rank);
  _statusRankIcon->GetNode().SetActive(rank >= 1);
}

// Both badges get the same state, so SetSelect can swap the two looks without knowing about
// badges.
void CardDetailRankUpTab::SetBadge(bool isShown) {
  _selectedBadge->SetActive(isShown);
  _unselectedBadge->SetActive(isShown);
}

OSTREL_REGISTER(CardDetailRankUpSelect, _enhancedBgObj, _selectRankIconImage, _selectRankAnimator,
                _selectedObj, _disableObj, _isEnable);

// Changes the look and the flag but blocks no tap. CardDetailRankUp still lets a disabled rank be
// chosen, so that its cost can be seen, and OnClickDecision then answers with the shortage
// message.
void CardDetailRankUpSelect::SetEnable(bool isEnable) {
  _isEnable = isEnable;
  _disableObj->SetActive(!isEnable);
}

void CardDetailRankUpSelect::SetEnhancedBg(bool isShown) {
  _enhancedBgObj->SetActive(isShown);
}

void CardDetailRankUpSelect::SetSelect(bool isSelected) {
  _selectedObj->SetActive(isSelected);
}

void CardDetailRankUpSelect::SetAnimator(bool isFlashing) {
  _selectRankAnimator->SetEnabled(isFlashing);
  if (isFlashing) {
    _selectRankAnimator->Play("flash", 0);
  } else {
    // Stopping the animator can leave the icon in the middle of a flash, so its colour is put back
    // to white by hand.
    _selectRankIconImage->SetColor(Color::Rgb(0xFFFFFF));
  }
}

OSTREL_REGISTER(CardDetailRankUp, _attributeTabs, _rankUpSelects, _attributeStatusIcons,
                _attributeStatus, _attributeStatusMaxObj, _attributeCosumeItem, _memberCosumeItem,
                _attributeConsumeItemName, _attributeProsessionNum, _attributeConsumeNum,
                _memberConsumeItemName, _memberProssessionNum, _memberConsumeNum,
                _coinPossessionInfoUnit, _decisionButtonDisableObj, _itemParent,
                _notRankUpDescription, _rankUpAnimationController, _petalAnimationController,
                _touchMaskObj, _tipsCategoryId, OnClickAttribute, OnClickRankUp, OnClickDecision);

// With either pointer null nothing is stored or drawn. The item ids must be filled in first,
// because selecting an attribute counts the held items by them. Unlike UpdateUserCard, this
// doesn't call onUpdate.
void CardDetailRankUp::Initialize(std::shared_ptr<const DTOCard> card,
                                  std::shared_ptr<const UserCardModel> userCard,
                                  OnUpdate onUpdate) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  _onUpdate = std::move(onUpdate);
  UpdateItemId();
  UpdateTab(0);
  UpdateSelectAttribute(1);
}

// Keeps the chosen attribute, but the chosen rank goes back to the next one of the new card. It
// reports to _onUpdate even though the change came from outside, so that callback must not call
// this method again.
void CardDetailRankUp::UpdateUserCard(std::shared_ptr<const DTOCard> card,
                                      std::shared_ptr<const UserCardModel> userCard) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  UpdateItemId();
  UpdateTab(0);
  UpdateSelectAttribute(_selectAttribute);
  if (_onUpdate) _onUpdate(*_userCard);
}

// Depends on both _userCard and _selectAttribute, so a value kept in a local is stale once either
// changes.
int CardDetailRankUp::CurrentRank() const {
  return CardGrowth::GetStatusRank(*_userCard, _selectAttribute);
}

void CardDetailRankUp::UpdateItemId() {
  _coinItemId = CardGrowth::CoinItemId();
  _arribute1ItemId = CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(1));
  _attibute2ItemId = CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(2));
  _attibute3ItemId = CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(3));
  _attibute4ItemId = CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(4));
  // Belongs to the card's member, so the ids have to be renewed whenever another card is shown.
  _memberItemId = CardGrowth::IdOf(CardGrowth::GetStatusRankMemberItem(_card->memberId));
}

// 0 for all four.
void CardDetailRankUp::UpdateTab(int attribute) {
  for (int n = 1; n <= 4; ++n) {
    if (attribute != 0 && attribute != n) continue;
    _attributeTabs.at(n - 1)->SetRank(CardGrowth::GetStatusRank(*_userCard, n));
    _attributeTabs.at(n - 1)->SetBadge(CardDetailCheckRankUp::IsRankUp(n, _userCard.get()));
  }
}

void CardDetailRankUp::UpdateSelectAttribute(int attribute) {
  // Set before the calls below, because CurrentRank and the item lookups read it.
  _selectAttribute = attribute;
  for (int n = 1; n <= 4; ++n) _attributeTabs.at(n - 1)->SetSelect(n == attribute);
  CheckMaxRankUp();
  UpdateRankUi();
}

// Finds the highest rank the held items can pay for in one go by adding up the costs of the ranks
// above the current one. For example, at rank 2 with 350 coins and ranks 3, 4 and 5 costing 100,
// 200 and 400, the sums are 100, 300 and 700, so _maxRank becomes 4 if the items suffice too.
void CardDetailRankUp::CheckMaxRankUp() {
  const int r0 = CurrentRank();
  _costItems.clear();
  _costItems[0] = {};
  for (const auto& row : Master::cardStatusrank.All()) {
    if (row->rarity == _card->rarity) {
      _costItems[row->rank] = {row->costAttribute, row->costMember, row->costCoin};
    }
  }
  _isRankMax = r0 >= kRankMax;
  _itemParent->SetActive(!_isRankMax);
  _notRankUpDescription->SetActive(_isRankMax);

  const int attributeItems[] = {_arribute1ItemId, _attibute2ItemId, _attibute3ItemId,
                                _attibute4ItemId};
  const int heldA = Held(attributeItems[_selectAttribute - 1]);
  const int heldM = Held(_memberItemId);
  const int heldC = Held(_coinItemId);
  CostItem sum;
  // Starts at the current rank, so with nothing affordable _maxRank equals it and no higher rank
  // is enabled.
  _maxRank = r0;
  for (int rank = r0 + 1; rank <= kRankMax; ++rank) {
    // Relies on a row for each rank of this rarity: operator[] fills a gap with a cost of 0.
    const CostItem& cost = _costItems[rank];
    sum.attribute += cost.attribute;
    sum.member += cost.member;
    sum.coin += cost.coin;
    // Ends the loop instead of skipping the rank, since a higher rank can't be reached without
    // paying for this one. One short resource is enough to stop.
    if (sum.attribute > heldA || sum.member > heldM || sum.coin > heldC) break;
    _maxRank = rank;
  }
  for (int j = 1; j <= kRankMax; ++j) {
    // Reached ranks stay enabled as well. At rank 2 with _maxRank 4, ranks 1 to 4 are enabled, 1
    // and 2 have the enhanced background, and higher ones are disabled.
    _rankUpSelects.at(j - 1)->SetEnable(j <= _maxRank);
    _rankUpSelects.at(j - 1)->SetEnhancedBg(j <= r0);
  }
  // Proposes the next rank even when it can't be paid for, so its cost is on view; min keeps the
  // choice on the top rank once that is reached.
  UpdateSelectRank(std::min(r0 + 1, kRankMax));
  UpdateDecision(false);
}

void CardDetailRankUp::OnClickAttribute(int attribute) {
  if (attribute != _selectAttribute) UpdateSelectAttribute(attribute);
}

void CardDetailRankUp::OnClickRankUp(int rank) {
  // The current rank itself may be chosen. It leaves nothing to buy, so the decision button looks
  // disabled and OnClickDecision returns at once.
  if (rank < CurrentRank()) return;
  UpdateSelectRank(rank);
  UpdateDecision(true);
}

void CardDetailRankUp::UpdateSelectRank(int rank) {
  for (int j = 1; j <= kRankMax; ++j) {
    // At the top rank no button is marked as selected, though _selectRank is still set below.
    _rankUpSelects.at(j - 1)->SetSelect(j == rank && !_isRankMax);
  }
  SelectedNum(rank);
}

void CardDetailRankUp::SelectedNum(int rank) {
  _selectRank = rank;
  UpdateRankUi();
}

// After a tap on a rank the button also looks disabled for a rank beyond reach; elsewhere only
// for none.
void CardDetailRankUp::UpdateDecision(bool isTap) {
  const int r0 = CurrentRank();
  const bool isDisabled = _isRankMax || _selectRank <= r0 || (isTap && _selectRank > _maxRank);
  // Only a look. OnClickDecision makes its own checks, so the two conditions have to be kept in
  // step.
  _decisionButtonDisableObj->SetActive(isDisabled);
}

void CardDetailRankUp::UpdateRankUi() {
  UpdateSelectRankAnimator();
  UpdateStatus();
  UpdateRequiredItem();
  UpdateCoin();
}

void CardDetailRankUp::UpdateSelectRankAnimator() {
  const int r0 = CurrentRank();
  for (int j = 1; j <= kRankMax; ++j) {
    // Flashes the ranks about to be bought: at rank 2 with rank 4 chosen, 3 and 4 flash.
    _rankUpSelects.at(j - 1)->SetAnimator(r0 < j && j <= _selectRank);
  }
}

void CardDetailRankUp::UpdateStatus() {
  const auto valueOf = [&](const UserCardModel& card) {
    const CardUtil::CardStatusData status = CardUtil::GetStatus(card);
    const int values[] = {status.attribute1, status.attribute2, status.attribute3,
                          status.attribute4};
    return values[_selectAttribute - 1];
  };
  // The preview changes a copy, because the held card is shared and const.
  UserCardModel after = _userCard->PreviewCopy();
  CardGrowth::SetStatusRank(after, _selectAttribute, _selectRank);
  const int now = valueOf(*_userCard);
  const int then = valueOf(after);
  // The coloured preview appears only for a real gain. With the current rank chosen, as at the top
  // rank, both values agree and the present one is shown in black.
  if (now < then) {
    _attributeStatus->SetText(then);
    _attributeStatus->SetFontColor(AppliConst::POSITIVE_FONT_COLOR);
  } else {
    _attributeStatus->SetText(now);
    _attributeStatus->SetFontColor(AppliEnum::FontColorType::black);
  }
  for (int n = 1; n <= 4; ++n) _attributeStatusIcons.at(n - 1)->SetActive(n == _selectAttribute);
  _attributeStatusMaxObj->SetActive(CurrentRank() >= kRankMax);
}

void CardDetailRankUp::UpdateRequiredItem() {
  const auto cost = CardGrowth::GetStatusRankCost(_card->rarity, CurrentRank(), _selectRank);
  const int attributeItems[] = {_arribute1ItemId, _attibute2ItemId, _attibute3ItemId,
                                _attibute4ItemId};
  const int attributeItem = attributeItems[_selectAttribute - 1];
  const auto line = [](const Ref<BaseRichText>& heldText, const Ref<BaseRichText>& needText,
                       int held, int need) {
    // Strictly less, so holding exactly the needed number stays black, as does holding 0 when 0
    // are needed.
    heldText->SetText(held);
    heldText->SetFontColor(held < need ? AppliConst::NEGATIVE_FONT_COLOR
                                       : AppliEnum::FontColorType::black);
    if (need == 0) {
      needText->SetText("ー");
    } else {
      needText->SetText(need);
    }
  };
  line(_attributeProsessionNum, _attributeConsumeNum, Held(attributeItem), cost.attribute);
  line(_memberProssessionNum, _memberConsumeNum, Held(_memberItemId), cost.member);
  _attributeConsumeItemName->SetText(NameOf(attributeItem));
  _memberConsumeItemName->SetText(NameOf(_memberItemId));
  _attributeCosumeItem->SetData(
      {.rewardType = RewardType::ITEM, .masterId = attributeItem, .isShowCount = false});
  _memberCosumeItem->SetData(
      {.rewardType = RewardType::ITEM, .masterId = _memberItemId, .isShowCount = false});
}

void CardDetailRankUp::UpdateCoin() {
  const auto cost = CardGrowth::GetStatusRankCost(_card->rarity, CurrentRank(), _selectRank);
  _coinPossessionInfoUnit->SetView({.iconUnitData = {.rewardType = RewardType::ITEM,
                                                     .masterId = _coinItemId,
                                                     .isShowCount = false},
                                    .possessionValue = Held(_coinItemId),
                                    .consumValue = cost.coin});
}

Task<> CardDetailRankUp::OnClickDecision() {
  // The mask doubles as the busy flag: a second tap during the request or the celebration ends
  // here and can't post twice.
  if (_touchMaskObj->ActiveSelf()) co_return;
  const int r0 = CurrentRank();
  // Also covers the top rank, where CheckMaxRankUp has set the choice to the current rank.
  if (_selectRank <= r0) co_return;
  if (_selectRank > _maxRank) {
    ShowToast(std::string(ShortageText));
    co_return;
  }
  co_await RankUp();
}

Task<> CardDetailRankUp::RankUp() {
  // Must be set before the first co_await, since other taps can arrive while the request is
  // pending.
  _touchMaskObj->SetActive(true);
  _bannerPause.Begin();
  // The request carries the number of ranks to add, not the target: from rank 2 to rank 5 it is 3.
  const int addRank = _selectRank - CurrentRank();
  const bool ok = co_await PostCardGrowth<CardStatusRankUpRequest>(
      {.userCardId = _userCard->id, .attributeNo = _selectAttribute, .count = addRank});
  // A refusal changes nothing: the tab stays as it was, usable, and nothing celebrates.
  if (!ok) {
    // Counts the held items anew, which also moves the choice back to the next rank.
    CheckMaxRankUp();
    UpdateRankUi();
    EndTouchMask();
    co_return;
  }
  // The mask stays up when this coroutine ends; OnRankUpEnd lifts it. The petal animation gets an
  // empty callback, so only this one decides when the celebration is over.
  _rankUpAnimationController->AnimationStart("rankup", _selectRank >= kRankMax ? 2 : 1,
                                             Bind(this, &Self::OnRankUpEnd));
  if (_petalAnimationController) {
    _petalAnimationController->AnimationStart("petal", _selectRank, {});
  }
}

void CardDetailRankUp::OnRankUpEnd() {
  // Has to come first, because everything below reads the rank from _userCard. If the store has no
  // such card, the former one stays.
  if (const auto card = ServerData::userCard->GetByMasterId(_card->id)) _userCard = card;
  CheckMaxRankUp();
  UpdateRankUi();
  // All four tabs, not just the raised one: the member item and the coin are shared, so spending
  // them can change the badges of the other attributes.
  UpdateTab(0);
  if (_onUpdate) _onUpdate(*_userCard);
  EndTouchMask();
}

void CardDetailRankUp::EndTouchMask() {
  _touchMaskObj->SetActive(false);
  if (_petalAnimationController) _petalAnimationController->SetActive(false);
  _bannerPause.End();
}

// Left before its celebration ended, as by a tap on another tab.
void CardDetailRankUp::OnDestroy() {
  // Runs after a finished celebration too, when EndTouchMask has already called End, so End has to
  // tolerate a repeated call and one without Begin.
  _bannerPause.End();
}

}  // namespace ostrel
