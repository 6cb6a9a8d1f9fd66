// The categories by which lists are narrowed and ordered, and what the player has chosen in them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

enum class FilterCategory {
  MAIN_MEMBER,
  MAIN_MEMBER_OTHER,
  OWN,
  IMPORTANT,
  ATTRIBUTE,
  ATTRIBUTE_RADIO,
  LIVE_SKILL,
  MUSIC_SORT,
  DISCOGRAPHY_SORT,
  FAVORITE,
  MUSIC_CATEGORY,
  PLAY_STATUS,
  CARD_SORT_MYPAGE,
  RARITY,
  RELEASE_STATUS,
  ROOM_ITEM_TYPE,
  STORY_MEMBER,
};
enum class FilterType { CHECKBOX, RADIO_BUTTON };
enum class FilterItemViewType { DEFAULT, ATTRIBUTE_ICON };

// The item ids of OWN and DISCOGRAPHY_SORT. Those of IMPORTANT are FILTER_IMPORTANT, without EVENT.
enum class FILTER_OWN { ALL = 1, OWNED };
enum class DiscographySortType { RELEASE = 1, MEMBER };

// One block of the filter popup.
struct FilterCategoryInfo {
  FilterCategory category{};
  std::string name;
  FilterType type = FilterType::CHECKBOX;
  bool showSelectAll = false;
  // In step with each other.
  std::vector<std::string> itemNameList;
  std::vector<int> itemIdList;
  int columnCount = 4;
  FilterItemViewType itemViewType = FilterItemViewType::DEFAULT;
};

namespace FilterCategoryInfoGenerator {
// Reads the master data anew each time.
FilterCategoryInfo Generate(FilterCategory category);
}  // namespace FilterCategoryInfoGenerator

struct FilterInfo {
  // For a category without an entry: all its check boxes, or its first radio button.
  std::vector<int> GetSelectedIdList(FilterCategory category) const;
  bool IsFiltered() const { return isFiltered; }

  std::map<FilterCategory, std::vector<int>> selectedItemMap;
  // Whether any check box is off.
  bool isFiltered = false;
};

// Nothing chosen narrows nothing.
inline bool IsFiltered(const std::optional<FilterInfo>& info) {
  return info && info->IsFiltered();
}

}  // namespace ostrel
