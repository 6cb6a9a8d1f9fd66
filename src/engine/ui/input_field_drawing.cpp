// How an InputField shows its text, caret, selection and composition.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/text/utf.h"
#include "engine/ui/input_field.h"

namespace ostrel {
namespace {

constexpr char32_t kMask = U'●';
// Also the room kept after the end of the text and around the clip, so that a caret at the edge
// still shows.
constexpr float kCaretWidth = 2;
constexpr float kUnderline = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kSelectionAlpha = 0.3f;

// From a layout's space, y down, to the node's.
Rect ToLocal(const Rect& box, Vec2 topLeft) {
  // Turning y over swaps its ends: a box from 10 to 34 under a top left at 100 lies from 66 to 90.
  return {topLeft + Vec2{box.min.x, -box.max.y}, topLeft + Vec2{box.max.x, -box.min.y}};
}

// Counts UTF-32 characters, as the editor's caret index does: three kana are 3 here, though 9
// bytes in UTF-8.
int CharacterCount(std::string_view text) {
  return static_cast<int>(ToUtf32(text).size());
}

}  // namespace

std::string InputField::ShownText() const {
  if (ShowsPlaceholder()) return _placeholder;
  std::u32string shown = ToUtf32(IsFocused() ? _editor.Text() : _text);
  if (IsFocused()) shown.insert(_editor.CaretIndex(), ToUtf32(_composition.text));
  // Masking comes after the insertion, so it hides the composition too. One mark for each
  // character keeps the caret indices valid.
  if (_masked) shown.assign(shown.size(), kMask);
  return ToUtf8(shown);
}

const TextLayout& InputField::CurrentLayout() {
  _block.Set(ShownText(), {_fontSize, _weight, true});
  const Vec2 room = TextArea().Size();
  TextBox box{
      .width = room.x, .height = room.y, .alignY = _multiline ? 0 : 0.5f, .wraps = _multiline};
  // A line that is too long starts at the left, whatever its alignment, and scrolls from there.
  if (_block.Measure(box).width <= room.x) box.alignX = AlignFraction(_align);
  return _block.LayOut(box);
}

Vec2 InputField::TopLeft() const {
  const Rect area = TextArea();
  // A scroll of 30 down the layout lifts its top 30 above the text area.
  return {area.min.x - _scroll.x, area.max.y + _scroll.y};
}

Rect InputField::CaretBox(const TextLayout& layout) const {
  const int inComposition = std::clamp(_composition.cursor, 0, CharacterCount(_composition.text));
  // The caret stands inside the composition: at index 5 with the composition's cursor at 2, it is
  // drawn at 7.
  const Caret caret = CaretAt(layout, _editor.CaretIndex() + inComposition);
  const TextLine& line = layout.lines[caret.line];
  return {{caret.x, line.top}, {caret.x + kCaretWidth, line.top + line.height}};
}

void InputField::ScrollToCaret(const TextLayout& layout) {
  const Rect caret = CaretBox(layout);
  const Vec2 room = TextArea().Size();
  const Vec2 end{layout.lines.back().endX + kCaretWidth, layout.height};
  const int axis = _multiline ? 1 : 0;
  // Scrolls no further than needed. With a room of 100, a caret from 150 to 152 at the end of the
  // text moves a scroll of 0 to 52. If deleting brings the end back to 120, the scroll falls to
  // 20, so no empty space stays behind the text.
  float scroll = std::min({_scroll[axis], caret.min[axis], end[axis] - room[axis]});
  // The 0 comes last, since for a text shorter than the room the end minus the room is negative.
  scroll = std::max({scroll, caret.max[axis] - room[axis], 0.0f});
  _scroll[axis] = scroll;
}

void InputField::MarkRange(DrawList& list, int begin, int end, Color color, float thickness) {
  if (begin == end) return;
  const TextLayout& layout = CurrentLayout();
  const Caret first = CaretAt(layout, begin);
  const Caret last = CaretAt(layout, end);
  for (int index = first.line; index <= last.line; ++index) {
    const TextLine& line = layout.lines[index];
    // An empty line has no first glyph to ask for its start.
    const float lineStart = line.begin < line.end ? layout.glyphs[line.begin].x : line.endX;
    const float bottom = line.top + line.height;
    const Rect box{
        {index == first.line ? first.x : lineStart, thickness > 0 ? bottom - thickness : line.top},
        {index == last.line ? last.x : line.endX, bottom}};
    list.AddQuad(ToLocal(box, TopLeft()), color);
  }
}

void InputField::Build(DrawList& list, const Rect& rect) {
  // A single line may be taller than the padding leaves room for.
  Rect clip = TextArea().Grown(kCaretWidth);
  if (!_multiline) clip = {{clip.min.x, rect.min.y}, {clip.max.x, rect.max.y}};
  list.PushClip(clip);
  if (IsFocused()) {
    // Scrolls before anything is drawn, as the marks, the text and the caret all take their place
    // from TopLeft.
    ScrollToCaret(CurrentLayout());
    MarkRange(list, _editor.SelectionBegin(), _editor.SelectionEnd(),
              _caretColor.WithAlpha(kSelectionAlpha));
    const int caret = _editor.CaretIndex();
    MarkRange(list, caret, caret + CharacterCount(_composition.text), _caretColor, kUnderline);
  }
  const TextLayout& layout = CurrentLayout();
  const float alpha = Alpha() * (ShowsPlaceholder() ? kPlaceholderAlpha : 1);
  _painter.Paint(list, layout,
                 {.topLeft = TopLeft(),
                  .color = GetColor().WithAlpha(alpha),
                  .visibleCharacters = Text::kAllCharacters,
                  .usualScale = CanvasScaleOf(GetNode())});
  const double idle = Time::Now(Clock::Unscaled) - _lastActivity;
  // Lit for the first half of each period: 1.3 seconds after the last activity leaves 0.3 and
  // shows the caret, 1.7 leaves 0.7 and hides it.
  if (IsFocused() && std::fmod(idle, kBlinkSeconds) < kBlinkSeconds / 2) {
    list.AddQuad(ToLocal(CaretBox(layout), TopLeft()), _caretColor);
  }
  list.PopClip();
}

}  // namespace ostrel
