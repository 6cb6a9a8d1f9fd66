// Shorthands that keep each loader operation to its bundle name. Only the loaders include this.
#pragma once

#include <fmt/format.h>

#include "engine/core/wait.h"
#include "shell/loaders/picture_load.h"

namespace ostrel::loading {

inline Task<> Into(const Ref<Image>& image, std::string bundle, const CancellationToken& ct = {},
                   bool isNotify = true) {
  return WithoutResult(
      SpriteLoader::LoadImageFromAssetBundlePath(std::move(bundle), image, isNotify, ct));
}

// Downloads nothing for an image that is already gone.
inline Task<> IntoLiving(const Ref<Image>& image, std::string bundle,
                         const CancellationToken& ct = {}, bool isNotify = true) {
  return image ? Into(image, std::move(bundle), ct, isNotify) : Task<>();
}

// "misc/textures/<folder>/<name>_png", where most pictures lie.
template <class Name>
std::string Png(std::string_view folder, const Name& name) {
  return fmt::format("misc/textures/{}/{}_png", folder, name);
}

// A minus sign does not count as a digit.
inline std::string Padded(int number, int digits) {
  return fmt::format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

}  // namespace ostrel::loading
