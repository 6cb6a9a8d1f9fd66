// Growing a card: its level, status ranks, live skill and evolution, the picture it shows, and
// whether it is a favourite. Every cost is worked out here from the tables; the client's figures
// only say which items it means.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/api/endpoints/card_endpoints.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "server/api/route.h"
#include "server/rules/album_marks.h"
#include "server/rules/costs.h"
#include "server/rules/growth.h"
#include "server/rules/holdings.h"
#include "server/rules/missions.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Refusals that the card screens answer themselves, with the text given.
constexpr int kShortage = 602001;
constexpr int kNoMoreGrowth = 602002;
constexpr int kNotReached = 602003;
constexpr int kNothingChosen = 602004;

void Refuse(bool condition, const char* message, int code) {
  Require(condition, message, code);
}

UserCardModel& CardOf(Call& call, const std::string& userCardId) {
  const auto card = call.Me().TableOf<UserCardModel>().Find(userCardId);
  Require(card != nullptr, "no such card");
  return *card;
}

// How many of each item the request means to use. An entry without a quantity stands for a kind
// that the client shows but the player left alone, so its id may be 0.
struct Uses {
  std::vector<CardConsumeItem> entries;

  int Of(int itemId) const {
    int number = 0;
    for (const auto& entry : entries) {
      if (entry.itemId == itemId && itemId != 0) number += entry.quantity;
    }
    return number;
  }
};

Uses ReadUses(const std::vector<CardConsumeItem>& entries, std::vector<int> allowed) {
  std::erase(allowed, 0);
  for (const CardConsumeItem& entry : entries) {
    Require(entry.quantity >= 0, "a negative quantity");
    if (entry.quantity == 0) continue;
    Require(std::ranges::count(allowed, entry.itemId) > 0, "this item does not grow this card");
  }
  return {entries};
}

// Checks everything before taking anything, so that a shortage is the feature's refusal.
void Pay(Call& call, const std::vector<std::pair<int, std::int64_t>>& costs) {
  for (const auto& [itemId, number] : costs) {
    if (number <= 0) continue;
    Refuse(itemId != 0 && ItemOf(call.Me(), itemId).number >= number,
           "アイテム・コインが不足しています", kShortage);
  }
  for (const auto& [itemId, number] : costs) {
    if (number > 0) Take(call, RewardType::ITEM, itemId, number);
  }
}

BaseAppliResponse LevelUp(Call& call, const CardLevelUpPostData& body) {
  UserCardModel& card = CardOf(call, body.userCardId);
  const auto master = Master::card.Get(card.cardId);
  const auto items = CardGrowth::GetExperienceItems(*master);
  const Uses uses =
      ReadUses(body.consumeItems,
               {CardGrowth::IdOf(items.s), CardGrowth::IdOf(items.m), CardGrowth::IdOf(items.l)});
  Refuse(card.experience < CardGrowth::GetMaxExperience(card), "これ以上レベルを上げられません",
         kNoMoreGrowth);

  std::int64_t experience = 0;
  std::vector<std::pair<int, std::int64_t>> costs;
  for (const auto& item : {items.s, items.m, items.l}) {
    const int number = uses.Of(CardGrowth::IdOf(item));
    experience += std::int64_t{number} * CardGrowth::EffectOf(item);
    costs.emplace_back(CardGrowth::IdOf(item), number);
  }
  Refuse(experience > 0, "消費するアイテムを選択してください", kNothingChosen);
  Pay(call, costs);
  AddCardExperience(card, static_cast<int>(std::min<std::int64_t>(experience, INT32_MAX)));
  AdvanceMissions(call, "CardGrowth", 1);
  return {};
}

BaseAppliResponse StatusRankUp(Call& call, const CardStatusRankUpPostData& body) {
  UserCardModel& card = CardOf(call, body.userCardId);
  const auto master = Master::card.Get(card.cardId);
  Require(body.attributeNo >= 1 && body.attributeNo <= 4, "no such attribute");
  Require(body.count >= 1, "no rank to add");
  const int rank = CardGrowth::GetStatusRank(card, body.attributeNo);
  Refuse(rank + body.count <= CardGrowth::kStatusRankMax, "これ以上ランクを上げられません",
         kNoMoreGrowth);

  const auto cost = CardGrowth::GetStatusRankCost(master->rarity, rank, rank + body.count);
  Pay(call,
      {{CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(body.attributeNo)), cost.attribute},
       {CardGrowth::IdOf(CardGrowth::GetStatusRankMemberItem(master->memberId)), cost.member},
       {CardGrowth::CoinItemId(), cost.coin}});
  CardGrowth::SetStatusRank(card, body.attributeNo, rank + body.count);
  AdvanceMissions(call, "CardGrowth", 1);
  return {};
}

