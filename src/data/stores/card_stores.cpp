#include "data/stores/card_stores.h"

#include <algorithm>

namespace ostrel {

void UserCard::Update(const Rows<UserCardModel>& list, bool clear) {
  // A whole collection loaded afresh (at login) holds no rises: its cards are not new.
  if (clear) {
    _skillUpDataList.clear();
  } else if (!list.empty()) {
    RecordSkillUps(list, _prevUpdateTime.HasPassed());
  }
  _prevUpdateTime.Restart();
  PublishingLocalData::Update(list, clear);
}

void UserCard::RecordSkillUps(const Rows<UserCardModel>& list, bool isNewBurst) {
  std::vector<SkillUpData> rises;
  for (const auto& card : list) {
    const auto stored = GetById(card->id);
    const int before = stored ? stored->skillLevel : 0;
    if (before < card->skillLevel) rises.push_back({card->cardId, before, card->skillLevel});
  }
  if (isNewBurst) {
    _skillUpDataList = std::move(rises);
    return;
  }
  // Within a burst, one list of rewards may show the cards of several answers: a card that an
  // earlier answer brought keeps its rise, and a card that rose again shows its latest rise.
  for (const SkillUpData& rise : rises) {
    const auto same = std::ranges::find(_skillUpDataList, rise.cardId, &SkillUpData::cardId);
    if (same != _skillUpDataList.end()) {
      *same = rise;
    } else {
      _skillUpDataList.push_back(rise);
    }
  }
}

void UserMember::Update(const Rows<UserMemberModel>& list, bool clear) {
  if (!list.empty() && _sinceCreation.HasPassed()) RecordRankUps(list);
  PublishingLocalData::Update(list, clear);
}

void UserMember::RecordRankUps(const Rows<UserMemberModel>& list) {
  _rankUpDataList.clear();
  for (const auto& member : list) {
    const auto stored = GetById(member->id);
    if (stored && stored->gradeMemberRankId < member->gradeMemberRankId) {
      _rankUpDataList.push_back(
          {member->memberId, stored->gradeMemberRankId, member->gradeMemberRankId});
    }
  }
}

void UserDeck::Update(const Rows<UserDeckModel>& list, bool clear) {
  BaseLocalData::Update(list, clear);
  if (clear) deckNoMap.clear();
  for (const auto& deck : list) deckNoMap[deck->deckNo] = deck;
  ServerObverver::UserDeck::UpdateSubject.Emit(list);
}

Row<UserDeckModel> UserDeck::GetByDeckNo(int deckNo) const {
  const auto found = deckNoMap.find(deckNo);
  return found != deckNoMap.end() ? found->second : MakeRow(UserDeckModel{.deckNo = deckNo});
}

}  // namespace ostrel
