// Enlarges a picture on screens that are wider than it was designed for, so that it still covers.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_value.h"

namespace ostrel {

class AspectScaler : public Component {
  OSTREL_COMPONENT(AspectScaler, Component)

 public:
  // The design's width at a height of 720.
  enum class OriginalSizeType { SIZE_720 = 720, SIZE_1560 = 1560, SIZE_2048 = 2048 };

 private:
  void Awake() override;

  // In a template, the number.
  OriginalSizeType originalSizeType = OriginalSizeType::SIZE_1560;
};

template <>
inline constexpr bool kReadAsNumber<AspectScaler::OriginalSizeType> = true;

}  // namespace ostrel
