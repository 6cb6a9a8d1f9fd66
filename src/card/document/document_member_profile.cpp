/*
 * Fills a member's profile from the master rows that are in their period, marking as locked those
 * the user has not opened. UpdateView first clears what the last call left, then sends each row by
 * its type to a fixed unit, to the description text or to a unit cloned for it. It can be called
 * again for another member at any time.
 */
#include "card/document/document_member_profile.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "card/document/document_member_profile_unit.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// These type ids have a place of their own in the layout; a row of another type gets a cloned
// unit.
constexpr int kHeight = 1;
constexpr int kWeight = 2;
constexpr int kBirthday = 3;
constexpr int kAge = 4;
constexpr int kDescription = 99;

}  // namespace

OSTREL_REGISTER(DocumentMemberProfile, _unitHeight, _unitWeight, _unitBirthday, _unitAge,
                _textDescription, _unitParent, _unitPrefab);

// The fixed entries are blanked first, so a member without one of them shows none of the member
// before.
void DocumentMemberProfile::UpdateView(int memberId, const Rows<UserMemberPersonalModel>& models) {
  _unitParent->DestroyChildren();
  _unitPrefab->SetActive(false);
  for (const auto& unit : {_unitHeight, _unitWeight, _unitBirthday, _unitAge}) unit->SetBlank();
  _textDescription->SetText("");
  if (!Master::memberPersonalDetail.IsExists(memberId)) return;

  std::vector<DtoPtr<DTOMemberPersonalDetail>> rows;
  for (const auto& row : Master::memberPersonalDetail.All(memberId)) {
    if (AppliDateTimeUtil::IsBetween(row->startAt, row->endAt)) rows.push_back(row);
  }
  // The order decides how the clones line up. It also decides which row stays when two share a
  // fixed type, since the later SetView overwrites the earlier.
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
    return std::tie(a->id, a->priority) < std::tie(b->id, b->priority);
  });
  for (const auto& row : rows) {
    // A row without conditions is open to all; one with conditions is open once the user's models
    // hold its id.
    const bool isReleased =
        row->releaseConditions.empty() || std::ranges::any_of(models, [&](const auto& model) {
          return model->personalId == row->id;
        });
    switch (row->typeId) {
      case kHeight:
        _unitHeight->SetView(row, isReleased);
        break;
      case kWeight:
        _unitWeight->SetView(row, isReleased);
        break;
      case kBirthday:
        _unitBirthday->SetView(row, isReleased);
        break;
      case kAge:
        _unitAge->SetView(row, isReleased);
        break;
      case kDescription:
        _textDescription->SetText(row->description);
        break;
      default: {
        const Ref<DocumentMemberProfileUnit> unit = Clone(_unitPrefab, _unitParent);
        // The prefab was switched off above, so its clone is switched on here.
        unit->SetActive(true);
        unit->SetView(row, isReleased);
      }
    }
  }
}

}  // namespace ostrel
