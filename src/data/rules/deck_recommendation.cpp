// The part of DeckUtil that picks five cards for the player.
#include <algorithm>

#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/rules/card_util.h"
#include "data/rules/deck_util.h"
#include "data/stores/card_stores.h"

namespace ostrel::DeckUtil {
namespace {

bool Contains(std::span<const int> ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// The live skill types, and the three kinds of them that the recommendation lets the player choose.
constexpr int kScoreUp = 1;
constexpr int kAllPerfectNotes = 2;
constexpr int kTimePerfect = 4;
constexpr int kScoreUpNotes = 5;
constexpr std::size_t kSkillKindCount = 3;

// A skill that raises the score for a count of notes is a score up all the same, and one that
// turns misses into perfects for a while turns them as the count of misses does.
int SkillKindOf(int type) {
  switch (type) {
    case kScoreUpNotes:
      return kScoreUp;
    case kTimePerfect:
      return kAllPerfectNotes;
    default:
      return type;
  }
}

int PercentOf(int status, int percent) {
  return static_cast<int>(static_cast<float>(status * percent) / 100);
}

int StatusFor(const DTOMusic* music, const UserCardModel& card) {
  const CardUtil::CardStatusData status = CardUtil::GetStatus(card);
  if (!music) return status.total;
  return PercentOf(status.attribute1, music->attribute1) +
         PercentOf(status.attribute2, music->attribute2) +
         PercentOf(status.attribute3, music->attribute3) +
         PercentOf(status.attribute4, music->attribute4);
}

// Higher is better.
int MeritOf(const DTOMusic* music, const UserCardModel& card, FILTER_IMPORTANT important) {
  switch (important) {
    case FILTER_IMPORTANT::TOTAL_PARAM:
      return StatusFor(music, card);
    case FILTER_IMPORTANT::CARD_LEVEL_UP:
      return -card.level;
    case FILTER_IMPORTANT::FAN_GET:
      return CardUtil::GetMaxFanNum(card) - card.fan;
    default:
      return 0;
  }
}

}  // namespace

UserDeckModel RecommendDeck(const DTOMusic* music, FILTER_IMPORTANT important,
                            std::span<const int> attributeIds, std::span<const int> liveSkillTypes,
                            std::span<const int> memberIds) {
  const Rows<UserCardModel> cards = RecommendDeckCardSort(
      music, RecommendDeckCardFilter(attributeIds, liveSkillTypes, memberIds), important);
  std::array<std::string, kSlotCount> ids;
  for (std::size_t slot = 0; slot < std::min(ids.size(), cards.size()); ++slot) {
    ids[slot] = cards[slot]->id;
  }
  UserDeckModel deck;
  SetCardIds(deck, ids);
  return deck;
}

Rows<UserCardModel> RecommendDeckCardFilter(std::span<const int> attributeIds,
                                            std::span<const int> liveSkillTypes,
                                            std::span<const int> memberIds) {
  const bool byAttribute =
      !attributeIds.empty() &&
      std::ssize(attributeIds) < MasterDataAccessor::attribute.All().back()->id;
  // Like the others, the filter is off when it lets every kind through.
  const bool bySkill = !liveSkillTypes.empty() && liveSkillTypes.size() < kSkillKindCount;
  const bool byMember =
      !memberIds.empty() && memberIds.size() < MemberMasterAccessor::GetAvailableList().size();

  Rows<UserCardModel> passed;
  for (const Row<UserCardModel>& userCard : ServerData::userCard->All()) {
    const auto card = MasterDataAccessor::card.Get(userCard->cardId);
    if (byAttribute && !Contains(attributeIds, card->attribute)) continue;
    if (byMember && !Contains(memberIds, card->memberId)) continue;
    if (bySkill) {
      const auto skill = MasterDataAccessor::cardSkillIngameLiveMaster.Find(card->skillLiveId);
      if (!skill || !Contains(liveSkillTypes, SkillKindOf(skill->type))) continue;
    }
    passed.push_back(userCard);
  }
  return passed;
}

Rows<UserCardModel> RecommendDeckCardSort(const DTOMusic* music, Rows<UserCardModel> cards,
                                          FILTER_IMPORTANT important) {
  std::ranges::stable_sort(cards, std::greater(), [&](const Row<UserCardModel>& card) {
    return MeritOf(music, *card, important);
  });
  return cards;
}

}  // namespace ostrel::DeckUtil
