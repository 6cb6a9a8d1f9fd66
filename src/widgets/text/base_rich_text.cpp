/*
 * Keeps a size class and a colour class beside the plain values of the underlying text. Awake
 * derives the size class from the size already set, and the setters update class and text
 * together. The last number given is remembered, to tell later whether the text still shows it.
 */
#include "widgets/text/base_rich_text.h"

#include <string>

#include "data/common/appli_enum/controls.h"
#include "data/common/color_util.h"
#include "engine/scene/register.h"

namespace ostrel {
namespace {

// The size classes are the even sizes between these two.
constexpr int kSmallestClass = static_cast<int>(AppliEnum::FontSize::SIZE_14);
constexpr int kLargestClass = static_cast<int>(AppliEnum::FontSize::SIZE_30);

}  // namespace

OSTREL_REGISTER(BaseRichText, fontSizeCustom, plainDigits, cutLines, dateForm, _fontColorCustom);

void BaseRichText::Awake() {
  const int size = static_cast<int>(Text::FontSize());
  const bool hasClass = size >= kSmallestClass && size <= kLargestClass && size % 2 == 0;
  fontSize = hasClass ? static_cast<AppliEnum::FontSize>(size) : AppliEnum::FontSize::CUSTOM;
  // An odd size such as 15 has no class, so it becomes CUSTOM with 15 as its custom size.
  if (!hasClass || fontSizeCustom == 0) fontSizeCustom = size;
}

void BaseRichText::SetText(std::int64_t number) {
  SetText(std::to_string(number));
  // Kept after the text changes and never cleared, so HasPlainDigits compares it with the current
  // text: after 2024, the text "2,024" no longer counts as plain.
  _shownNumber = number;
}

bool BaseRichText::HasPlainDigits() const {
  return plainDigits || (_shownNumber && GetText() == std::to_string(*_shownNumber));
}

void BaseRichText::SetFontSize(AppliEnum::FontSize size) {
  // Saves the current size before a class replaces it, so that CUSTOM can bring it back.
  if (fontSizeCustom == 0) fontSizeCustom = static_cast<int>(Text::FontSize());
  fontSize = size;
  SetFontSize(size == AppliEnum::FontSize::CUSTOM ? fontSizeCustom : static_cast<int>(size));
}

void BaseRichText::SetFontSizeMin(AppliEnum::FontSize min) {
  SetMinFontSize(static_cast<int>(min));
}

int BaseRichText::GetFontSize() const {
  return fontSize == AppliEnum::FontSize::CUSTOM ? fontSizeCustom
                                                 : static_cast<int>(FittedFontSize());
}

void BaseRichText::SetFontColor(AppliEnum::FontColorType cType) {
  _fontColorType = cType;
  SetColor(cType == AppliEnum::FontColorType::custom ? _fontColorCustom
                                                     : ColorUtil::GetColorRGBA(cType));
}

}  // namespace ostrel
