// The stores of cards, members, voices and decks. The first two also note what the last answer
// raised, for the screen that celebrates it.
#pragma once

#include <map>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/burst_window.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserCard : public PublishingLocalData<UserCardModel, &UserCardModel::cardId> {
 public:
  struct SkillUpData {
    int cardId = 0;
    int beforeSkillLevel = 0;  // 0 for a new card.
    int afterSkillLevel = 0;

    bool operator==(const SkillUpData&) const = default;
  };

  // An answer records the rises of its cards. More than a second after the previous update it
  // replaces those recorded, and one without rises empties them; within that second it adds to
  // them, so that a list that shows the rewards of several answers finds every new card. A whole
  // collection replaced (at login) empties them.
  void Update(const Rows<UserCardModel>& list, bool clear) override;
  std::vector<SkillUpData> GetSkillUpDataList() const { return _skillUpDataList; }

 private:
  void RecordSkillUps(const Rows<UserCardModel>& list, bool isNewBurst);

  std::vector<SkillUpData> _skillUpDataList;
  BurstWindow _prevUpdateTime;
};

class UserMember : public PublishingLocalData<UserMemberModel, &UserMemberModel::memberId> {
 public:
  struct RankUpData {
    int memberId = 0;
    int beforeRankId = 0;
    int afterRankId = 0;

    bool operator==(const RankUpData&) const = default;
  };

  // Records no rises during the first second of the store's life.
  void Update(const Rows<UserMemberModel>& list, bool clear) override;
  bool IsAnyMemberRankUp() const { return !_rankUpDataList.empty(); }
  std::vector<RankUpData> GetRankUpDataList() const { return _rankUpDataList; }
  void ClearRankUpDataList() { _rankUpDataList.clear(); }

 private:
  void RecordRankUps(const Rows<UserMemberModel>& list);

  std::vector<RankUpData> _rankUpDataList;
  BurstWindow _sinceCreation;
};

class UserMemberVoice
    : public PublishingLocalData<UserMemberVoiceModel, &UserMemberVoiceModel::memberId> {};

class UserDeck : public BaseLocalData<UserDeckModel> {
 public:
  void Update(const Rows<UserDeckModel>& list, bool clear) override;
  // Never null: a deck that was never saved is an empty one, which is not stored.
  Row<UserDeckModel> GetByDeckNo(int deckNo) const;

  std::map<int, Row<UserDeckModel>> deckNoMap;
};

}  // namespace ostrel