BaseAppliResponse SkillLevelUp(Call& call, const CardLiveSkillUpPostData& body) {
  UserCardModel& card = CardOf(call, body.userCardId);
  const auto master = Master::card.Get(card.cardId);
  const auto items = CardGrowth::GetSkillItems(*master);
  const int rarityId = CardGrowth::IdOf(items.rarity);
  const int commonId = CardGrowth::IdOf(items.common);
  const Uses uses = ReadUses(body.consumeItems, {rarityId, commonId, CardGrowth::CoinItemId()});

  // One level for each item.
  const int levels = uses.Of(rarityId) + (commonId != rarityId ? uses.Of(commonId) : 0);
  Refuse(levels > 0, "消費するアイテムを選択してください", kNothingChosen);
  const int maxLevel = CardGrowth::GetSkillMaxLevel(*master);
  Refuse(card.skillLevel + levels <= maxLevel, "これ以上スキルレベルを上げられません",
         kNoMoreGrowth);

  const int coin =
      CardGrowth::GetSkillLevelCoin(*master, card.skillLevel, card.skillLevel + levels);
  Pay(call, {{rarityId, uses.Of(rarityId)},
             {commonId, commonId != rarityId ? uses.Of(commonId) : 0},
             {CardGrowth::CoinItemId(), coin}});
  card.skillLevel += levels;
  AdvanceMissions(call, "CardGrowth", 1);
  return {};
}

BaseAppliResponse Evolve(Call& call, const CardEvolutionPostData& body) {
  UserCardModel& card = CardOf(call, body.userCardId);
  const auto master = Master::card.Get(card.cardId);
  const auto items = CardGrowth::GetExceedItems(*master);
  const std::array ids{CardGrowth::IdOf(items.series), CardGrowth::IdOf(items.member),
                       CardGrowth::IdOf(items.common)};
  const Uses uses = ReadUses(body.consumeItems, {ids[0], ids[1], ids[2], CardGrowth::CoinItemId()});
  Refuse(card.exceed < CardGrowth::kExceedStepMax, "これ以上進化できません", kNoMoreGrowth);

  int total = 0;
  for (const int id : ids) total += uses.Of(id);
  const auto stage = CardGrowth::GetExceedStageForItems(*master, card.exceed, total);
  Refuse(stage.has_value(), "進化に使うアイテムの数が合いません", kShortage);

  const auto cost = CardGrowth::GetExceedCost(*master, card.exceed, *stage);
  std::vector<std::pair<int, std::int64_t>> costs;
  for (const int id : ids) costs.emplace_back(id, uses.Of(id));
  costs.emplace_back(CardGrowth::CoinItemId(), cost.coin);
  Pay(call, costs);
  MarkNewPictures(call.Me(), card.cardId, card.exceed, *stage);
  card.exceed = card.selectedExceed = *stage;
  AdvanceMissions(call, "CardGrowth", 1);
  return {};
}

BaseAppliResponse SelectExceed(Call& call, const CardExceedSelectPostData& body) {
  UserCardModel& card = CardOf(call, body.userCardId);
  Require(body.exceed >= 0, "no such stage");
  Refuse(body.exceed <= card.exceed, "まだ進化していない段階です", kNotReached);
  card.selectedExceed = body.exceed;
  return {};
}

BaseAppliResponse Favorite(Call& call, const CardFavoritePostData& body) {
  CardOf(call, body.userCardId).Favorite = body.favorite;
  return {};
}

const Route kRoutes[] = {
    {kCardLevelUpEndpoint, LevelUp},           {kCardStatusRankUpEndpoint, StatusRankUp},
    {kCardLiveSkillUpEndpoint, SkillLevelUp},  {kCardEvolutionEndpoint, Evolve},
    {kCardExceedSelectEndpoint, SelectExceed}, {kCardFavoriteEndpoint, Favorite},
};

}  // namespace
}  // namespace ostrel::server
