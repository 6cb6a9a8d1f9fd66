#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ostrel {

OSTREL_REGISTER(DropdownItem, _label, _checkmark);
OSTREL_REGISTER(Dropdown, onValueChanged, _caption, _list, _options, _value);

namespace {

constexpr float kListGap = 4;
// Beyond any screen, wherever the canvas lies on it.
constexpr float kBlockerReach = 4000;

// The row comes to the top, or as near as the list's end allows.
void ScrollToRow(ScrollRect& scroll, int row, float rowHeight) {
  const float travel = scroll.Content()->Size().y - scroll.ViewLength();
  if (travel > 0)
    scroll.SetVerticalNormalizedPosition(1 - std::min(row * rowHeight / travel, 1.0f));
}

}  // namespace

void DropdownItem::Show(const std::string& text, bool isSelected) {
  _label->SetText(text);
  if (_checkmark) _checkmark->SetActive(isSelected);
}

void Dropdown::Awake() {
  _list->SetActive(false);
  // Options that the game has set before are shown already, and it may have changed the caption.
  if (_caption->GetText().empty()) SetValueWithoutNotify(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
  const int before = _value;
  if (index != before) SetValueWithoutNotify(index);
  if (_value != before) onValueChanged.Emit(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  _caption->SetText(_options.empty() ? "" : _options[_value]);
}

// The list is the canvas's last child: over its neighbours, outside their masks, and under popups.
void Dropdown::Open() {
  const Canvas* canvas = Canvas::Of(GetNode());
  if (IsOpen() || _options.empty() || !canvas) return;
  _blocker = Node::Create("dropdown-blocker", canvas->GetNode());
  _blocker->Stretch({-kBlockerReach, -kBlockerReach, -kBlockerReach, -kBlockerReach});
  _blocker->AddComponent<TouchArea>();
  _blocker->AddComponent<PointerEvents>()->onClick.Subscribe(this, &Dropdown::Close);

  const Ref<Node> list = _list->Clone(_blocker);
  const Ref<DropdownItem> selected = FillList(*list);
  list->SetActive(true);
  const Ref<ScrollRect> scroll = list->GetComponentInChildren<ScrollRect>();
  PlaceList(*list, scroll);
  if (scroll) ScrollToRow(*scroll, _value, selected->GetNode().Size().y);
}

void Dropdown::Close() {
  if (const Ref<Node> blocker = std::exchange(_blocker, {})) {
    // Not at once: the canvas may be in the middle of its own destruction.
    blocker->SetActive(false);
    blocker->Destroy();
  }
}

// Returns the selected row.
Ref<DropdownItem> Dropdown::FillList(Node& list) {
  const auto model = list.GetComponentInChildren<DropdownItem>(true);
  Ref<DropdownItem> selected;
  for (int i = 0; i < std::ssize(_options); ++i) {
    const Ref<DropdownItem> item = Clone(model, model->GetNode().Parent());
    item->Show(_options[i], i == _value);
    item->SetActive(true);
    item->onChosen.Subscribe(this, [this, i] {
      Close();
      SetValue(i);
    });
    if (i == _value) selected = item;
  }
  model->SetActive(false);
  return selected;
}

void Dropdown::PlaceList(Node& list, const Ref<ScrollRect>& scroll) const {
  const Rect onScreen = ScreenRect(GetNode());
  const Rect control{ScreenToLocal(*_blocker, onScreen.min),
                     ScreenToLocal(*_blocker, onScreen.max)};
  list.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  list.SetPivot({0, 1});
  list.SetSizeDelta({control.Width(), list.SizeDelta().y});
  Layout::Rebuild(list);

  const float unused = scroll ? scroll->ViewLength() - scroll->Content()->Size().y : 0;
  const float height = list.Size().y - std::max(unused, 0.0f);
  const bool fitsBelow = control.min.y - kListGap - height >= ScreenToLocal(*_blocker, {0, 0}).y;
  list.SetSizeDelta({control.Width(), height});
  list.SetAnchoredPosition(
      {control.min.x, fitsBelow ? control.min.y - kListGap : control.max.y + kListGap + height});
}

}  // namespace ostrel
