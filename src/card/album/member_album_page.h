// What the album pages of one member share: her figure and name plate, the filter that cycles
// through all, released and favourite entries, the text of an empty list, and a back that first
// tells the server which of the page's new entries have been seen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseRichText;
class Image;
class MemberUnit;

class MemberBasePrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(MemberBasePrefabSceneController, BasePrefabSceneController)

 public:
  enum class FilterType { ALL = 0, RELEASE = 1, FAVORITE = 2 };

  static constexpr char NoneDataText[] = "データがありません";
  static constexpr char NoneReleaseFrormat[] = "開放済みの{0}はありません";
  static constexpr char NoneFavoriteFrormat[] = "お気に入り登録している{0}はありません";
  static constexpr char FilterAllText[] = "すべて";
  static constexpr char FilterReleaseText[] = "開放済み";
  static constexpr char FilterFavoriteText[] = "お気に入り";

  FilterType filterType() const { return _filterType; }
  // Whether the filter keeps an entry: all of them, the released ones or the favourites.
  bool IsKept(bool isRelease, bool isFavorite) const;
  static FilterType NextFilterType(FilterType type);
  static std::string NoneListMessage(FilterType type, std::string_view noun);

 protected:
  Task<> OnCreate() override { return {}; }
  Task<> ChangeMemberUnit(int memberId);
  void RotateFilterType() { _filterType = NextFilterType(_filterType); }
  void UpdateFilterType();
  // Shows the empty-list text when the list shown is empty.
  void UpdateNoneDescription(const Ref<BaseRichText>& text, bool isListData,
                             std::string_view noun) const;
  // Removes the entries from the type's marks, when there are any, and then goes back.
  Task<> BackClearingConfirms(std::string type, std::vector<std::string> entries);

  Ref<MemberUnit> _memberUnit;
  Ref<Image> _memberNameImage;
  OptionalRef<BaseRichText> _filterText;
  FilterType _filterType = FilterType::ALL;
};

}  // namespace ostrel
