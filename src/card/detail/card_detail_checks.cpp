/*
 * Compares what the player holds with the price of a card's next level, rank, skill level or
 * evolution step. Each check returns false for a missing card and for growth already at its cap,
 * then reads the price from master data and the holdings through Held. Nothing is stored or spent
 * here, so the answer holds for the moment of the call.
 */
#include "card/detail/card_detail_checks.h"

#include "data/api/models/card_models.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"

namespace ostrel {
namespace {

int Held(int itemId) {
  // Id 0 stands for an absent item and counts as none held, without asking the store.
  return itemId == 0 ? 0 : ServerData::userItem->GetNumberByItemId(itemId);
}

int Held(const DtoPtr<DTOItem>& item) {
  return Held(CardGrowth::IdOf(item));
}

}  // namespace

bool CardDetailCheckLevelUp::IsLevelUp(const UserCardModel* userCard) {
  if (!userCard) return false;
  const CardUtil::ExpData exp = CardUtil::GetExpData(*userCard);
  if (exp.level >= exp.maxLevel) return false;
  const auto items =
      CardGrowth::GetExperienceItems(*MasterDataAccessor::card.Get(userCard->cardId));
  long long gain = 0;
  for (const auto& item : {items.s, items.m, items.l}) {
    // Widened before the multiplication, so that a large stock times its effect is computed in 64
    // bits.
    gain += static_cast<long long>(Held(item)) * CardGrowth::EffectOf(item);
  }
  // With a span of 300 and 250 points already gained, books worth 50 give false; it takes books
  // worth 300.
  return gain >= exp.needExp;
}

bool CardDetailCheckRankUp::IsRankUp(const UserCardModel* userCard) {
  if (!userCard) return false;
  for (int attribute = 1; attribute <= 4; ++attribute) {
    if (IsRankUp(attribute, userCard)) return true;
  }
  return false;
}

bool CardDetailCheckRankUp::IsRankUp(int attribute, const UserCardModel* userCard) {
  if (!userCard) return false;
  const auto card = MasterDataAccessor::card.Get(userCard->cardId);
  return IsRankUpArribute(attribute,
                          CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(attribute)),
                          CardGrowth::IdOf(CardGrowth::GetStatusRankMemberItem(card->memberId)),
                          CardGrowth::CoinItemId(), *card, *userCard);
}

bool CardDetailCheckRankUp::IsRankUpArribute(int attributeId, int attributeItemId, int memberItemId,
                                             int coinItemId, const DTOCard& card,
                                             const UserCardModel& userCard) {
  if (attributeId < 1 || attributeId > 4) return false;
  const int rank = CardGrowth::GetStatusRank(userCard, attributeId);
  if (rank >= CardGrowth::kStatusRankMax) return false;
  const auto next =
      MasterDataAccessor::cardStatusrank.All().First([&](const DTOCardStatusrank& row) {
        // The price of a step is in the row of the rank it leads to: a card at rank 2 looks for
        // rank 3. Without such a row the answer is false.
        return row.rarity == card.rarity && row.rank == rank + 1;
      });
  if (!next) return false;
  return Held(attributeItemId) >= next->costAttribute && Held(memberItemId) >= next->costMember &&
         Held(coinItemId) >= next->costCoin;
}

bool CardDetailCheckSkillkUp::IsSkillUp(const UserCardModel* userCard) {
  if (!userCard) return false;
  const auto card = MasterDataAccessor::card.Get(userCard->cardId);
  if (userCard->skillLevel >= CardGrowth::GetSkillMaxLevel(*card)) return false;
  const auto items = CardGrowth::GetSkillItems(*card);
  // One item of either kind is enough here.
  if (Held(items.rarity) + Held(items.common) <= 0) return false;
  for (const auto& row : CardSkillIngameLiveLevelMasterAccessor::GetDataList(*card)) {
    // The coin price is in the row of the level to be reached, so skill level 3 reads row 4.
    if (row->level == userCard->skillLevel + 1) return row->coin <= Held(CardGrowth::CoinItemId());
  }
  return false;
}

bool CardDetailCheckEvolution::IsEvolution(const UserCardModel* userCard) {
  if (!userCard) return false;
  const auto card = MasterDataAccessor::card.Get(userCard->cardId);
  const auto rows = CardGrowth::GetExceedCostRows(*card);
  // Takes the last row as the highest step, which relies on the rows being in ascending order.
  if (rows.empty() || userCard->exceed >= rows.back()->exceedStep) return false;
  const auto items = CardGrowth::GetExceedItems(*card);
  // The three kinds are pooled against one price: 1, 0 and 2 held pay for a cost of 3.
  const int held = Held(items.series) + Held(items.member) + Held(items.common);
  for (const auto& row : rows) {
    if (row->exceedStep != userCard->exceed + 1) continue;
    return held >= row->costExceed && Held(CardGrowth::CoinItemId()) >= row->coin;
  }
  return false;
}

}  // namespace ostrel
