// Packs and unpacks whole gzip streams. Any thread may call these.
#pragma once

#include <stdexcept>

#include "engine/core/bytes.h"

namespace ostrel {

class GZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace GZipUtil {

// Throws GZipError for a damaged or cut stream.
Bytes Decompress(ByteView compressed);
// The same input always gives the same bytes.
Bytes Compress(ByteView plain);

}  // namespace GZipUtil
}  // namespace ostrel
