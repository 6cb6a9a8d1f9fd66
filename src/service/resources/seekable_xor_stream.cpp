/*
 * Passes reads, writes and seeks on to the wrapped buffer and XORs the data on the way. The key
 * does not depend on the position, so reading can start anywhere after a seek.
 */
#include "service/resources/seekable_xor_stream.h"

#include <numeric>
#include <streambuf>

#include "engine/core/bytes.h"

namespace ostrel {

// For "zzz" the sum is 366, which leaves 110. The order of the letters does not matter.
std::uint8_t SeekableXorStream::CaculateKey(std::string_view assetBundleName) {
  const ByteView bytes = AsBytes(assetBundleName);
  return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

// Measured by seeking to the end, so the old position has to be put back afterwards.
std::int64_t SeekableXorStream::Length() {
  const std::int64_t position = Position();
  const std::int64_t length = Seek(0, std::ios::end);
  SetPosition(position);
  return length;
}

std::int64_t SeekableXorStream::Seek(std::int64_t offset, std::ios::seekdir origin) {
  return _baseStream.pubseekoff(offset, origin, _mode);
}

void SeekableXorStream::Flush() {
  if (_baseStream.pubsync() != 0) throw std::ios::failure("the stream cannot be flushed");
}

std::size_t SeekableXorStream::Read(std::span<std::uint8_t> buffer) {
  const auto count = _baseStream.sgetn(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  Cipher(buffer);
  return static_cast<std::size_t>(count);
}

void SeekableXorStream::Write(std::span<std::uint8_t> buffer) {
  Cipher(buffer);
  if (_baseStream.sputn(AsText(buffer).data(), std::ssize(buffer)) != std::ssize(buffer)) {
    throw std::ios::failure("the stream cannot be written");
  }
}

// XOR undoes itself, so one method serves both ways: 0x41 with key 0x03 becomes 0x42, and then
// 0x41 again.
void SeekableXorStream::Cipher(std::span<std::uint8_t> buffer) const {
  for (std::uint8_t& byte : buffer) byte ^= _key;
}

}  // namespace ostrel
