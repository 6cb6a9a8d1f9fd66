/*
 * Builds a drop-down of relations for one member and shows the chosen one's text and members. The
 * list, the lock states and the options are rebuilt together; after that the drop-down's index
 * alone picks the row. A locked relation is marked in its option text, and choosing it blanks the
 * view.
 */
#include "card/document/document_member_group.h"

#include <algorithm>
#include <vector>

#include "card/document/document_member_group_cell.h"
#include "data/common/appli_date_time_util.h"
#include "engine/scene/register.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

}  // namespace

// Searches again from the start after each cut until no marker is left: "Friends|LOCK" becomes
// "Friends".
std::string WithoutLockMarker(std::string text) {
  const std::string_view marker = DocumentMemberGroup::LOCK_MARKER;
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
    text.erase(at, marker.size());
  }
  return text;
}

bool HasLockMarker(std::string_view text) {
  return text.find(DocumentMemberGroup::LOCK_MARKER) != std::string_view::npos;
}

OSTREL_REGISTER(DocumentMemberGroup, _dropdown, _textDescription, _gridView, OnChange);

// Relations are offered to the members whose id the list's text holds; all ids are of one width.
void DocumentMemberGroup::UpdateView(int memberId,
                                     const Rows<UserMemberRelationshipModel>& models) {
  _releasedData.clear();
  _listData.clear();
  std::vector<std::string> options;
  const std::string idText = std::to_string(memberId);
  if (Master::memberRelationship.IsExists()) {
    for (const auto& row : Master::memberRelationship.All()) {
      // A relation whose release time hasn't come is left out altogether, not shown as locked.
      if (!AppliDateTimeUtil::IsOver(row->releaseAt)) continue;
      if (row->memberIds.find(idText) == std::string::npos) continue;
      // Open when it has no conditions, or when the player's records hold its id.
      const bool isReleased =
          row->releaseConditions.empty() || std::ranges::any_of(models, [&](const auto& model) {
            return model->relationshipId == row->id;
          });
      // Row and option are added in the same pass, so the drop-down's index is also the index into
      // _listData. Skipping one of the two would shift the rows after it.
      _listData.push_back(row);
      options.push_back(isReleased ? row->name : row->name + LOCK_MARKER);
      _releasedData[row->id] = isReleased;
    }
  }
  _dropdown->SetOptions(std::move(options));
  // The option standing first may be a locked one, so the caption is cleaned here as well as on a
  // change.
  StripCaptionMarker();
  UpdateView();
}

void DocumentMemberGroup::StripCaptionMarker() {
  const Ref<Text> caption = _dropdown->Caption();
  if (caption && HasLockMarker(caption->GetText())) {
    caption->SetText(WithoutLockMarker(std::string(caption->GetText())));
  }
}

void DocumentMemberGroup::UpdateView() {
  const int index = _dropdown->Value();
  // An empty list, an index outside it and a locked relation all end in the blank view; the range
  // is tested before the row is read.
  if (_listData.empty() || index < 0 || index >= std::ssize(_listData) ||
      !_releasedData[_listData[index]->id]) {
    UpdateViewBlank();
    return;
  }
  const auto& row = _listData[index];
  _textDescription->SetText(row->description);
  FillMemberGrid(*_gridView, row->memberIds);
}

void DocumentMemberGroup::UpdateViewBlank() {
  _textDescription->SetText("");
  _gridView->SetItems(std::vector<DocumentMemberGroupCellData>{});
}

// Choosing a locked relation must not show the marker in the caption.
void DocumentMemberGroup::OnChange() {
  StripCaptionMarker();
  UpdateView();
}

}  // namespace ostrel
