#include "engine/render/bitmap.h"

#include <cstdint>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/asset.h"
#include "tests/support/address_space.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A RIFF file of one chunk, whose header is `head` and the rest zeros, `length` bytes in all.
Bytes WebP(std::string_view chunk, std::string head, std::size_t length) {
  std::string file = "RIFF....WEBP" + std::string(chunk) + "....";
  file += head;
  file.resize(length, '\0');
  return ToBytes(file);
}

std::string Le32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// The sides are 4096 by 4096, as many pixels as the game takes, in 42 bytes: the library would
// take 64 MB for them before it found that nothing follows.
Bytes HugeClaim() {
  return WebP("VP8L", "\x2f\xff\xcf\xff\x13", 42);
}

TEST(Bitmap, RefusesAWebPThatClaimsMoreThanItsFileCouldHold) {
  const std::pair<Bytes, const char*> cases[] = {
      {HugeClaim(), "it claims more pixels than its file could hold"},
      // Lossy, 16383 by 16383; extended, 8193 by 1.
      {WebP("VP8 ", std::string("\0\0\0\x9d\x01\x2a\xff\x3f\xff\x3f", 10), 64), "too large"},
      {WebP("VP8X", std::string("\0\0\0\0\x00\x20\0\0\0\0", 10), 64), "too large"},
      // Lossless, 4097 by 4096: sides that a texture could hold, of more pixels than the game
      // shows.
      {WebP("VP8L", std::string("\x2f\x00\xd0\xff\x03", 5), 4 << 20), "too large"},
      // Too short for its header, a wrong signature, and a chunk that no picture starts with.
      {WebP("VP8L", "\x2f\0", 22), "damaged"},
      {WebP("VP8 ", std::string("\0\0\0\x9d\x01\x2b\x01\0\x01\0", 10), 64), "damaged"},
      {WebP("ALPH", "", 64), "damaged"},
  };
  for (const auto& [file, message] : cases) {
    EXPECT_THAT([&] { DecodePicture(file); }, ThrowsMessage<AssetError>(HasSubstr(message)))
        << message;
  }
}

// An extended file whose canvas is one pixel, and whose picture chunk after it claims 4096 by
// 4096: the library sizes its frame by the picture chunk.
Bytes HugeClaimBehindASmallCanvas() {
  const std::string canvas = "VP8X" + Le32(10) + std::string(10, '\0');
  const std::string picture = "VP8L" + Le32(6) + std::string("\x2f\xff\xcf\xff\x13\0", 6);
  const std::string body = "WEBP" + canvas + picture;
  return ToBytes("RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body);
}

// A canvas chunk that declares `length` bytes, under the 10 of its header, yet is followed by a
// whole header all the same, which the library reads; then a picture chunk of 4096 by 4096.
Bytes HugeClaimBehindAShortCanvas(std::uint32_t length) {
  const std::string canvas = "VP8X" + Le32(length) + std::string(10, '\0');
  const std::string picture = "VP8L" + Le32(6) + std::string("\x2f\xff\xcf\xff\x13\0", 6);
  const std::string body = "WEBP" + canvas + picture + std::string(8, '\0');
  return ToBytes("RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body);
}

// Within an address space too small for the frame that it claims, the claim is refused as such.
struct HugeClaimCase {
  Bytes (*file)();
  const char* refusal;
};

class BitmapHugeClaim : public testing::TestWithParam<HugeClaimCase> {};

TEST_P(BitmapHugeClaim, IsRefusedBeforeTakingItsMemory) {
  const Bytes huge = GetParam().file();
  const auto refuse = [&] { ReadWithinLittleRoom([&] { DecodePicture(huge); }); };
  EXPECT_EXIT(refuse(), testing::ExitedWithCode(0), GetParam().refusal);
}

// 8192 by 8192, sides that a texture could hold, in a file long enough for them: larger than any
// picture that the game shows, it is refused all the same, where the library would take 297 MB
// before it found the file empty.
Bytes HugeClaimInALongFile() {
  return WebP("VP8L", "\x2f\xff\xdf\xff\x17", 300'000);
}

constexpr const char* kTooMany = "it claims more pixels than its file";
constexpr const char* kTooShort = "a chunk is too short for its kind";

INSTANTIATE_TEST_SUITE_P(
    Bitmap, BitmapHugeClaim,
    testing::Values(HugeClaimCase{&HugeClaimInALongFile, "the picture is too large"},
                    HugeClaimCase{&HugeClaim, kTooMany},
                    HugeClaimCase{&HugeClaimBehindASmallCanvas, kTooMany},
                    HugeClaimCase{[] { return HugeClaimBehindAShortCanvas(0); }, kTooShort},
                    HugeClaimCase{[] { return HugeClaimBehindAShortCanvas(4); }, kTooShort},
                    HugeClaimCase{[] { return HugeClaimBehindAShortCanvas(8); }, kTooShort}));

}  // namespace
}  // namespace ostrel
