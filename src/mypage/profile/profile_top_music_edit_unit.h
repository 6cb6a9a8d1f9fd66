// A song in the grid of the favourite songs' editor: its jacket and name, and which slot
// holds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;

struct ProfileTopMusicEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int musicId = 0;
  std::string musicName;
  int currentEditIndex = -1;
  int assignedIndex = -1;         // -1: in no slot.
  std::vector<int> memberIdList;  // Who sings any version; for the filter.
  std::function<void(int, std::string)> onClick;
};

class ProfileTopMusicEditUnit : public GridCell<ProfileTopMusicEditUnitData> {
  OSTREL_COMPONENT(ProfileTopMusicEditUnit, GridViewCell)

 public:
  using Data = ProfileTopMusicEditUnitData;
  void Initialize() override;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _jacketImage;
  Ref<BaseRichText> _nameText;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Ref<BaseRichText> _lockText;
  std::string removeString;
  std::string alreadySetFormat;
  int _shownId = 0;
};

}  // namespace ostrel
