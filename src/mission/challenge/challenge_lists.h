// What the mission lists of the missions page share: which missions are listed in what order, and
// how a row shows its progress and its buttons.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "data/common/appli_date_time_util.h"
#include "data/master/master_accessor.h"
#include "data/master/master_data_archive.h"
#include "data/rules/challenge_data_util.h"
#include "engine/core/task.h"

namespace ostrel {

class CommonGauge;
class Node;
struct RewardListParam;

namespace ChallengeList {

// 1 receivable, 2 in progress, 3 completed.
int StateOrder(const ChallengeDataUtil::ChallengeData& mission);
void SortByState(std::vector<ChallengeDataUtil::ChallengeData>& missions);

}  // namespace ChallengeList

// The record of a mission, or none for one whose step or content the tables lack.
template <class Dto>
std::optional<ChallengeDataUtil::ChallengeData> RecordOf(const Dto& row) {
  try {
    return ChallengeDataUtil::ChallengeData(row);
  } catch (const MasterDataError&) {
    return std::nullopt;
  }
}

// The records of the missions whose period holds now, receivable first, then in progress, then
// completed, each group in table order.
template <class Dto>
std::vector<ChallengeDataUtil::ChallengeData> OpenMissions(const DtoList<Dto>& rows) {
  std::vector<ChallengeDataUtil::ChallengeData> missions;
  for (const auto& row : rows) {
    if (!AppliDateTimeUtil::IsBetween(row->startAt, row->endAt)) continue;
    if (auto record = RecordOf(*row)) missions.push_back(std::move(*record));
  }
  ChallengeList::SortByState(missions);
  return missions;
}

// A target of 0 is drawn against 1; progress beyond the target shows the target.
void ShowMissionProgress(CommonGauge& gauge, const ChallengeDataUtil::ChallengeData& mission);
// Received: the mark alone. Reached: the receive button. Otherwise the try button, unless the
// mission leads nowhere.
void ShowMissionButtons(const ChallengeDataUtil::ChallengeData& mission, Node& receiveButton,
                        Node& tryButton, Node& receivedMark);

// Ends when the list has closed, however it was closed; at once when it could not open.
Task<> RunRewardListPopup(RewardListParam param);

}  // namespace ostrel
