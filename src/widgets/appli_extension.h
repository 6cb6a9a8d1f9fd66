// Shorthands for nodes and images.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace ostrel::AppliExtension {

inline void DestroyChildren(Node& node) {
  node.DestroyChildren();
}

// Keeps the image's colour.
inline void SetColorA(Image& image, float value) {
  image.SetAlpha(value);
}

}  // namespace ostrel::AppliExtension
