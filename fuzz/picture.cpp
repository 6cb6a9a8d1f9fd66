// A picture as it comes in a bundle. Whatever it decodes to must be as large as it says.
#include "engine/render/bitmap.h"
#include "fuzz/target.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  const Bitmap bitmap = DecodePicture(input);
  Insist(bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= Bitmap::kMaxSide &&
             bitmap.height <= Bitmap::kMaxSide &&
             bitmap.rgba.size() == std::size_t{4} * bitmap.width * bitmap.height,
         "a picture's size and its pixels disagree");
}

}  // namespace ostrel
