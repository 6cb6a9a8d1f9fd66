/*
 * Lists the released groups in a strip and shows the details of the selected one. Initialize
 * builds the records and marks the first selection; OnClick moves the mark. Both then call
 * UpdateView, which reads the selection back from the records, so isSelected is the one place
 * where it is kept.
 */
#include "card/document/document_unit_controller.h"

#include "card/document/document_member_group_cell.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// Never listed on the unit tab.
constexpr int kHiddenGroupId = 999;

}  // namespace

OSTREL_REGISTER(DocumentUnitController, _scrollRectView, _textName, _textHiragana, _textDescription,
                _gridView);

Task<> DocumentUnitController::Initialize(int initUnitId) {
  _dataList.clear();
  CellItems items;
  for (const auto& group : Master::memberGroup.All()) {
    if (group->id == kHiddenGroupId || !AppliDateTimeUtil::IsOver(group->releaseAt)) continue;
    // The index counts the listed groups, not the master rows, so skipped groups leave no gap.
    auto record = std::make_shared<DocumentUnitCellData>(static_cast<int>(_dataList.size()));
    record->master = group;
    // With id 0 the first listed group is selected; with id 5 it is group 5. An id that is not
    // listed selects none.
    record->isSelected = (record->index == 0 && initUnitId == 0) || group->id == initUnitId;
    record->onClick = Bind(this, &Self::OnClick);
    _dataList.push_back(record);
    items.push_back(record);
  }
  _scrollRectView->UpdateContents(std::move(items));
  UpdateView();
  return {};
}

int DocumentUnitController::GetSelectedGroupId() const {
  for (const auto& record : _dataList) {
    if (record->isSelected) return record->master->id;
  }
  return 0;
}

// With no group selected the panel stays empty.
void DocumentUnitController::UpdateView() {
  const auto group = Master::memberGroup.Find(GetSelectedGroupId());
  _textName->SetText(group ? group->name : "");
  _textHiragana->SetText(group ? group->hiragana : "");
  _textDescription->SetText(group ? group->description : "");
  FillMemberGrid(*_gridView, group ? group->memberIds : "");
}

void DocumentUnitController::OnClick(DocumentUnitCell& cell) {
  // Clearing all marks before setting one keeps a single group selected.
  for (const auto& record : _dataList) record->isSelected = false;
  cell.data()->isSelected = true;
  // The records are changed in place, so the strip is told to draw them again.
  _scrollRectView->RefreshView();
  UpdateView();
}

}  // namespace ostrel
