/*
 * Reads and writes the five card slots of a deck and computes its power for a song. The slots are
 * separate fields in the model, so the other functions go through GetCardIds, whose index 0 is
 * position 1. The score is built in stages: each card's status is weighted by the song, the centre
 * card's skill adds its share, then the rank factor and the achievement factor are applied in
 * turn. Fractions are cut off at each stage, so changing the order of the steps can change the
 * result.
 */
#include "data/rules/deck_util.h"

#include <algorithm>

#include "data/common/appli_enum/lives.h"
#include "data/master/challenge_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/grade_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/user_info.h"
#include "engine/text/strings.h"

namespace ostrel::DeckUtil {
namespace {

// Derives the total from the attributes after they were cut to integers, so the two agree.
ScoreData WithTotal(int attribute1, int attribute2, int attribute3, int attribute4) {
  return {attribute1, attribute2, attribute3, attribute4,
          attribute1 + attribute2 + attribute3 + attribute4};
}

int Scaled(int value, float factor) {
  return static_cast<int>(factor * static_cast<float>(value));
}

// These two divide at different moments, and so do not always round alike.
int Weighted(int status, int percent) {
  return Scaled(status, static_cast<float>(percent) / 100);
}

// Gives only the increase, not the raised value: 1200 at 30 percent gives 360.
int Raise(int weighted, float percent) {
  return static_cast<int>(percent * static_cast<float>(weighted) / 100);
}

ScoreData RaiseBy(const CardUtil::CenterSkillParamData& skill, const ScoreData& weighted) {
  return WithTotal(Raise(weighted.attribute1, skill.upPercentAttribute1),
                   Raise(weighted.attribute2, skill.upPercentAttribute2),
                   Raise(weighted.attribute3, skill.upPercentAttribute3),
                   Raise(weighted.attribute4, skill.upPercentAttribute4));
}

// A rank with 0 percent gives the factor 1, which leaves the score as it is.
float ArtistRankFactor() {
  const auto rank = MasterDataAccessor::gradeGroupRank.Get(ServerData::userInfo->user->rank);
  return (rank->totalScoreUpPercent + 100) / 100;
}

// The three percentages are added before they become one factor, so they do not compound: 2, 3 and
// 5 give 1.1.
float AchievementFactor() {
  using enum ChallengeDataUtil::ChallengeAchievementCategory;
  float percent = 0;
  for (const auto category : {COLLECTION, LIVE, TRAINING}) {
    percent += ServerData::userChallengeAchievement->GetCurrentRank(category)->totalScoreUpPercent;
  }
  return (percent + 100) / 100;
}

}  // namespace

ScoreData ScoreData::operator+(const ScoreData& other) const {
  return {attribute1 + other.attribute1, attribute2 + other.attribute2,
          attribute3 + other.attribute3, attribute4 + other.attribute4, total + other.total};
}

// Subtracts the totals as well, which still equal the sum of the attributes if they did so on both
// sides.
ScoreData ScoreData::operator-(const ScoreData& other) const {
  return {attribute1 - other.attribute1, attribute2 - other.attribute2,
          attribute3 - other.attribute3, attribute4 - other.attribute4, total - other.total};
}

// Four attributes of 3 times 1.5 become 4 each, so the total is 16, not the 18 that scaling the
// old total would give.
ScoreData ScoreData::operator*(float factor) const {
  return WithTotal(Scaled(attribute1, factor), Scaled(attribute2, factor),
                   Scaled(attribute3, factor), Scaled(attribute4, factor));
}

std::string GetShownName(const UserDeckModel& deck) {
  return deck.name.empty() ? "名称未設定" : deck.name;
}

std::array<std::string, kSlotCount> GetCardIds(const UserDeckModel& deck) {
  return {deck.userCardId1, deck.userCardId2, deck.userCardId3, deck.userCardId4, deck.userCardId5};
}

// Overwrites all five slots, so an empty id clears its slot. The order must mirror GetCardIds.
void SetCardIds(UserDeckModel& deck, const std::array<std::string, kSlotCount>& ids) {
  deck.userCardId1 = ids[0];
  deck.userCardId2 = ids[1];
  deck.userCardId3 = ids[2];
  deck.userCardId4 = ids[3];
  deck.userCardId5 = ids[4];
}

Rows<UserCardModel> GetCardList(const UserDeckModel& deck) {
  Rows<UserCardModel> cards;
  // Nulls are kept in the list, so that the index still tells the slot.
  for (const std::string& id : GetCardIds(deck)) cards.push_back(ServerData::userCard->GetById(id));
  return cards;
}

Row<UserCardModel> GetUserCardModel(const UserDeckModel& deck, int position) {
  // Must come before the lookup, since position 0 would index the array at -1.
  if (position < 1 || position > kSlotCount) return nullptr;
  return ServerData::userCard->GetById(GetCardIds(deck)[position - 1]);
}

// Compares the id of the player's own card, not the cardId that leads to its master data.
int GetPosition(const UserDeckModel& deck, const UserCardModel& card) {
  const auto ids = GetCardIds(deck);
  const auto slot = std::ranges::find(ids, card.id);
  return slot == ids.end() ? 0 : static_cast<int>(slot - ids.begin()) + 1;
}

// Also null when the configured position lies outside 1 to 5.
Row<UserCardModel> GetCenterCard(const UserDeckModel& deck) {
  return GetUserCardModel(deck,
                          ConstantMasterAccessor::GetIntValue(ConstantId::kDeckCenterPosition));
}

// Only blank slots count here; an id that matches no card of the player still passes as filled.
AppliEnum::DeckValidate IsValidDeck(const UserDeckModel& deck) {
  return std::ranges::any_of(GetCardIds(deck), IsBlank) ? AppliEnum::DeckValidate::BLANK_EXIST
                                                        : AppliEnum::DeckValidate::OK;
}

DeckScoreData GetScoreData(const UserDeckModel& deck, int attribute1, int attribute2,
                           int attribute3, int attribute4) {
  const Row<UserCardModel> center = GetCenterCard(deck);
  // Without a centre card a default skill takes its place, so the loop needs no special case.
  const auto centerSkill =
      center ? CardUtil::GetCenterSkillData(center->cardId) : CardUtil::CenterSkillParamData{};

  DeckScoreData score;
  for (const Row<UserCardModel>& card : GetCardList(deck)) {
    if (!card) continue;
    const CardUtil::CardStatusData status = CardUtil::GetStatus(*card);
    // A status of 2000 under a song weight of 150 percent counts as 3000. The skill below raises
    // this weighted value, not the bare status.
    const ScoreData weighted =
        WithTotal(Weighted(status.attribute1, attribute1), Weighted(status.attribute2, attribute2),
                  Weighted(status.attribute3, attribute3), Weighted(status.attribute4, attribute4));
    score.status = score.status + weighted;
    if (CardUtil::IsCenterSkillEffectedCard(centerSkill, *card)) {
      score.skill = score.skill + RaiseBy(centerSkill, weighted);
    }
  }

  const ScoreData ofCards = score.status + score.skill;
  // The achievement factor works on the score that already holds the rank bonus. For 10000 in one
  // attribute and factors of 1.25 and 1.5, the score goes to 12500 and then 18750, with bonuses of
  // 2500 and 6250.
  const ScoreData withRank = ofCards * ArtistRankFactor();
  score.total = withRank * AchievementFactor();
  // Taking the bonuses as differences makes the parts add up to the total exactly, whatever the
  // truncation cut off.
  score.artistRankBonus = withRank - ofCards;
  score.achievementBonus = score.total - withRank;
  return score;
}

}  // namespace ostrel::DeckUtil
