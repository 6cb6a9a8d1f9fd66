// The documents' group tab: the released groups in a strip, and the chosen one's name, reading,
// description and members.
#pragma once

#include <memory>
#include <vector>

#include "card/document/document_unit_cell.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class GridView;
class ScrollRectView;

class DocumentUnitController : public Component {
  OSTREL_COMPONENT(DocumentUnitController, Component)

 public:
  Task<> Initialize(int initUnitId);
  void UpdateView();
  int GetSelectedGroupId() const;
  void OnClick(DocumentUnitCell& cell);

 private:
  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textHiragana;
  Ref<BaseRichText> _textDescription;
  Ref<GridView> _gridView;
  std::vector<std::shared_ptr<DocumentUnitCellData>> _dataList;
};

}  // namespace ostrel
