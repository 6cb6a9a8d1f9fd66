// Reads every kind of PNG with libpng, its checks of chunks and stream on. Left to itself, the
// library takes dozens of small blocks from the heap for each picture; on a worker these would lie
// among the pieces of the assets that outlive the loading, and break up its heap. So each thread
// lends it one region of its own, laid out afresh for every picture, and the heap gives nothing
// but the bitmap.
#pragma once

#include "engine/render/bitmap.h"

namespace ostrel {

// Palettes, grey of fewer than 8 bits and transparent colours come out as red, green, blue and
// alpha; 16-bit samples are rounded to 8 bits, so that 8-bit ones stored in 16 come back as they
// were. Throws AssetError when the file is damaged, or claims more pixels than a texture holds or
// than its bytes could carry, before making the bitmap.
Bitmap ReadPng(ByteView file);

}  // namespace ostrel
