// The label of every screen: a text with the application's classes of size and colour.
#pragma once

#include <cstdint>
#include <optional>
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

  // A number in plain decimal, "12345". A screen that groups an amount's digits hands in the text
  // of `IntToAmountString`.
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

  // Its digits stand as they are: those of an id, a year or a figure that its screen writes plain,
  // as its template says with `plain-digits="true"`, or the number that it was last given.
  bool HasPlainDigits() const;
  // For a label whose words come from its caller, as a message popup's: the caller's screen writes
  // its figures plain.
  void SetPlainDigits(bool plain) { plainDigits = plain; }
  // The form in which its screen writes its dates, as `date-form="yyyy/M/d HH:mm"` says; empty
  // where they take the game's usual forms.
  std::string_view DateForm() const { return dateForm; }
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
  std::string dateForm;
  std::optional<std::int64_t> _shownNumber;
  AppliEnum::FontColorType _fontColorType = AppliEnum::FontColorType::white;
  Color _fontColorCustom;
};

}  // namespace ostrel
