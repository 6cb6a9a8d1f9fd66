// The row of slots that the profile's card, group and song editors fill from a grid: one slot is
// being edited, and every entry of the grid knows which slot, if any, holds it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/wait.h"

namespace ostrel {

class BaseRichText;
class Node;

namespace ProfileSlots {

// The slot of an entry that no slot holds.
constexpr int kNoSlot = -1;

// What an entry held in slot `assignedIndex` shows while slot `currentEditIndex` is edited. One
// that `canLeave` its slot offers to leave it; one that cannot wears no lock in its own slot.
struct EntryMarks {
  bool selected = false;
  bool locked = false;
  bool offersRemoval = false;
};
EntryMarks MarksOf(int assignedIndex, int currentEditIndex, bool canLeave);

// Shows those marks: the lock says `removeString` when the entry offers to leave its slot, else
// `alreadySetFormat` with the slot's number from 1.
void ShowMarks(int assignedIndex, int currentEditIndex, bool canLeave, Node& selected, Node& lock,
               BaseRichText& lockText, const std::string& removeString,
               const std::string& alreadySetFormat);

// What a tap on an entry does: an entry in no slot goes into the one being edited, the entry in it
// leaves it, and one held elsewhere stays where it is.
enum class EntryTap { Ignore, Take, Leave };
EntryTap TapOf(int assignedIndex, int currentEditIndex);

// The first slot marked `isSelected`, or kNoSlot.
template <class Slot>
int EditingIndex(const std::vector<Slot>& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].isSelected) return static_cast<int>(i);
  }
  return kNoSlot;
}

// The first slot that `holds`, or kNoSlot.
template <class Slot, class Holds>
int IndexWhere(const std::vector<Slot>& slots, Holds holds) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (holds(slots[i])) return static_cast<int>(i);
  }
  return kNoSlot;
}

// Slot `index` becomes the only one being edited, and every entry learns it.
template <class Slot, class Entry>
void Select(std::vector<Slot>& slots, std::vector<Entry>& entries, int index) {
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].SetSelected(static_cast<int>(i) == index);
  for (auto& entry : entries) entry.currentEditIndex = index;
}

// The entry for which `isThis` is true now fills slot `editing`, which the one that held it loses.
template <class Entry, class IsThis>
void Reassign(std::vector<Entry>& entries, IsThis isThis, int editing) {
  for (auto& entry : entries) {
    const bool taken = isThis(entry);
    if (entry.assignedIndex == editing && !taken) entry.assignedIndex = kNoSlot;
    if (taken) entry.assignedIndex = editing;
  }
}

// The first slot whose `id` is `wanted`, or kNoSlot.
template <class Slot>
int IndexOf(const std::vector<Slot>& slots, int Slot::* id, int wanted) {
  return IndexWhere(slots, [&](const Slot& slot) { return slot.*id == wanted; });
}

// The ids of the slots in order, 0 for an empty one.
template <class Slot>
std::vector<int> IdsOf(const std::vector<Slot>& slots, int Slot::* id) {
  std::vector<int> ids;
  for (const Slot& slot : slots) ids.push_back(slot.*id);
  return ids;
}

// Whether some slot holds another id than `original` has at its place.
template <class Slot>
bool DiffersFrom(const std::vector<Slot>& slots, int Slot::* id, const std::vector<int>& original) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i >= original.size() || slots[i].*id != original[i]) return true;
  }
  return false;
}

// The ids as the server keeps a row of favourites: "3|0|5".
std::string JoinIds(const std::vector<int>& ids);

// Shows a slot that holds `id`, or else its mark of an empty slot; whether it holds one, and so
// has a picture to load.
bool ShowSlot(Node& picture, BaseRichText& nameText, Node& notSetObj, int id, std::string name);

// Sets each slot up from `ids` by `setUp(slot, id)`, which returns the task that loads it, with
// only the slot at `editing` selected; the loads run together.
template <class Slot, class SetUp>
Task<> SetUpAll(std::vector<Slot>& slots, const std::vector<int>& ids, int editing, SetUp setUp) {
  std::vector<Task<>> loads;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].SetSelected(static_cast<int>(i) == editing);
    loads.push_back(setUp(slots[i], i < ids.size() ? ids[i] : 0));
  }
  return WhenAll(std::move(loads));
}

// What an entry's tap does with its `id` and `name`: `onClick(id, name)` to take the slot being
// edited, `onClick(0, name)` to leave it, nothing where another slot holds it.
template <class Entry>
void ClickEntry(const Entry& entry, int id, const std::string& name) {
  if (!entry.onClick) return;
  switch (TapOf(entry.assignedIndex, entry.currentEditIndex)) {
    case EntryTap::Take:
      entry.onClick(id, name);
      break;
    case EntryTap::Leave:
      entry.onClick(0, name);
      break;
    case EntryTap::Ignore:
      break;
  }
}

}  // namespace ProfileSlots
}  // namespace ostrel
