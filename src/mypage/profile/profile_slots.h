// The row of slots that the profile's card, group and song editors fill from a grid: one slot is
// being edited, and every entry of the grid knows which slot, if any, holds it.
#pragma once

#include <string>
#include <vector>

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

}  // namespace ProfileSlots
}  // namespace ostrel
