/*
 * Edits text held as UTF-32, so that caret and anchor count whole characters, and converts to
 * UTF-8 on the way in and out. The selection is the span between anchor and caret, whichever comes
 * first. Each change of the text ends in MoveTo, which keeps the caret within the new length.
 */
#include "engine/text/text_editor.h"

#include <algorithm>

#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace ostrel {
namespace {

bool IsTypable(char32_t character, const InputRules& rules) {
  constexpr char32_t kDelete = 0x7F;
  return character == U'\n' ? rules.isMultiline : character >= U' ' && character != kDelete;
}

// What the validator makes of one character; empty when it refuses either half.
std::u32string Validate(char32_t character, std::u32string_view text, int caret,
                        const InputValidator& validator) {
  if (!validator) return {character};
  const std::string current = ToUtf8(text);
  // The validator counts in UTF-16 units: behind one emoji, caret 1 becomes index 2.
  int index = Utf16Length(ToUtf8(text.substr(0, caret)));
  std::u16string units = ToUtf16(ToUtf8(std::u32string{character}));
  for (char16_t& unit : units) {
    unit = validator(current, index++, unit);
    if (unit == 0) return {};
  }
  return ToUtf32(ToUtf8(units));
}

}  // namespace

std::string TextEditor::Text() const {
  return ToUtf8(_characters);
}

int TextEditor::SelectionBegin() const {
  return std::min(_caret, _anchor);
}

int TextEditor::SelectionEnd() const {
  return std::max(_caret, _anchor);
}

std::string TextEditor::SelectedText() const {
  return ToUtf8(_characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void TextEditor::SetText(std::string_view text) {
  _characters = ToUtf32(Replace(text, "\r\n", "\n"));
  // Also drops the selection, whose anchor might lie beyond a shorter text.
  MoveTo(_caret);
}

void TextEditor::MoveTo(int index, bool selects) {
  _caret = std::clamp(index, 0, Length());
  if (!selects) _anchor = _caret;
}

void TextEditor::Step(int direction, bool selects) {
  if (selects || _caret == _anchor) {
    MoveTo(_caret + direction, selects);
  } else {
    // Without `selects`, a step only collapses the selection to its edge on that side.
    MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd());
  }
}

void TextEditor::SelectAll() {
  _anchor = 0;
  _caret = Length();
}

void TextEditor::Insert(std::string_view text, const InputRules& rules) {
  EraseSelection();
  int units = Utf16Length(Text());
  for (const char32_t typed : ToUtf32(text)) {
    if (!IsTypable(typed, rules)) continue;
    const std::u32string accepted = Validate(typed, _characters, _caret, rules.validator);
    units += Utf16Length(ToUtf8(accepted));
    // Ends the whole insertion but keeps what went in before: at 4 units of 5, an emoji needs 2,
    // and even a letter after it is left out.
    if (rules.limit > 0 && units > rules.limit) return;
    _characters.insert(_caret, accepted);
    MoveTo(_caret + static_cast<int>(accepted.size()));
  }
}

void TextEditor::Erase(int direction) {
  // At either end of the text the step is clamped, so nothing is selected or erased.
  if (_caret == _anchor) Step(direction, true);
  EraseSelection();
}

void TextEditor::EraseSelection() {
  const int begin = SelectionBegin();
  _characters.erase(begin, SelectionEnd() - begin);
  MoveTo(begin);
}

}  // namespace ostrel
