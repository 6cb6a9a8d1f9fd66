// The small marks of a card: its rarity, attribute, exceed step and status ranks.
#pragma once

#include <vector>

#include "data/common/appli_enum/controls.h"
#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class AttributeId;
enum class CardExceed;
enum class CardRarity;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class Graphic;
class Image;
class Sprite;

// An image that shows one sprite of a list, or none.
class SpriteChoice : public Component {
  OSTREL_COMPONENT(SpriteChoice, Component)

 protected:
  void Choose(int index);

 private:
  Ref<Image> _targetImage;
  std::vector<AssetPtr<Sprite>> _sprites;
};

// <rarity-icon>
class RarityUnit : public SpriteChoice {
  OSTREL_COMPONENT(RarityUnit, SpriteChoice)

 public:
  void Change(int rarity) { Choose(rarity - 1); }
  void Change(AppliEnum::CardRarity rarity) { Change(static_cast<int>(rarity)); }
};

// <attribute-icon>. TOTAL has no mark.
class AttributeUnit : public SpriteChoice {
  OSTREL_COMPONENT(AttributeUnit, SpriteChoice)

 public:
  void Change(int attribute) { Choose(attribute - 1); }
  void Change(AppliEnum::AttributeId attribute) { Change(static_cast<int>(attribute)); }
};

// <exceed-icon>
class ExceedLevelUnit : public SpriteChoice {
  OSTREL_COMPONENT(ExceedLevelUnit, SpriteChoice)

 public:
  void Change(int exceed) { Choose(exceed); }
  void Change(AppliEnum::CardExceed exceed) { Choose(static_cast<int>(exceed)); }
};

// <status-rank-icon>
class StatusRankIcon : public SpriteChoice {
  OSTREL_COMPONENT(StatusRankIcon, SpriteChoice)

 public:
  void Set(int statusRank) { Choose(statusRank); }
};

// The same with lettered sprites.
using StatusRankText = StatusRankIcon;

// Colours a text by attribute, or else white.
class AttributeColor : public Component {
  OSTREL_COMPONENT(AttributeColor, Component)

 public:
  void Change(AppliEnum::AttributeId attribute);

 private:
  Ref<BaseRichText> _text;
};

// Tints an image or a panel, and keeps its alpha.
class ImageColorSetting : public Component {
  OSTREL_COMPONENT(ImageColorSetting, Component)

 public:
  void SetColor(AppliEnum::ColorType type);
  // 0xRRGGBB.
  void SetColor(std::uint32_t color);
  // Does nothing for TOTAL.
  void SetAttributeColor(AppliEnum::AttributeId attributeId);

 private:
  void Awake() override;

  AppliEnum::ColorType _colorType = AppliEnum::ColorType::white;
  // Unless the template names one, the graphic on the same node.
  OptionalRef<Graphic> _image;
  bool _isPainted = false;
};

// One status with its attribute: <attribute-status>.
class AttributeStatusUnit : public Component {
  OSTREL_COMPONENT(AttributeStatusUnit, Component)

 public:
  void SetView(AppliEnum::AttributeId attribute, int value);

 private:
  Ref<ImageColorSetting> _imageColorSetting;
  Ref<AttributeUnit> _attributeUnit;
  Ref<BaseRichText> _valueText;
};

}  // namespace ostrel
