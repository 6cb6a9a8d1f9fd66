// A box to type into, with Japanese composition. It draws its text, caret and selection; its
// background is the template's.
//
//   <InputField placeholder="ニックネーム" limit="10" change="OnChangeInputValue"/>
#pragma once

#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/text/text_editor.h"
#include "engine/ui/text.h"

namespace ostrel {

// A touch on it begins an edit; Enter, Escape or a touch elsewhere ends it and keeps the text.
class InputField : public Graphic, public PointerHandler, public DragHandler {
  OSTREL_COMPONENT(InputField, Graphic)

 public:
  // After every change, also by SetText. A listener may set the text again; those after it then
  // hear the newer text.
  Event<std::string> change;
  Event<std::string> endEdit;
  // Enter in a field of one line, after `endEdit`.
  Event<std::string> submit;

  InputField();

  // The one that is being edited, if any.
  static Ref<InputField> Focused();

  const std::string& GetText() const { return _text; }
  // The limit and the validator apply only to what the player types or pastes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // What is on the screen: masked, with the composition, or the placeholder.
  std::string ShownText() const;
  void SetPlaceholder(std::string placeholder) { _placeholder = std::move(placeholder); }

  // In UTF-16 units; 0 is no limit.
  int CharacterLimit() const { return _limit; }
  void SetCharacterLimit(int limit) { _limit = limit; }
  void SetValidator(InputValidator validator) { _validator = std::move(validator); }
  void SetMasked(bool isMasked) { _masked = isMasked; }
  void SetInteractable(bool isInteractable);

  bool IsFocused() const { return !_listening.empty(); }
  void Focus();
  void EndEdit();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool TakesDrag(Vec2 /*direction*/) const override { return IsFocused(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void Build(DrawList& list, const Rect& rect) override;

 private:
  void Update() override;

  bool CanEdit() const;
  void StopListening();
  void OnKey(const KeyEvent& event);
  void OnShortcut(Key key);
  void OnComposition(const CompositionEvent& event);
  void Type(std::string_view text);
  void MoveByLine(int direction, bool selects);
  void MoveToPoint(Vec2 screenPoint, bool selects);
  // Takes over what the editor now holds.
  void Commit();

  bool ShowsPlaceholder() const { return _text.empty() && _composition.text.empty(); }
  Rect TextArea() const { return GetNode().LocalRect().Inset(_textPadding); }
  const TextLayout& CurrentLayout();
  Vec2 TopLeft() const;
  // In the layout's space, y down.
  Rect CaretBox(const TextLayout& layout) const;
  void ScrollToCaret(const TextLayout& layout);
  // Paints behind the characters [begin, end): whole lines, or an underline of `thickness`.
  void MarkRange(DrawList& list, int begin, int end, Color color, float thickness = 0);

  std::string _text;
  std::string _placeholder;
  int _limit = 0;
  bool _multiline = false;
  bool _masked = false;
  bool _interactable = true;
  float _fontSize = 24;
  FontWeight _weight = FontWeight::Medium;
  TextAlign _align = TextAlign::Left;
  Insets _textPadding{8, 16, 8, 16};
  Color _caretColor{0, 0.5f, 1, 1};
  // Shown during an edit.
  OptionalRef<Node> _focusMark;

  InputValidator _validator;
  TextEditor _editor;
  CompositionEvent _composition;
  std::vector<Subscription> _listening;
  // The caret stays lit while it moves, and blinks from then on.
  double _lastActivity = 0;
  // Of the layout, y down.
  Vec2 _scroll;
  TextBlock _block;
  TextPainter _painter;
};

// Cuts the field's text to `limit` UTF-16 units, as servers count them. The cut is a change of its
// own, and its listeners hear it.
void CutToLimit(InputField& field, int limit);

}  // namespace ostrel
