// What the editors of the favourite groups and the favourite songs share: the entry of the grid,
// with its name and the marks of the slot that holds it, and the slot above the grid. Each editor
// adds its own id and picture.
#pragma once

#include <string>

#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseRichText;

// An entry of a favourites grid. A cell derives from it as TypedCell<ProfileTopFavoriteEditUnit,
// its record>, and shows its name and marks through ShowEntry.
class ProfileTopFavoriteEditUnit : public GridViewCell {
  OSTREL_COMPONENT(ProfileTopFavoriteEditUnit, GridViewCell)

 public:
  void Initialize() override;

 protected:
  // The name, and the marks of slot `assignedIndex` while slot `currentEditIndex` is edited.
  void ShowEntry(const std::string& name, int assignedIndex, int currentEditIndex);

 private:
  Ref<BaseRichText> _nameText;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Ref<BaseRichText> _lockText;
  std::string removeString;
  std::string alreadySetFormat;
};

// A slot above a favourites grid: the name of what it holds, its mark of an empty slot, and whether
// it is the one being edited.
struct ProfileTopFavoriteSlot {
  Ref<BaseRichText> nameText;
  Ref<Node> selectedObj;
  Ref<Node> notSetObj;
  bool isSelected = false;

  void SetSelected(bool selected);
};

}  // namespace ostrel
