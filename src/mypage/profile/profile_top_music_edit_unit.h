// A song in the grid of the favourite songs' editor: its jacket and name, and which slot
// holds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mypage/profile/profile_top_favorite_edit.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;

struct ProfileTopMusicEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int musicId = 0;
  std::string musicName;
  int currentEditIndex = -1;
  int assignedIndex = -1;         // -1: in no slot.
  std::vector<int> memberIdList;  // Who sings any version; for the filter.
  std::function<void(int, std::string)> onClick;
};

class ProfileTopMusicEditUnit
    : public TypedCell<ProfileTopFavoriteEditUnit, ProfileTopMusicEditUnitData> {
  OSTREL_COMPONENT(ProfileTopMusicEditUnit, ProfileTopFavoriteEditUnit)

 public:
  using Data = ProfileTopMusicEditUnitData;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _jacketImage;
  int _shownId = 0;
};

}  // namespace ostrel
