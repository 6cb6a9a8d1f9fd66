/*
 * Derives the look and the tap result of a grid entry from the slot that holds it and the slot
 * being edited. MarksOf and TapOf only compute from those indexes, while ShowMarks and ShowSlot
 * write the outcome to the nodes they are given.
 */
#include "mypage/profile/profile_slots.h"

#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel::ProfileSlots {

EntryMarks MarksOf(int assignedIndex, int currentEditIndex, bool canLeave) {
  if (assignedIndex < 0) return {};
  const bool editingThis = assignedIndex == currentEditIndex;
  // For slot 2 with `canLeave`, editing slot 2 gives all three marks, while editing slot 0 gives
  // `locked` alone.
  return {.selected = editingThis,
          .locked = !editingThis || canLeave,
          .offersRemoval = editingThis && canLeave};
}

void ShowMarks(int assignedIndex, int currentEditIndex, bool canLeave, Node& selected, Node& lock,
               BaseRichText& lockText, const std::string& removeString,
               const std::string& alreadySetFormat) {
  const EntryMarks marks = MarksOf(assignedIndex, currentEditIndex, canLeave);
  selected.SetActive(marks.selected);
  lock.SetActive(marks.locked);
  if (!marks.locked) return;
  lockText.SetText(marks.offersRemoval ? removeString
                                       : Format(alreadySetFormat, assignedIndex + 1));
}

std::string JoinIds(const std::vector<int>& ids) {
  return Join(std::span<const int>(ids), "|");
}

bool ShowSlot(Node& picture, BaseRichText& nameText, Node& notSetObj, int id, std::string name) {
  const bool holds = id >= 1;
  picture.SetActive(holds);
  nameText.SetActive(holds);
  notSetObj.SetActive(!holds);
  if (holds) nameText.SetText(std::move(name));
  return holds;
}

// An entry that may not leave its slot still gets Leave here, so the caller has to decide what
// that means.
EntryTap TapOf(int assignedIndex, int currentEditIndex) {
  if (assignedIndex < 0) return EntryTap::Take;
  return assignedIndex == currentEditIndex ? EntryTap::Leave : EntryTap::Ignore;
}

}  // namespace ostrel::ProfileSlots
