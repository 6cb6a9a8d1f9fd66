// One choice out of a list that opens below the control, or above it where there is no room.
#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

class ScrollRect;
class Text;

// One row of the open list.
class DropdownItem : public Component, public PointerHandler {
  OSTREL_COMPONENT(DropdownItem, Component)

 public:
  Signal<> onChosen;

  void Show(const std::string& text, bool isSelected);
  void OnPointerClick(const PointerEvent&) override { onChosen.Emit(); }

 private:
  Ref<Text> _label;
  OptionalRef<Node> _checkmark;
};

class Dropdown : public Component, public PointerHandler {
  OSTREL_COMPONENT(Dropdown, Component)

 public:
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  // Selects the first, without a change event.
  void SetOptions(std::vector<std::string> options);

  int Value() const { return _value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Ref<Text> Caption() const { return _caption; }

  bool IsOpen() const { return static_cast<bool>(_blocker); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent&) override { Open(); }

 private:
  void Awake() override;
  void OnDisable() override { Close(); }
  Ref<DropdownItem> FillList(Node& list);
  void PlaceList(Node& list, const Ref<ScrollRect>& scroll) const;

  Ref<Text> _caption;
  // The model of the open list, at its greatest height. In it lies one DropdownItem in a column,
  // which a ScrollRect may hold.
  Ref<Node> _list;
  std::vector<std::string> _options;
  int _value = 0;

  // Covers the screen under the open list, and closes it when tapped.
  Ref<Node> _blocker;
};

}  // namespace ostrel
