#include "service/core/gzip_util.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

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

// The pieces that a stream has unpacked to, in order.
class Unpacked {
 public:
  explicit Unpacked(std::size_t expected) { _first.reserve(expected); }

  std::size_t Size() const { return _size; }

  // Room for at most `most` bytes more, where they come next.
  std::span<std::uint8_t> Room(std::size_t most) {
    // Past what the trailer said, the bytes go into pieces of their own: growing one buffer would
    // hold the old and the new at once, twice what the stream has unpacked to so far.
    Bytes* into = &_first;
    if (_first.size() == _first.capacity()) {
      if (_pieces.empty() || _pieces.back().size() == _pieces.back().capacity()) {
        _pieces.emplace_back().reserve(kPieceSize);
      }
      into = &_pieces.back();
    }
    const std::size_t room = std::min({into->capacity() - into->size(), kChunkSize, most});
    const std::size_t filled = into->size();
    into->resize(filled + room);
    _last = into;
    return {into->data() + filled, room};
  }

  // Of the last room, `unused` bytes were not filled.
  void Keep(std::size_t room, std::size_t unused) {
    _last->resize(_last->size() - unused);
    _size += room - unused;
  }

  Bytes Join() && {
    if (_pieces.empty()) return std::move(_first);
    Bytes whole;
    whole.reserve(_size);
    whole.insert(whole.end(), _first.begin(), _first.end());
    Bytes().swap(_first);
    for (Bytes& piece : _pieces) {
      whole.insert(whole.end(), piece.begin(), piece.end());
      Bytes().swap(piece);
    }
    return whole;
  }

 private:
  static constexpr std::size_t kPieceSize = std::size_t{4} << 20;

  Bytes _first;
  std::vector<Bytes> _pieces;
  Bytes* _last = nullptr;
  std::size_t _size = 0;
};

}  // namespace

Bytes Decompress(ByteView compressed, std::size_t limit) {
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kGZipWindowBits) != Z_OK) throw GZipError("cannot start to gunzip");
  const StreamGuard guard(&stream, inflateEnd);

  // Growing step by step would cost as much as the unpacking itself.
  Unpacked plain(std::min(ExpectedSize(compressed), limit));
  while (true) {
    // At the limit, one byte more tells a stream that goes on from one that ends there, and no
    // more than that one byte is ever taken past it.
    const std::span<std::uint8_t> room = plain.Room(limit + 1 - plain.Size());
    stream.next_out = room.data();
    stream.avail_out = static_cast<uInt>(room.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw GZipError(status == Z_BUF_ERROR ? "the gzip stream is cut short"
                                            : "the gzip stream is damaged");
    }
    plain.Keep(room.size(), stream.avail_out);
    if (plain.Size() > limit) {
      throw GZipError(fmt::format("the gzip stream unpacks to more than {} bytes", limit));
    }
    if (status == Z_STREAM_END) {
      // A stream may be several members in a row.
      if (stream.avail_in == 0 || *stream.next_in != kFirstMagicByte)
        return std::move(plain).Join();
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
