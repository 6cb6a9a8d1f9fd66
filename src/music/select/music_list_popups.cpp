/*
 * Carries the sort and filter choices between LocalSaveQuest and the filter popup. Opening a popup
 * turns the saved values into a FilterInfo for its first state, and deciding in it writes the
 * FilterInfo back. onChanged runs after the save, so it can rebuild the list from the new values.
 */
#include "music/select/music_list_popups.h"

#include "data/rules/quest_util.h"
#include "data/saves/local_save_quest.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {
namespace {

using enum FilterCategory;

// The popup works with plain ints and the save with enums, which do not convert without a cast.
template <class To, class From>
std::vector<To> Cast(const std::vector<From>& values) {
  std::vector<To> result;
  for (const From value : values) result.push_back(static_cast<To>(value));
  return result;
}

// A category that is left out has all its boxes checked.
FilterInfo SavedFilters() {
  const LocalSaveQuest& save = LocalSaveQuest::Instance();
  FilterInfo info;
  info.selectedItemMap = {{FAVORITE, save.filterFavorite},
                          {ATTRIBUTE_RADIO, {save.filterAttribute}},
                          {PLAY_STATUS, Cast<int>(save.filterPlayStatus)},
                          {RELEASE_STATUS, save.releaseStatus}};
  // Left out of the map while the filter is off, rather than passed as an empty list.
  if (QuestUtil::IsMusicFilterCategory()) {
    info.selectedItemMap[MUSIC_CATEGORY] = Cast<int>(save.filterCategory);
  }
  if (QuestUtil::IsMusicFilterMember()) info.selectedItemMap[MAIN_MEMBER] = save.filterMember;
  return info;
}

void SaveFilters(const FilterInfo& info) {
  LocalSaveQuest& save = LocalSaveQuest::Instance();
  save.filterFavorite = info.GetSelectedIdList(FAVORITE);
  // A radio choice is a single id. The popup must return one, as at() throws on an empty list.
  save.filterAttribute = info.GetSelectedIdList(ATTRIBUTE_RADIO).at(0);
  save.filterCategory = Cast<AppliEnum::MusicCategory>(info.GetSelectedIdList(MUSIC_CATEGORY));
  save.filterPlayStatus = Cast<AppliEnum::PlayStatus>(info.GetSelectedIdList(PLAY_STATUS));
  save.releaseStatus = info.GetSelectedIdList(RELEASE_STATUS);
  save.filterMember = info.GetSelectedIdList(MAIN_MEMBER);
  // Saved once, after the six fields are set.
  save.Save();
}

void SaveSort(const FilterInfo& info) {
  LocalSaveQuest& save = LocalSaveQuest::Instance();
  // Needs one selected id too. The direction in orderBy is not touched here.
  save.sort = static_cast<AppliEnum::MusicSort>(info.GetSelectedIdList(MUSIC_SORT).at(0));
  save.Save();
}

}  // namespace

Task<> ShowMusicSortPopup(std::function<void()> onChanged) {
  FilterInfo saved;
  saved.selectedItemMap[MUSIC_SORT] = {static_cast<int>(LocalSaveQuest::Instance().sort)};
  const auto onDecide = [onChanged](const FilterInfo& info) {
    SaveSort(info);
    onChanged();
  };
  co_await AppliUiPopupManager::ShowFilterPopup({MUSIC_SORT}, onDecide, saved, "並び替え");
}

Task<> ShowMusicFilterPopup(std::function<void()> onChanged) {
  const auto onDecide = [onChanged](const FilterInfo& info) {
    SaveFilters(info);
    onChanged();
  };
  co_await AppliUiPopupManager::ShowFilterPopup(
      {FAVORITE, ATTRIBUTE_RADIO, MUSIC_CATEGORY, PLAY_STATUS, RELEASE_STATUS, MAIN_MEMBER},
      onDecide, SavedFilters());
}

}  // namespace ostrel
