// A label of rich text. engine/text/markup.h has the tags.
//
//   <text font-size="28" weight="bold" align="center" outline="3" outline-color="#1E1E1E"/>
//   <text wrap="false" min-font-size="18" overflow="ellipsis" literal="true"/>
//
// What a player wrote goes into a literal text, or through EscapeMarkup into a rich one.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/text/text_block.h"
#include "engine/text/text_painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace ostrel {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// 0 for left or top, 1 for right or bottom.
constexpr float AlignFraction(auto align) {
  return static_cast<float>(align) / 2;
}

// Unlike other graphics it lets touches through unless told otherwise.
class Text : public Graphic, public LayoutSource {
  OSTREL_COMPONENT(Text, Graphic)

 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  Text();

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  // As a reader sees it, without tags.
  std::string PlainText() const;
  // The same, as far as it is shown while it is typed out.
  std::string ShownText() const;
  // A literal text knows no tags.
  void SetLiteral(bool isLiteral);

  // With auto-size, this is the largest size.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  // Auto-size: above 0, a text that does not fit shrinks as far as this.
  void SetMinFontSize(float size) { _minFontSize = size; }
  float FittedFontSize() const { return CurrentLayout().size; }
  // Lays it out and rasterises its glyphs now, even while it is hidden, so that showing it later
  // as it is takes no work.
  void Prepare() const;
  void SetWeight(FontWeight weight);

  void SetAlign(TextAlign align) { _align = align; }
  void SetVerticalAlign(VerticalAlign align) { _valign = align; }
  void SetWraps(bool wraps);
  void SetOverflow(TextOverflow overflow) { _overflow = overflow; }
  // Added between lines, in hundredths of the font size.
  void SetLineSpacing(float spacing);
  void SetOutline(float width, Color color);

  // For typewriting: shows only the first characters, each where it will finally stand. Tags do
  // not count, and the number holds for later texts too.
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }
  int VisibleCharacters() const { return std::min(_visibleCharacters, CharacterCount()); }
  int CharacterCount() const { return Block().CharacterCount(); }

  // In the node's present rectangle.
  int LineCount() const { return static_cast<int>(CurrentLayout().lines.size()); }
  // What each of those lines holds of the plain text, with the line break that ends it.
  std::vector<std::string> LineTexts() const;
  bool IsCutOff() const { return CurrentLayout().isCutOff; }
  // What the em boxes of its lines cover, in the node's space: a text is often laid out in a node
  // wider and taller than its words, and what stands beside it has to keep clear of the words
  // only. Empty without a character.
  Rect InkRect() const;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  float PreferredHeight() const { return PreferredHeight(GetNode().Size().x); }
  // The room that the whole text takes in lines no wider than `width`, and how many lines.
  TextExtent MeasureAt(float width) const;

  void OnFieldChanged() override;

 protected:
  void Build(DrawList& list, const Rect& rect) override;

 private:
  TextStyle Style() const { return {_fontSize, _weight, _literal}; }
  TextBlock& Block() const;
  TextBox BoxOf(Vec2 size) const;
  const TextLayout& CurrentLayout() const;

  template <class T>
  void ChangeSize(T& field, T value);

  std::string _text;
  bool _literal = false;
  float _fontSize = 24;
  float _minFontSize = 0;
  FontWeight _weight = FontWeight::Medium;
  TextAlign _align = TextAlign::Left;
  VerticalAlign _valign = VerticalAlign::Middle;
  bool _wrap = true;
  TextOverflow _overflow = TextOverflow::Overflow;
  float _lineSpacing = 0;
  float _letterSpacing = 0;
  float _outline = 0;
  Color _outlineColor{0, 0, 0, 1};
  int _visibleCharacters = kAllCharacters;

  mutable TextBlock _block;
  // The settings at the last OnFieldChanged.
  TextBox _lastBox;
  TextPainter _painter;
};

// The pixels to a unit of `node` when nothing but its canvas is scaled.
float CanvasScaleOf(const Node& node);

}  // namespace ostrel
