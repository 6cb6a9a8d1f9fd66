// The text under edit, with its caret and selection. It knows nothing of keys or of the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ostrel {

// Judges each UTF-16 unit about to be put into `text` at unit `index`. It returns the unit to put
// there, or 0 to refuse it.
using InputValidator = std::function<char16_t(std::string_view text, int index, char16_t added)>;

struct InputRules {
  // In UTF-16 units; 0 is no limit.
  int limit = 0;
  bool isMultiline = false;
  InputValidator validator;
};

// Places count characters (code points).
class TextEditor {
 public:
  std::string Text() const;
  int Length() const { return static_cast<int>(_characters.size()); }
  int CaretIndex() const { return _caret; }
  int SelectionBegin() const;
  int SelectionEnd() const;
  std::string SelectedText() const;

  // Takes the text as it is, and keeps the caret where that is possible.
  void SetText(std::string_view text);
  // With `selects` the selection reaches from where it began to the new place.
  void MoveTo(int index, bool selects = false);
  // Steps left (-1) or right (+1).
  void Step(int direction, bool selects = false);
  void SelectAll();

  // Puts what the rules accept of `text` in place of the selection.
  void Insert(std::string_view text, const InputRules& rules);
  // Erases the selection, or else the character to the left (-1) or the right (+1).
  void Erase(int direction);

 private:
  void EraseSelection();

  std::u32string _characters;
  int _caret = 0;
  int _anchor = 0;
};

}  // namespace ostrel
