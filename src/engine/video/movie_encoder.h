// Compresses pictures into the packets of a MovieFile. The same pictures give the same bytes.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/video/movie_file.h"

namespace ostrel {

// `draw` is asked for each frame in turn, and answers in the format's size.
std::vector<MoviePacket> EncodeMovie(const MovieFormat& format, int frameTotal,
                                     const std::function<Bitmap(int frame)>& draw);

}  // namespace ostrel
