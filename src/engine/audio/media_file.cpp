/*
 * Writes and reads tagged, checksummed runs of bytes. The writer appends fields behind the tag,
 * and `Finish` seals them with a checksum of everything before it. The reader tests tag and
 * checksum in its constructor, so fields come only from bytes that passed. They must be read in
 * the order they were written, since `Take` moves `_rest` past whatever it hands out.
 */
#include "engine/audio/media_file.h"

#include <limits>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/core/asset.h"

namespace ostrel {
namespace {

constexpr std::size_t kNumberSize = sizeof(std::uint32_t);

std::uint32_t Checksum(ByteView bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

std::uint32_t ToNumber(ByteView bytes) {
  std::uint32_t value = 0;
  // Each byte is widened before the shift, as it would otherwise become a signed int. The bytes 2,
  // 1, 0, 0 give 2 + 256 = 258.
  for (std::size_t i = 0; i < kNumberSize; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
  return value;
}

}  // namespace

void MediaWriter::Number(std::int64_t value) {
  for (std::size_t i = 0; i < kNumberSize; ++i) {
    // Only the low 32 bits are kept, so -1 reads back as 4294967295, which `MediaReader::Number`
    // rejects.
    _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

void MediaWriter::Block(ByteView bytes) {
  Number(std::ssize(bytes));
  _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

Bytes MediaWriter::Finish() {
  Number(Checksum(_bytes));
  return std::move(_bytes);
}

MediaReader::MediaReader(ByteView file, std::string_view tag, std::string name)
    : _name(std::move(name)) {
  // The size is tested first, as the last four bytes of a shorter file cannot be taken.
  if (file.size() < tag.size() + kNumberSize || !AsText(file).starts_with(tag)) {
    Fail("it is not a file of this kind");
  }
  const ByteView checked = file.first(file.size() - kNumberSize);
  if (Checksum(checked) != ToNumber(file.last(kNumberSize))) Fail("its checksum is wrong");
  _rest = checked.subspan(tag.size());
}

int MediaReader::Number(int min, int max) {
  const std::int64_t value = ToNumber(Take(kNumberSize));
  if (value < min || value > max) Fail(fmt::format("{} is not within {} to {}", value, min, max));
  return static_cast<int>(value);
}

ByteView MediaReader::Block() {
  return Take(Number(0, std::numeric_limits<int>::max()));
}

void MediaReader::Fail(std::string_view reason) const {
  throw AssetError(fmt::format("{} is damaged: {}", _name, reason));
}

ByteView MediaReader::Take(std::size_t size) {
  if (size > _rest.size()) Fail("it ends too early");
  const ByteView taken = _rest.first(size);
  _rest = _rest.subspan(size);
  return taken;
}

}  // namespace ostrel
