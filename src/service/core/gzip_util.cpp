#include "service/core/gzip_util.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#define ZLIB_CONST
#include <zlib.h>

namespace ostrel::GZipUtil {
namespace {

// Adding 16 makes zlib use the gzip wrapper.
constexpr int kGZipWindowBits = MAX_WBITS + 16;
constexpr std::size_t kChunkSize = 256 * 1024;
constexpr std::uint8_t kFirstMagicByte = 0x1F;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
  return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

// A stream ends with the plain size of its last member. It may be damaged, so this is only a hint.
std::size_t ExpectedSize(ByteView compressed) {
  constexpr std::size_t kSizeBytes = 4;
  constexpr std::size_t kLargestLikelyRatio = 64;
  if (compressed.size() < kSizeBytes) return 0;
  const ByteView field = compressed.last(kSizeBytes);
  std::size_t size = 0;
  for (std::size_t i = 0; i < kSizeBytes; ++i) size |= std::size_t{field[i]} << (8 * i);
  return std::min(size, compressed.size() * kLargestLikelyRatio);
}

}  // namespace

Bytes Decompress(ByteView compressed, std::size_t limit) {
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kGZipWindowBits) != Z_OK) throw GZipError("cannot start to gunzip");
  const StreamGuard guard(&stream, inflateEnd);

  Bytes plain;
  // Growing step by step would cost as much as the unpacking itself.
  plain.reserve(std::min(ExpectedSize(compressed), limit));
  while (true) {
    const std::size_t filled = plain.size();
    const std::size_t spare = plain.capacity() - filled;
    // At the limit, one byte more tells a stream that goes on from one that ends there.
    const std::size_t room = std::max<std::size_t>(
        std::min(spare == 0 ? kChunkSize : std::min(spare, kChunkSize), limit - filled), 1);
    // Doubling would reach past the limit by as much again, and no more than one byte past it is
    // ever needed.
    if (filled + room > plain.capacity()) {
      const std::size_t most = std::max(limit, limit + 1);
      plain.reserve(std::min(std::max(plain.capacity() * 2, filled + room), most));
    }
    plain.resize(filled + room);
    stream.next_out = plain.data() + filled;
    stream.avail_out = static_cast<uInt>(room);
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw GZipError(status == Z_BUF_ERROR ? "the gzip stream is cut short"
                                            : "the gzip stream is damaged");
    }
    plain.resize(plain.size() - stream.avail_out);
    if (plain.size() > limit) {
      throw GZipError(fmt::format("the gzip stream unpacks to more than {} bytes", limit));
    }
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
