/*
 * Collects the pick-up cards of a gacha into a list without duplicates and shows the one at
 * _currentIndex, with one pager icon per card. SetData rebuilds the list and the icons and starts
 * at the first card; the arrows only move the index, around the ends, and UpdateUi then redraws
 * the card and the icons.
 */
#include "gacha/top/gacha_pickup_card_popup.h"

#include <algorithm>

#include "data/master/gacha_tables.h"
#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "widgets/button/pager_icon.h"
#include "widgets/card/card_detail_unit.h"

namespace ostrel {

OSTREL_REGISTER(GachaPickupCardPopup, _cardDetailUnit, _paginationRoot, _pagerIcon, _arrows,
                OnClickNext, OnClickPrev);

std::vector<int> GachaPickupCardPopup::GetPickupCardIdList(int gachaId) {
  std::vector<int> cards;
  for (const auto& bundle : MasterDataAccessor::gachaBundle.All(gachaId)) {
    if (bundle->pickUp <= 0) continue;
    for (const auto& reward : MasterDataAccessor::gachaOddsReward.All(bundle->id)) {
      if (reward->isPickup == 0) continue;
      const auto entries = DataConvertUtil::RewardList(reward->rewards).rewardList;
      // Guards front(), which must not be called on an empty list.
      if (entries.empty()) continue;
      const int cardId = entries.front().masterId;
      // A card can be a pick-up in several bundles, and gets one page all the same.
      if (std::ranges::count(cards, cardId) == 0) cards.push_back(cardId);
    }
  }
  return cards;
}

void GachaPickupCardPopup::SetData(Data data) {
  _cardIdList = GetPickupCardIdList(data.gachaId);
  _currentIndex = 0;
  // The popup can be given data again, so the icons of the former list go first.
  for (const auto& icon : _pagerIconList) icon->GetNode().Destroy();
  _pagerIconList.clear();
  for (std::size_t i = 0; i < _cardIdList.size(); ++i) {
    const Ref<PagerIcon> icon = Clone(_pagerIcon, _paginationRoot);
    icon->SetActive(true);
    _pagerIconList.push_back(icon);
  }
  _arrows->SetActive(_cardIdList.size() > 1);
  UpdateUi();
}

void GachaPickupCardPopup::UpdateUi() {
  if (_cardIdList.empty()) return;
  _cardDetailUnit->UpdateView(_cardIdList[_currentIndex]);
  for (std::size_t i = 0; i < _pagerIconList.size(); ++i) {
    _pagerIconList[i]->SetOnOff(static_cast<int>(i) == _currentIndex);
  }
}

void GachaPickupCardPopup::OnClickNext() {
  if (_cardIdList.empty()) return;
  _currentIndex = (_currentIndex + 1) % static_cast<int>(_cardIdList.size());
  UpdateUi();
}

void GachaPickupCardPopup::OnClickPrev() {
  if (_cardIdList.empty()) return;
  const int count = static_cast<int>(_cardIdList.size());
  // Adding count keeps the left side from going negative: with 5 cards, index 0 leads to (0 + 5 -
  // 1) % 5 = 4, the last card.
  _currentIndex = (_currentIndex + count - 1) % count;
  UpdateUi();
}

}  // namespace ostrel
