// A member group in the grid of the favourite groups' editor: its logo and name, and which slot
// holds it.
#pragma once

#include <functional>
#include <string>

#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;

struct ProfileTopGroupEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int groupId = 0;
  std::string groupName;
  int currentEditIndex = -1;
  int assignedIndex = -1;  // -1: in no slot.
  std::function<void(int, std::string)> onClick;
};

class ProfileTopGroupEditUnit : public GridCell<ProfileTopGroupEditUnitData> {
  OSTREL_COMPONENT(ProfileTopGroupEditUnit, GridViewCell)

 public:
  using Data = ProfileTopGroupEditUnitData;
  void Initialize() override;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _logoImage;
  Ref<BaseRichText> _nameText;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Ref<BaseRichText> _lockText;
  std::string removeString;
  std::string alreadySetFormat;
  int _shownId = 0;
};

}  // namespace ostrel
