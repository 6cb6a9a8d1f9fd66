/*
 * Lays out, measures and paints a text. Layout and measuring go through Block(), which hands the
 * present text and style to `_block`, and BoxOf(), which gathers the other settings into the box
 * to lay out in, so a setter need not tell the block of a change. The setters built on ChangeSize
 * also mark the node's layout dirty. Outline, colours and the number of visible characters play no
 * part in the layout and are passed to the painter in Build.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "engine/ui/canvas.h"

namespace ostrel {

OSTREL_REGISTER(Text, _text, _literal, _fontSize, _minFontSize, _weight, _align, _valign, _wrap,
                _overflow, _lineSpacing, _letterSpacing, _outline, _outlineColor,
                _visibleCharacters);

Text::Text() {
  SetTakesTouches(false);
}

template <class T>
void Text::ChangeSize(T& field, T value) {
  // Setting the same value again, even in every frame, costs no layout.
  if (field == value) return;
  field = std::move(value);
  GetNode().MarkLayoutDirty();
}

void Text::SetText(std::string text) {
  ChangeSize(_text, std::move(text));
}

std::string Text::PlainText() const {
  return _literal ? _text : StripMarkup(_text);
}

std::string Text::ShownText() const {
  std::string plain = PlainText();
  if (_visibleCharacters >= CharacterCount()) return plain;
  // Cuts in UTF-32, since the count is in characters and a cut between bytes could split one. A
  // negative count shows nothing.
  return ToUtf8(ToUtf32(plain).substr(0, std::max(_visibleCharacters, 0)));
}

std::vector<std::string> Text::LineTexts() const {
  const TextLayout& layout = CurrentLayout();
  const std::u32string plain = ToUtf32(PlainText());
  // Where each line starts in the plain text; an empty line starts where the next one does.
  std::vector<std::size_t> starts(layout.lines.size() + 1, plain.size());
  // Runs backwards because an empty line copies the start of the line after it. Starts of 0, 4 and
  // 4 in a text of 6 characters give lines of 4, 0 and 2 characters.
  for (std::size_t line = layout.lines.size(); line-- > 0;) {
    const TextLine& placed = layout.lines[line];
    starts[line] =
        placed.begin < placed.end
            ? static_cast<std::size_t>(layout.glyphs[placed.begin].source.shape.character)
            : starts[line + 1];
  }
  std::vector<std::string> lines;
  for (std::size_t line = 0; line < layout.lines.size(); ++line) {
    // substr throws if it starts past the end.
    const std::size_t begin = std::min(starts[line], plain.size());
    lines.push_back(ToUtf8(std::u32string_view(plain).substr(begin, starts[line + 1] - begin)));
  }
  return lines;
}

void Text::SetLiteral(bool isLiteral) {
  ChangeSize(_literal, isLiteral);
}

void Text::SetFontSize(float size) {
  ChangeSize(_fontSize, size);
}

void Text::SetWeight(FontWeight weight) {
  ChangeSize(_weight, weight);
}

void Text::SetWraps(bool wraps) {
  ChangeSize(_wrap, wraps);
}

void Text::SetLineSpacing(float spacing) {
  ChangeSize(_lineSpacing, spacing);
}

// Needs no new layout, as neither Style() nor BoxOf() holds the outline.
void Text::SetOutline(float width, Color color) {
  _outline = width;
  _outlineColor = color;
}

float Text::PreferredWidth() const {
  // Rounded up so that a node of this width is not narrower than the text: 103.2 gives 104.
  return std::ceil(Block().Measure(BoxOf({TextBox::kUnbounded, 0})).width);
}

float Text::PreferredHeight(float width) const {
  return std::ceil(Block().Measure(BoxOf({width, 0})).height);
}

TextExtent Text::MeasureAt(float width) const {
  return Block().Measure(BoxOf({width, 0}));
}

// An animated colour must not cost a layout in every frame.
void Text::OnFieldChanged() {
  const bool isReshaped = _block.Set(_text, Style());
  // The node's size is left out, so that only a changed setting counts as a difference.
  const TextBox box = BoxOf({});
  // The exchange has to stand first: behind a true `isReshaped` it would be skipped, and
  // `_lastBox` would keep the old settings.
  if (std::exchange(_lastBox, box) != box || isReshaped) GetNode().MarkLayoutDirty();
}

void Text::Build(DrawList& list, const Rect& rect) {
  if (_text.empty() || Alpha() <= 0) return;
  _painter.Paint(list, CurrentLayout(),
                 {.topLeft = {rect.min.x, rect.max.y},
                  .color = GetColor(),
                  .outline = _outline,
                  .outlineColor = _outlineColor,
                  .visibleCharacters = _visibleCharacters,
                  .usualScale = CanvasScaleOf(GetNode())});
}

void Text::Prepare() const {
  if (_text.empty()) return;
  // Outline and scale come from the same sources as in Build, so that the glyphs made ready are
  // those it will draw.
  TextPainter::Prepare(CurrentLayout(),
                       {.outline = _outline, .usualScale = CanvasScaleOf(GetNode())});
}

TextBlock& Text::Block() const {
  // The setters leave `_block` as it is, so it is brought up to date before each use.
  _block.Set(_text, Style());
  return _block;
}

TextBox Text::BoxOf(Vec2 size) const {
  return {.width = size.x,
          .height = size.y,
          .alignX = AlignFraction(_align),
          .alignY = AlignFraction(_valign),
          .wraps = _wrap,
          .overflow = _overflow,
          .lineSpacing = _lineSpacing,
          .letterSpacing = _letterSpacing,
          .smallestSize = _minFontSize > 0 ? _minFontSize : TextBox::kUnbounded};
}

Rect Text::InkRect() const {
  const TextLayout& layout = CurrentLayout();
  const Rect box = GetNode().LocalRect();
  std::optional<Rect> ink;
  for (const TextLine& line : layout.lines) {
    if (line.begin == line.end) continue;
    // Lines run down from the top edge, and the em boxes of their largest characters stand in
    // the middle of their height, between the room that parts one line from the next.
    float largest = 0;
    for (int glyph = line.begin; glyph < line.end; ++glyph) {
      largest = std::max(largest, layout.glyphs[glyph].size);
    }
    // With a line height of 40 and a largest character of 30, 5 units are left out above and
    // below. In a box whose top is at 50, a line with a top of 10 then covers 5 to 35.
    const float leading = std::max(line.height - largest, 0.0f) / 2;
    const float left = layout.glyphs[line.begin].x;
    const Rect covered{{box.min.x + left, box.max.y - line.top - line.height + leading},
                       {box.min.x + line.endX, box.max.y - line.top - leading}};
    ink = ink ? Rect{{std::min(ink->min.x, covered.min.x), std::min(ink->min.y, covered.min.y)},
                     {std::max(ink->max.x, covered.max.x), std::max(ink->max.y, covered.max.y)}}
              : covered;
  }
  return ink.value_or(Rect{box.min, box.min});
}

const TextLayout& Text::CurrentLayout() const {
  return Block().LayOut(BoxOf(GetNode().Size()));
}

float CanvasScaleOf(const Node& node) {
  const Canvas* canvas = Canvas::Of(node);
  return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace ostrel
