// The framing that sounds, cue sheets and movies share: a four-letter tag, little-endian fields
// and a CRC-32 of it all. These files are read as they are stored, so they must check themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ostrel {

class MediaWriter {
 public:
  explicit MediaWriter(std::string_view tag) : _bytes(ToBytes(tag)) {}

  void Number(std::int64_t value);
  void Block(ByteView bytes);
  Bytes Finish();

 private:
  Bytes _bytes;
};

// Every call throws AssetError, naming the file, when the bytes are not what was written.
class MediaReader {
 public:
  MediaReader(ByteView file, std::string_view tag, std::string name);

  int Number(int min, int max);
  // The number of entries of a list that follows.
  int Count() { return Number(0, static_cast<int>(_rest.size() / sizeof(std::uint32_t))); }
  // A view into the file.
  ByteView Block();

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  ByteView Take(std::size_t size);

  ByteView _rest;
  std::string _name;
};

}  // namespace ostrel
