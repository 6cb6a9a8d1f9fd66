/*
 * Draws a group's logo and its selection frame, and passes a tap to the record's callback unless
 * the group is already chosen.
 */
#include "card/document/document_unit_cell.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"

namespace ostrel {

OSTREL_REGISTER(DocumentUnitCell, _logoImage, _selectedFrame, OnClick);

void DocumentUnitCell::UpdateContent(const std::shared_ptr<CellItemData>& item) {
  const auto next = std::dynamic_pointer_cast<Data>(item);
  if (!next) return;
  // Compared with the old record, so _data is replaced last; the same group keeps its loaded logo.
  if (!_data || _data->master->id != next->master->id) {
    LoaderMember::LoadUnitLogo(next->master->id, _logoImage);
  }
  _selectedFrame->SetActive(next->isSelected);
  _data = next;
}

void DocumentUnitCell::OnClick() {
  if (!_data || _data->isSelected) return;
  if (_data->onClick) _data->onClick(*this);
}

}  // namespace ostrel
