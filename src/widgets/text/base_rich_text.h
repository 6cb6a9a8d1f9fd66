// The label of every screen: a text with the application's classes of size and colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/common/appli_enum/controls.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "widgets/text/font_color.h"

namespace ostrel {

// Every <text> of a template is one. Its size class is the one that its `font-size` falls in.
class BaseRichText : public Text {
  OSTREL_COMPONENT(BaseRichText, Text)

 public:
  using Text::SetFontSize;
  using Text::SetText;

  // A number is an amount, and is written as every amount is: "12,345". An id or a year goes in as
  // a text.
  void SetText(std::int64_t number);

  // SetFormatText("{0}/{1}", count, limit)
  template <class... Values>
  void SetFormatText(std::string_view format, const Values&... values) {
    SetText(Format(format, values...));
  }

  void SetFontSize(AppliEnum::FontSize size);
  void SetFontSizeMin(AppliEnum::FontSize min);
  int GetFontSize() const;
  AppliEnum::FontSize GetFontSizeType() const { return fontSize; }

  void SetFontColor(AppliEnum::FontColorType cType);
  AppliEnum::FontColorType GetFontColorType() const { return _fontColorType; }

  void SetTextLineSpacing(float spacing) { SetLineSpacing(spacing); }

  // Its digits stand as they are, as an id's or a year's do: `plain-digits="true"`.
  bool HasPlainDigits() const { return plainDigits; }
  // Its lines are cut by a count of characters before it is set, as a talk bubble's are, and so may
  // break inside a word: `cut-lines="true"`.
  bool HasCutLines() const { return cutLines; }

 protected:
  void Awake() override;

 private:
  AppliEnum::FontSize fontSize = AppliEnum::FontSize::SIZE_22;
  int fontSizeCustom = 0;
  bool plainDigits = false;
  bool cutLines = false;
  AppliEnum::FontColorType _fontColorType = AppliEnum::FontColorType::white;
  Color _fontColorCustom;
};

}  // namespace ostrel
