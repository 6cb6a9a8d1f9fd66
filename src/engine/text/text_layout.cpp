#include "engine/text/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace ostrel {
namespace {

// Our own line metrics, in ems: the same for both fonts, with the body of a kanji in the middle.
constexpr float kLineHeight = 1.3f;
constexpr float kAscent = 1.03f;
// A box sized to its text's preferred size must hold it despite rounding.
constexpr float kSlack = 0.05f;

using Glyphs = std::span<const ShapedGlyph>;

struct Line {
  Glyphs glyphs;
  // Without the spaces at its end, which may hang out of the box.
  float width = 0;
  // Of its largest character.
  float size = 0;
};

// Breaks and measures lines at one font size.
class Typesetter {
 public:
  Typesetter(const ShapedText& text, const TextBox& box, float size)
      : _text(text), _box(box), _scale(text.size > 0 ? size / text.size : 1) {}

  // Into `lines`, whose old contents go.
  void BreakLines(std::vector<Line>& lines) const {
    lines.clear();
    for (Glyphs rest = _text.glyphs; !rest.empty();) {
      lines.push_back(MakeLine(rest.first(FirstLineLength(rest))));
      rest = rest.subspan(lines.back().glyphs.size());
    }
    if (lines.empty() || _text.glyphs.back().kind == GlyphKind::LineBreak) {
      lines.push_back(MakeLine({}));
    }
  }

  TextExtent Extent(std::span<const Line> lines) const {
    TextExtent extent{0, -Gap(), static_cast<int>(lines.size())};
    for (const Line& line : lines) {
      extent.width = std::max(extent.width, line.width);
      extent.height += line.size * kLineHeight + Gap();
    }
    return extent;
  }

  bool Fits() const {
    std::vector<Line>& lines = Scratch().lines;
    BreakLines(lines);
    const TextExtent extent = Extent(lines);
    return FitsWidth(extent.width) && FitsHeight(lines);
  }

  // Into `layout`, whose old contents go.
  void LayOut(TextLayout& layout) const {
    layout.glyphs.clear();
    layout.lines.clear();
    layout.characterCount = _text.characterCount;
    layout.size = _text.size * _scale;
    std::vector<Line>& lines = Scratch().lines;
    BreakLines(lines);
    layout.isCutOff = _box.overflow != TextOverflow::Overflow && CutOff(lines);
    const TextExtent extent = Extent(lines);
    layout.width = extent.width;
    layout.height = extent.height;
    float top = (_box.height - extent.height) * _box.alignY;
    for (const Line& line : lines) {
      Place(line, top, layout);
      top += line.size * kLineHeight + Gap();
    }
  }

  // What a layout works in, kept with its room from one text to the next, so that a text laid out
  // again takes nothing from the heap.
  struct Storage {
    std::vector<Line> lines;
    // The glyphs of shortened lines; only the first `shortenedCount` are in use.
    std::vector<std::vector<ShapedGlyph>> shortened;
    std::size_t shortenedCount = 0;
  };

  static Storage& Scratch() {
    static thread_local Storage storage;
    return storage;
  }

 private:
  float Gap() const { return _box.lineSpacing / 100 * _text.size * _scale; }
  float BodyWidth(const ShapedGlyph& glyph) const {
    return glyph.shape.advance * glyph.size * _scale;
  }
  float Advance(const ShapedGlyph& glyph) const {
    if (glyph.shape.advance == 0) return 0;
    return BodyWidth(glyph) + _box.letterSpacing / 100 * glyph.size * _scale;
  }
  bool FitsWidth(float width) const { return width - kSlack <= _box.width; }
  // One line may lose the air above and below it and still counts as fitting.
  bool FitsHeight(std::span<const Line> lines) const {
    return (lines.size() == 1 ? lines.front().size : Extent(lines).height) - kSlack <= _box.height;
  }

  std::size_t FirstLineLength(Glyphs glyphs) const {
    std::size_t lastStart = 0;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const ShapedGlyph& glyph = glyphs[i];
      if (glyph.kind == GlyphKind::LineBreak) return i + 1;
      if (glyph.canStartLine) lastStart = i;
      const bool takesRoom = glyph.kind == GlyphKind::Ink && glyph.shape.advance > 0;
      if (_box.wraps && i > 0 && takesRoom && !FitsWidth(pen + BodyWidth(glyph))) {
        if (const std::size_t phrase = LastPhraseStart(glyphs.first(i + 1)); phrase > 0) {
          return phrase;
        }
        // A phrase longer than the line is broken between its characters, and a word without
        // a place to break wherever the line is full.
        return lastStart > 0 ? lastStart : i;
      }
      pen += Advance(glyph);
    }
    return glyphs.size();
  }

  // The last glyph after the first that begins a phrase of Japanese, or else the last that begins
  // a word of a phrase, or else the last that goes on a word that the dictionary parts, or 0. In
  // any other text every place where a line may start is between words already.
  std::size_t LastPhraseStart(Glyphs glyphs) const {
    if (_text.phrasedCharacters.empty()) return 0;
    const std::vector<PhraseBreak>& breaks = PhraseBreaks(_text);
    std::size_t betweenWords = 0;
    std::size_t insideWord = 0;
    for (std::size_t i = glyphs.size() - 1; i > 0; --i) {
      if (!glyphs[i].canStartLine) continue;
      const PhraseBreak kind = breaks[glyphs[i].shape.character];
      if (kind == PhraseBreak::BetweenPhrases) return i;
      if (kind == PhraseBreak::BetweenWords && betweenWords == 0) betweenWords = i;
      if (kind == PhraseBreak::InsideWord && insideWord == 0) insideWord = i;
    }
    return betweenWords > 0 ? betweenWords : insideWord;
  }

