// A member group in the grid of the favourite groups' editor: its logo and name, and which slot
// holds it.
#pragma once

#include <functional>
#include <string>

#include "mypage/profile/profile_top_favorite_edit.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;

struct ProfileTopGroupEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int groupId = 0;
  std::string groupName;
  int currentEditIndex = -1;
  int assignedIndex = -1;  // -1: in no slot.
  std::function<void(int, std::string)> onClick;
};

class ProfileTopGroupEditUnit
    : public TypedCell<ProfileTopFavoriteEditUnit, ProfileTopGroupEditUnitData> {
  OSTREL_COMPONENT(ProfileTopGroupEditUnit, ProfileTopFavoriteEditUnit)

 public:
  using Data = ProfileTopGroupEditUnitData;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _logoImage;
  int _shownId = 0;
};

}  // namespace ostrel
