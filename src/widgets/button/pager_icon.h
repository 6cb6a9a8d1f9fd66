// One dot of a page indicator.
#pragma once

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Sprite;

class PagerIcon : public Component {
  OSTREL_COMPONENT(PagerIcon, Component)

 public:
  void SetOnOff(bool isOn);

 private:
  Ref<Image> _image;
  AssetPtr<Sprite> _on;
  AssetPtr<Sprite> _off;
};

}  // namespace ostrel
