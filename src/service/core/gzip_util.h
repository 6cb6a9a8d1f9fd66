// Packs and unpacks whole gzip streams. Any thread may call these.
#pragma once

#include <cstddef>
#include <stdexcept>

#include "engine/core/bytes.h"

namespace ostrel {

class GZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace GZipUtil {

// Throws GZipError for a damaged or cut stream, and for one that unpacks to more than `limit`
// bytes, which it stops at: a few bytes of gzip can stand for far more than the memory.
Bytes Decompress(ByteView compressed, std::size_t limit);
// The same input always gives the same bytes.
Bytes Compress(ByteView plain);

}  // namespace GZipUtil
}  // namespace ostrel
