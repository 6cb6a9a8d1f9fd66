/*
 * Turns a card's rarity, attribute, exceed step and status rank into sprites and colours. The icon
 * classes share one bounds-checked choice from a sprite list, and the colour classes share one
 * mapping from attribute to colour, which is empty for anything but the four attributes. What
 * happens then is up to the caller: a text falls back to white, a tinted graphic keeps its colour.
 */
#include "widgets/card/card_marks.h"

#include "data/common/appli_enum/cards.h"
#include "data/common/color_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// For ColorType and FontColorType.
template <class ColorEnum>
std::optional<ColorEnum> ColorOf(AppliEnum::AttributeId attribute) {
  switch (attribute) {
    using enum AppliEnum::AttributeId;
    case ATTRIBUTE_1:
      return ColorEnum::attribute01;
    case ATTRIBUTE_2:
      return ColorEnum::attribute02;
    case ATTRIBUTE_3:
      return ColorEnum::attribute03;
    case ATTRIBUTE_4:
      return ColorEnum::attribute04;
    default:
      return std::nullopt;
  }
}

}  // namespace

OSTREL_REGISTER(SpriteChoice, _targetImage, _sprites);
OSTREL_REGISTER(RarityUnit);
OSTREL_REGISTER(AttributeUnit);
OSTREL_REGISTER(ExceedLevelUnit);
OSTREL_REGISTER(StatusRankIcon);
OSTREL_REGISTER(AttributeColor, _text);
OSTREL_REGISTER(ImageColorSetting, _colorType, _image);
OSTREL_REGISTER(AttributeStatusUnit, _imageColorSetting, _attributeUnit, _valueText);

void SpriteChoice::Choose(int index) {
  // An index outside the list clears the image. A rarity of 1 arrives here as index 0, and a
  // rarity of 0 as -1, which shows nothing.
  _targetImage->SetSprite(index >= 0 && index < std::ssize(_sprites) ? _sprites[index] : nullptr);
}

void AttributeColor::Change(AppliEnum::AttributeId attribute) {
  using AppliEnum::FontColorType;
  _text->SetFontColor(ColorOf<FontColorType>(attribute).value_or(FontColorType::white));
}

// A mark that was hidden while it was painted keeps that colour.
void ImageColorSetting::Awake() {
  if (!_isPainted) SetColor(_colorType);
}

void ImageColorSetting::SetColor(AppliEnum::ColorType type) {
  _colorType = type;
  SetColor(static_cast<std::uint32_t>(type));
}

void ImageColorSetting::SetColor(std::uint32_t color) {
  // The graphic is looked up on first use, since a colour may be set before Awake has run.
  if (!_image) _image = GetComponent<Graphic>();
  Color paint = ColorUtil::GetColorRGBA(color);
  // The colour value carries no alpha of its own, so the graphic's present one is carried over.
  paint.a = _image->Alpha();
  _image->SetColor(paint);
  _isPainted = true;
}

void ImageColorSetting::SetAttributeColor(AppliEnum::AttributeId attributeId) {
  if (const auto color = ColorOf<AppliEnum::ColorType>(attributeId)) SetColor(*color);
}

void AttributeStatusUnit::SetView(AppliEnum::AttributeId attribute, int value) {
  _imageColorSetting->SetAttributeColor(attribute);
  _attributeUnit->Change(attribute);
  _valueText->SetText(value);
}

}  // namespace ostrel
