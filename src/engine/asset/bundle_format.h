// The bytes of a bundle: a signature, a table of typed and named entries, then their contents.
#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace ostrel {

struct BundleEntry {
  std::string kind;
  std::string name;
  ByteView bytes;
};

Bytes PackBundle(const std::vector<BundleEntry>& entries);

// The entries point into `bundle`. Throws AssetError when it is damaged.
std::vector<BundleEntry> UnpackBundle(ByteView bundle);

}  // namespace ostrel
