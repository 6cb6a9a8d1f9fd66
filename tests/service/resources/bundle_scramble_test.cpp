/*
 * Checks the byte that ScrambleBundle XORs into the head of a bundle against worked values, and
 * the stream that XORs one byte into whatever is written or read through it.
 */
#include "service/resources/bundle_scramble.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/bytes.h"
#include "service/resources/seekable_xor_stream.h"

namespace ostrel {
namespace {

TEST(BundleScramble, XorsTheFirstBytesWithTheByteOfNameAndLength) {
  const struct {
    std::string_view name;
    std::size_t length;
    // The bytes of "abc" add up to 294. With 1000 the sum is 1294, whose low byte is 14. With 218
    // it is 512, whose low byte is 0, and 38 is expected, the low byte of 294 alone.
    std::uint8_t mask;
  } cases[] = {{"abc", 1000, 14}, {"abc", 218, 38}, {"", 512, 0}, {"あ", 1, 0xE7}, {"abc", 0, 0}};
  for (const auto& [name, length, mask] : cases) {
    Bytes bytes(length);
    ScrambleBundle(name, bytes);
    Bytes expected(std::min<std::size_t>(length, 256), mask);
    expected.resize(length);
    EXPECT_EQ(bytes, expected) << name << " " << length;
    // Read a piece at a time, its first piece alone comes out the same, given the whole length.
    Bytes start(std::min<std::size_t>(length, 300));
    ScrambleBundle(name, start, length);
    EXPECT_EQ(start, Bytes(expected.begin(), expected.begin() + start.size()))
        << name << " " << length;
  }
}

TEST(BundleScramble, TheStreamXorsWhateverPasses) {
  std::stringbuf base;
  // A space is 0x20, the bit that tells lower from upper case in ASCII letters.
  SeekableXorStream stream(base, std::ios::out, ' ');
  Bytes written = ToBytes("hello");
  stream.Write(written);
  EXPECT_EQ(base.str(), "HELLO");

  SeekableXorStream reader(base, std::ios::in, ' ');
  reader.SetPosition(3);
  EXPECT_EQ(reader.Length(), 5);
  Bytes read(4);
  ASSERT_EQ(reader.Read(read), 2u);
  EXPECT_EQ(AsText(read).substr(0, 2), "lo");
}

}  // namespace
}  // namespace ostrel
