/*
 * Runs one edit at a time: Focus claims focusedField, loads the editor and subscribes to the
 * keyboard, and StopListening undoes this. Typed, pasted and composed text goes into the editor
 * first, and Commit then carries it to _text and the change listeners. A listener may end the edit
 * or hide the field, so the focus is tested again after calls that can reach one.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/os/desktop.h"
#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace ostrel {
namespace {

// Kept in step with _listening, which IsFocused reads: Focus sets both and StopListening clears
// both.
Ref<InputField> focusedField;

}  // namespace

OSTREL_REGISTER(InputField, _text, _placeholder, _limit, _multiline, _masked, _interactable,
                _fontSize, _weight, _align, _textPadding, _caretColor, _focusMark, change, endEdit,
                submit);

InputField::InputField() {
  SetColor({0, 0, 0, 1});
}

Ref<InputField> InputField::Focused() {
  return focusedField.Get();
}

void InputField::SetText(std::string text) {
  // Equal text emits nothing, so a key that alters nothing stays silent, and a listener that sets
  // the same text again starts no loop.
  if (text == _text) return;
  SetTextWithoutNotify(std::move(text));
  change.Emit(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
  _text = std::move(text);
  _editor.SetText(_text);
}

void InputField::SetInteractable(bool isInteractable) {
  _interactable = isInteractable;
  if (!isInteractable) EndEdit();
}

bool InputField::CanEdit() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetNode());
}

void InputField::Focus() {
  if (IsFocused() || !CanEdit()) return;
  // The other field must finish before this one claims the focus, because its StopListening clears
  // focusedField and ends the text entry.
  if (focusedField) focusedField->EndEdit();
  // A listener of the other field may have hidden this one, or chosen where the edit goes on.
  if (focusedField || !CanEdit()) return;
  focusedField = this;
  _editor.SetText(_text);
  _editor.MoveTo(_editor.Length());
  _lastActivity = Time::Now(Clock::Unscaled);
  _listening = {
      Input::OnKey().Subscribe(this, &InputField::OnKey),
      Input::OnText().Subscribe(this, [this](const TextEvent& event) { Type(event.text); }),
      Input::OnComposition().Subscribe(this, &InputField::OnComposition)};
  Input::BeginTextEntry(ScreenRect(GetNode()));
  if (_focusMark) _focusMark->SetActive(true);
}

void InputField::EndEdit() {
  if (!IsFocused()) return;
  // The player who taps a button in mid-composition means the text that they see.
  const std::string pending = _composition.text;
  // The pending text was copied because this clears the composition. Type then runs on an
  // unfocused field, so a change listener that calls EndEdit has no effect, and endEdit carries
  // the final text.
  StopListening();
  if (!pending.empty()) Type(pending);
  endEdit.Emit(_text);
}

void InputField::StopListening() {
  for (const Subscription& subscription : std::exchange(_listening, {})) subscription.Cancel();
  focusedField = nullptr;
  _composition = {};
  _scroll = {};
  Input::EndTextEntry();
  if (_focusMark) _focusMark->SetActive(false);
}

// Unlike EndEdit, this drops a pending composition and emits no event. Text that was already
// committed stays in _text.
void InputField::OnDisable() {
  if (IsFocused()) StopListening();
}

void InputField::Update() {
  if (!IsFocused()) return;
  const Rect area = ScreenRect(GetNode());
  // Only a touch that begins outside counts, so a selecting drag may leave the field.
  const bool isTouchedElsewhere = std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !area.Contains(touch.position);
  });
  if (isTouchedElsewhere || !CanEdit()) {
    EndEdit();
  } else if (Input::TextEntryArea() != area) {
    // The field has moved or changed its size during the edit.
    Input::BeginTextEntry(area);
  }
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (IsFocused()) MoveToPoint(event.position, Input::IsKeyHeld(Key::Shift));
}

// Not on the down, or scrolling a form would begin an edit.
void InputField::OnPointerClick(const PointerEvent& event) {
  if (IsFocused()) return;
  Focus();
  // Focus may have been refused, so the caret moves only if the edit really began.
  if (IsFocused()) MoveToPoint(event.position, false);
}

void InputField::OnDrag(const PointerEvent& event) {
  if (IsFocused()) MoveToPoint(event.position, true);
}

void InputField::OnKey(const KeyEvent& event) {
  // During a composition the keys are the input method's.
  if (!event.isDown || !_composition.text.empty()) return;
  _lastActivity = Time::Now(Clock::Unscaled);
  if (event.control) return OnShortcut(event.key);
  switch (event.key) {
    case Key::Left:
    case Key::Right:
      return _editor.Step(event.key == Key::Left ? -1 : 1, event.shift);
    case Key::Up:
    case Key::Down:
      return MoveByLine(event.key == Key::Up ? -1 : 1, event.shift);
    case Key::Home:
    case Key::End:
      return _editor.MoveTo(event.key == Key::Home ? 0 : _editor.Length(), event.shift);
    case Key::Backspace:
    case Key::Delete:
      _editor.Erase(event.key == Key::Backspace ? -1 : 1);
      return Commit();
    case Key::Enter:
      if (_multiline) return Type("\n");
      // The edit ends before submit, so a submit listener can focus a field without having that
      // edit ended here.
      EndEdit();
      return submit.Emit(_text);
    case Key::Escape:
      return EndEdit();
    default:
      return;
  }
}

void InputField::OnShortcut(Key key) {
  if (key == Key{'A'}) return _editor.SelectAll();
  if (key == Key{'V'}) return Type(Desktop::ClipboardText());
  const std::string selected = _editor.SelectedText();
  // A masked text never leaves the field.
  if ((key != Key{'C'} && key != Key{'X'}) || selected.empty() || _masked) return;
  Desktop::SetClipboardText(selected);
  // Inserting nothing replaces the selection with nothing, which removes it.
  if (key == Key{'X'}) Type("");
}

void InputField::OnComposition(const CompositionEvent& event) {
  _lastActivity = Time::Now(Clock::Unscaled);
  // A composition takes the place of the selection.
  if (!event.text.empty()) Type("");
  // Must follow Type, which clears the composition, and whose change listeners may have ended the
  // edit.
  if (IsFocused()) _composition = event;
}

void InputField::Type(std::string_view text) {
  // Cleared before the insertion, or ShownText would show the composed characters beside the
  // committed ones.
  _composition = {};
  _lastActivity = Time::Now(Clock::Unscaled);
  _editor.Insert(text, {_limit, _multiline, _validator});
  Commit();
}

void InputField::Commit() {
  SetText(_editor.Text());
}

void InputField::MoveByLine(int direction, bool selects) {
  const TextLayout& layout = CurrentLayout();
  const Rect caret = CaretBox(layout);
  // Aims at the middle of the next line: from a caret between 30 and 60, up gives 45 - 30 = 15 and
  // down gives 75.
  const float y = caret.Center().y + static_cast<float>(direction) * caret.Height();
  _editor.MoveTo(CaretIndexNear(layout, caret.min.x, y), selects);
}

void InputField::MoveToPoint(Vec2 screenPoint, bool selects) {
  // The layout then includes the composed characters, which the editor's indices do not count.
  if (!_composition.text.empty()) return;
  const Vec2 point = ScreenToLocal(GetNode(), screenPoint) - TopLeft();
  // The layout's y runs down: with the top left at (8, 40), a touch at (30, 25) becomes (22, 15).
  _editor.MoveTo(CaretIndexNear(CurrentLayout(), point.x, -point.y), selects);
  _lastActivity = Time::Now(Clock::Unscaled);
}

void CutToLimit(InputField& field, int limit) {
  // Here a limit of 0 leaves no text, while in CharacterLimit it means no limit.
  if (Utf16Length(field.GetText()) > limit) field.SetText(Utf16Left(field.GetText(), limit));
}

}  // namespace ostrel