  Line MakeLine(Glyphs glyphs) const {
    Line line{glyphs, 0, glyphs.empty() ? _text.size * _scale : 0};
    float pen = 0;
    for (const ShapedGlyph& glyph : glyphs) {
      if (glyph.kind == GlyphKind::Ink) line.width = pen + BodyWidth(glyph);
      if (glyph.kind != GlyphKind::LineBreak || glyphs.size() == 1) {
        line.size = std::max(line.size, glyph.size * _scale);
      }
      pen += Advance(glyph);
    }
    return line;
  }

  // Drops and shortens lines until they fit. The scratch keeps the glyphs of the changed ones.
  bool CutOff(std::vector<Line>& lines) const {
    Storage& storage = Scratch();
    storage.shortenedCount = 0;
    const std::size_t count = lines.size();
    while (lines.size() > 1 && !FitsHeight(lines)) lines.pop_back();
    for (Line& line : lines) {
      const bool hidesMore = &line == &lines.back() && lines.size() < count;
      if (!hidesMore && FitsWidth(line.width)) continue;
      // Growing the list moves the inner lists, whose glyphs stay where they are.
      if (storage.shortenedCount == storage.shortened.size()) storage.shortened.emplace_back();
      std::vector<ShapedGlyph>& kept = storage.shortened[storage.shortenedCount++];
      Shorten(line.glyphs, kept);
      line = MakeLine(kept);
    }
    return storage.shortenedCount > 0;
  }

  // The ellipsis at the text's size, shaped once for each weight.
  ShapedGlyph Ellipsis() const {
    static thread_local std::array<std::optional<ShapedGlyph>, 4> marks;
    std::optional<ShapedGlyph>& mark = marks.at(static_cast<std::size_t>(_text.weight));
    if (!mark) mark = ShapeText(LiteralText("…", 1), 1, _text.weight).glyphs.front();
    ShapedGlyph sized = *mark;
    sized.size = _text.size;
    return sized;
  }

  void Shorten(Glyphs glyphs, std::vector<ShapedGlyph>& kept) const {
    std::optional<ShapedGlyph> mark;
    if (_box.overflow == TextOverflow::Ellipsis) mark = Ellipsis();
    kept.clear();
    float pen = mark ? Advance(*mark) : 0;
    for (const ShapedGlyph& glyph : glyphs) {
      if (glyph.kind == GlyphKind::LineBreak || !FitsWidth(pen + BodyWidth(glyph))) break;
      kept.push_back(glyph);
      pen += Advance(glyph);
    }
    if (mark) {
      if (!kept.empty()) mark->shape.character = kept.back().shape.character;
      kept.push_back(*mark);
    }
  }

  void Place(const Line& line, float top, TextLayout& layout) const {
    const int begin = static_cast<int>(layout.glyphs.size());
    float pen = (_box.width - line.width) * _box.alignX;
    for (const ShapedGlyph& glyph : line.glyphs) {
      layout.glyphs.push_back({glyph, pen, top + line.size * kAscent, glyph.size * _scale});
      pen += Advance(glyph);
    }
    layout.lines.push_back(
        {begin, static_cast<int>(layout.glyphs.size()), top, line.size * kLineHeight, pen});
  }

  const ShapedText& _text;
  const TextBox& _box;
  float _scale;
};

// Whole steps keep the number of different sizes in the glyph atlas small.
float FittingSize(const ShapedText& text, const TextBox& box) {
  float size = text.size;
  while (size > box.smallestSize && size > 1 && !Typesetter(text, box, size).Fits()) {
    size = std::max(size - 1, box.smallestSize);
  }
  return size;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextBox& box) {
  TextLayout layout;
  LayOutText(text, box, layout);
  return layout;
}

void LayOutText(const ShapedText& text, const TextBox& box, TextLayout& into) {
  Typesetter(text, box, FittingSize(text, box)).LayOut(into);
}

TextExtent MeasureText(const ShapedText& text, const TextBox& box) {
  if (text.glyphs.empty()) return {};
  const Typesetter typesetter(text, box, text.size);
  std::vector<Line>& lines = Typesetter::Scratch().lines;
  typesetter.BreakLines(lines);
  return typesetter.Extent(lines);
}

Caret CaretAt(const TextLayout& layout, int index) {
  const int lastLine = static_cast<int>(layout.lines.size()) - 1;
  for (int line = 0; line <= lastLine; ++line) {
    for (int i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
      if (layout.glyphs[i].source.shape.character >= index) return {layout.glyphs[i].x, line};
    }
  }
  return {layout.lines.back().endX, lastLine};
}

int CaretIndexNear(const TextLayout& layout, float x, float y) {
  const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                 [y](const TextLine& line) { return y < line.top + line.height; });
  const bool isLastLine = line == layout.lines.end() - 1;
  for (int i = line->begin; i < line->end; ++i) {
    const PlacedGlyph& glyph = layout.glyphs[i];
    // The caret after a line's last glyph would show on the next line.
    const bool endsLine = !isLastLine && i == line->end - 1;
    if (endsLine || x < glyph.x + glyph.source.shape.advance * glyph.size / 2) {
      return glyph.source.shape.character;
    }
  }
  return layout.characterCount;
}

}  // namespace ostrel
