// What one answer brings and a later screen shows. Nothing here is saved.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/master/quest_records.h"

namespace ostrel {

struct QuestRankingInfoResponse;

// Gives each pending item to exactly one taker.
template <class T>
class BaseTempData {
 public:
  // Not when it is pending already. Two rows are the same only when they are one object.
  void Add(const T& value) {
    if (std::ranges::find(_list, value) == _list.end()) _list.push_back(value);
  }

  std::vector<T> Get() { return std::exchange(_list, {}); }
  bool IsExistData() const { return !_list.empty(); }

 private:
  std::vector<T> _list;
};

struct TempData {
  static BaseTempData<Row<RewardModel>> memberRankUpReward;
  static BaseTempData<Row<RewardModel>> artistRankUpReward;
  // The songs that reading the story has released.
  static BaseTempData<int> musicReleased;

  // The music list sets these two when it opens.
  static std::shared_ptr<const QuestRankingInfoResponse> questRankingInfoResponse;
  static std::vector<EventLiveData> eventLiveDataList;

  // Keeps the rewards of rank-ups.
  static void UpdateReward(const Rows<RewardModel>& rewards);
  // Drops what is pending; what the music list has set stays.
  static void Reset();
  // For another account: the music list's rankings go too.
  static void ResetForNewAccount();
};

}  // namespace ostrel
