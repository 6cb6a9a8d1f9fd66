/*
 * Lets the player pick a part of the main story. The controller makes one record per available
 * part and gives the records either to the pager or to cells cloned into a fixed row. A tapped
 * cell passes its part's id back through the record's onClick, and the controller reports it to
 * the context's onSelected and closes.
 */
#include "story/lists/part_select_view.h"

#include "data/rules/story_util.h"
#include "data/stores/story_stores.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "widgets/button/base_button.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Up to this many parts stand side by side.
constexpr std::size_t kFixedCells = 3;

}  // namespace

OSTREL_REGISTER(PartCell, _partImage, _button, _partsOn, _partsOff, _finishIcon, _newIcon,
                _viewingIcon, _currentIcon, _partNumberText, OnClick);
OSTREL_REGISTER(PartSelectViewController, _scrollAreaParent, _scrollView, _listParent,
                _partCellPrefab, OnClick, OnClickClose);

// A record of another type, or null, leaves the cell as it was. For the part already shown only
// the viewing mark is refreshed, which spares the image load and the lookups in the store.
void PartCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  const auto record = std::dynamic_pointer_cast<Data>(itemData);
  if (!record) return;
  const bool isSamePart = data && data->master->id == record->master->id;
  data = record;
  if (!isSamePart) UpdateView();
  _viewingIcon->SetActive(data->isViewing);
}

void PartCell::UpdateView() {
  const DTOStoryMainPart& part = *data->master;
  _partImage->Load(fmt::format("misc/textures/page/story/part/{0}_{1}", part.part, "png"),
                   _cancellation.Renew({DestroyToken()}));
  _button->SetEnable(ServerData::userStoryMain->IsReleasePart(part.id));
  _newIcon->SetActive(StoryUtil::IsExistUnreadStory(part.id));
  _viewingIcon->SetActive(data->isViewing);
  const auto latest = ServerData::userStoryMain->GetLatestModel();
  // The part of the player's latest row, while the viewing mark is for the part the view was
  // opened with. With no latest row no part gets it.
  _currentIcon->SetActive(latest && latest->partId == part.id);
  _partNumberText->SetText(fmt::format("<size=45>{0}</size>部", part.part));
  const bool isAllRead = StoryUtil::IsPartAllRead(part.id);
  _partsOn->SetActive(isAllRead);
  _finishIcon->SetActive(isAllRead);
  _partsOff->SetActive(!isAllRead);
}

void PartCell::OnClick() {
  if (!data) return;
  // The function is copied before the call, so it lives on even if the call replaces the record.
  if (const auto onClick = data->onClick) onClick(data->master->id);
}

Task<> PartSelectViewController::OnCreate() {
  // UpdatePartList reads the selected part from the context, so this comes first.
  _context = GetViewContext<Context>();
  UpdatePartList();
  return {};
}

void PartSelectViewController::UpdatePartList() {
  const auto parts = StoryMainPartMasterAccessor::GetAvalableList();
  // Three parts still make a row, four a pager.
  const bool isPager = parts.size() > kFixedCells;
  CellItems records;
  for (const auto& part : parts) {
    auto record = std::make_shared<PartCellData>();
    record->index = static_cast<int>(records.size());
    record->id = record->index;
    record->master = part;
    // A part that stands alone is not marked, as there is no other to tell it from.
    record->isViewing = part->id == _context->selectedPartId && (isPager || parts.size() > 1);
    record->onClick = Bind(this, &PartSelectViewController::OnClick);
    records.push_back(std::move(record));
  }
  _partCellPrefab->SetActive(false);
  if (isPager) {
    _listParent->SetActive(false);
    _scrollView->Initialize(std::move(records), 0);
    return;
  }
  _scrollAreaParent->SetActive(false);
  for (const auto& record : records) {
    const Ref<PartCell> cell = Clone(_partCellPrefab, _listParent);
    // The prefab was hidden above, so its clones are shown one by one.
    cell->SetActive(true);
    cell->UpdateContent(record);
  }
}

void PartSelectViewController::OnClick(int partId) {
  // Told before the view closes. Both ways out close with the same status, so only this call tells
  // the opener of a choice.
  if (const auto onSelected = _context->onSelected) onSelected(partId);
  Close(Status::SUCCESS_CLOSE);
}

void PartSelectViewController::OnClickClose() {
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
