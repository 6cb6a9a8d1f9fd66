/*
 * Picks and orders the notices that the news shows. `SortInformationDatas` drops those that are
 * out of date or meant for another platform and sorts the rest; `FilterdDataByTab` then narrows
 * that list to one tab. Both take the list by value, so the caller's own list stays whole, and
 * filtering keeps the sorted order.
 */
#include "mypage/information_define.h"

#include <algorithm>
#include <tuple>

#include "data/common/appli_date_time_util.h"

namespace ostrel::InformationDefine {
namespace {

bool IsListedUnder(TabType tab, const InformationModel& notice) {
  const auto category = static_cast<CategoryType>(notice.category);
  switch (tab) {
    case TabType::All:
      return true;
    case TabType::Update:
      // The range leans on the order of `CategoryType`: Gacha to Important are 0 to 5, so a
      // category inserted between them joins this tab.
      return category >= CategoryType::Gacha && category <= CategoryType::Important &&
             !IsLimitedRelease(notice);
    case TabType::Maintenance:
      return category == CategoryType::Maintenance;
    case TabType::Trouble:
      return category == CategoryType::Trouble;
  }
  return false;
}

}  // namespace

bool IsLimitedRelease(const InformationModel& notice) {
  return static_cast<TargetUserType>(notice.targetUser) == TargetUserType::UserId;
}

Rows<InformationModel> SortInformationDatas(Rows<InformationModel> notices) {
  std::erase_if(notices, [](const auto& notice) {
    const auto os = static_cast<TargetOsType>(notice->targetOs);
    return (os != TargetOsType::All && os != TargetOsType::Android) ||
           !AppliDateTimeUtil::IsBetween(notice->startAt, notice->endAt);
  });
  // Compares downwards field by field, so notices for certain players (1) come before those for
  // all (0). Ids compare as text, which puts "9" before "10".
  std::ranges::stable_sort(notices, std::greater(), [](const auto& notice) {
    return std::tuple(notice->targetUser, notice->priority,
                      AppliDateTimeUtil::StringToDateTime(notice->startAt),
                      std::string_view(notice->id));
  });
  return notices;
}

Rows<InformationModel> FilterdDataByTab(Rows<InformationModel> notices, TabType tab) {
  std::erase_if(notices, [tab](const auto& notice) { return !IsListedUnder(tab, *notice); });
  return notices;
}

}  // namespace ostrel::InformationDefine
