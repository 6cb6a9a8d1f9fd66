// Reads the common kinds of PNG without a codec library. Setting up a library's decoder takes
// dozens of small blocks for each picture; on a worker these lie among the pieces of the assets
// that outlive the loading, and break up its heap. This reader keeps one inflater and two rows
// for each thread, and takes nothing else from the heap but the bitmap.
#pragma once

#include <optional>

#include "engine/render/bitmap.h"

namespace ostrel {

// Empty when the file is a PNG of a kind that this reader leaves to the library: interlaced, or
// with other than 8 bits to a sample. Throws AssetError when the file is damaged or too large.
std::optional<Bitmap> ReadPng(ByteView file);

}  // namespace ostrel
