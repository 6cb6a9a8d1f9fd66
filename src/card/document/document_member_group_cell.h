// A member in a grid of the documents: her talk icon and name.
#pragma once

#include <string_view>

#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseRichText;
class Image;

struct DocumentMemberGroupCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int memberId = 0;
};

class DocumentMemberGroupCell : public GridCell<DocumentMemberGroupCellData> {
  OSTREL_COMPONENT(DocumentMemberGroupCell, GridViewCell)

 private:
  void Show(const DocumentMemberGroupCellData& data) override;
  Task<> LoadPictures(DocumentMemberGroupCellData data) override;

  Ref<Image> _image;
  Ref<BaseRichText> _textName;
};

// Fills a member grid with the ids of a "|" list.
void FillMemberGrid(GridView& grid, std::string_view memberIds);

}  // namespace ostrel
