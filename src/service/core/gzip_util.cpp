#include "service/core/gzip_util.h"

#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace ostrel::GZipUtil {
namespace {

// Adding 16 makes zlib use the gzip wrapper.
constexpr int kGZipWindowBits = MAX_WBITS + 16;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::uint8_t kFirstMagicByte = 0x1F;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
  return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

Bytes Decompress(ByteView compressed) {
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kGZipWindowBits) != Z_OK) throw GZipError("cannot start to gunzip");
  const StreamGuard guard(&stream, inflateEnd);

  Bytes plain;
  Bytes chunk(kChunkSize);
  while (true) {
    stream.next_out = chunk.data();
    stream.avail_out = kChunkSize;
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw GZipError(status == Z_BUF_ERROR ? "the gzip stream is cut short"
                                            : "the gzip stream is damaged");
    }
    plain.insert(plain.end(), chunk.data(), stream.next_out);
    if (status == Z_STREAM_END) {
      // A stream may be several members in a row.
      if (stream.avail_in == 0 || *stream.next_in != kFirstMagicByte) return plain;
      inflateReset(&stream);
    }
  }
}

Bytes Compress(ByteView plain) {
  z_stream stream = StreamOver(plain);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGZipWindowBits, MAX_MEM_LEVEL,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw GZipError("cannot start to gzip");
  }
  const StreamGuard guard(&stream, deflateEnd);

  Bytes compressed(deflateBound(&stream, plain.size()));
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw GZipError("cannot gzip");
  compressed.resize(stream.total_out);
  return compressed;
}

}  // namespace ostrel::GZipUtil
