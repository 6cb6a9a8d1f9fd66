// A group's logo in the strip of the documents' group tab, framed while chosen.
#pragma once

#include <functional>
#include <memory>

#include "data/master/member_tables.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class DocumentUnitCell;
class Image;

// A record is shared between the controller's list and the cell that shows it, so a change of
// isSelected reaches both.
struct DocumentUnitCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  DtoPtr<DTOMemberGroup> master;
  bool isSelected = false;
  // Gets the cell itself, from which the controller reaches the record through data().
  std::function<void(DocumentUnitCell&)> onClick;
};

class DocumentUnitCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(DocumentUnitCell, ScrollRectViewCell)

 public:
  using Data = DocumentUnitCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& item) override;
  void OnClick();
  const std::shared_ptr<Data>& data() const { return _data; }

 private:
  Ref<Image> _logoImage;
  Ref<Node> _selectedFrame;
  // Null until the first UpdateContent with a record of this type.
  std::shared_ptr<Data> _data;
};

}  // namespace ostrel
