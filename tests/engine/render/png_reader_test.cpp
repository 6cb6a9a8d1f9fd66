/*
 * Checks ReadPng against pictures from three sources: encoded on the spot by libavcodec, stored in
 * a folder beside their expected pixels, and assembled chunk by chunk in HandMade. For the first
 * two, the pixels are compared with values that were worked out or stored apart from the reader.
 * The hand-made ones mostly carry one fault each and must end in an AssetError. Where a test
 * compares the message too, it proves which check refused the picture, not just that some check
 * did.
 */
#include "engine/render/png_reader.h"

#include <filesystem>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <zlib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include "engine/core/asset.h"
#include "engine/os/files.h"
#include "tests/support/address_space.h"

namespace ostrel {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr int kWidth = 7;
constexpr int kHeight = 5;

// Neighbours along a row, down a column and within a pixel all differ, and the x * y term changes
// the step from row to row, so a filter undone with the wrong neighbour shows up. The sum wraps to
// a byte: x 6, y 4, channel 3 gives 1009, stored as 241.
std::uint8_t Sample(int x, int y, int channel) {
  return static_cast<std::uint8_t>(x * 37 + y * 91 + channel * 53 + x * y * 11);
}

// Packs alpha, red, green and blue from the top byte down, as PAL8 entries are laid out; index 1
// gives 0xD725C05B. The pixels use only indices 0 to 5. From 7 up, 255 - 40 * index is negative
// and the shift keeps just its low byte.
std::uint32_t PaletteEntry(int index) {
  const std::uint32_t alpha = index == 0 ? 0 : 255 - 40 * index;
  return alpha << 24 | static_cast<std::uint32_t>(Sample(index, 0, 0)) << 16 |
         static_cast<std::uint32_t>(Sample(index, 1, 1)) << 8 | Sample(index, 2, 2);
}

// One pixel layout: what the encoder is fed, how many bytes a pixel takes there, and how those
// bytes should look once read back as RGBA. For the palette the single byte is an index.
struct Kind {
  AVPixelFormat format;
  int channels;
  std::function<Rgba(const std::uint8_t*)> toRgba;
};

// The library writes the picture; the reader must give back what went in.
Bytes WriteWithLibrary(const Kind& kind, const char* prediction) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
  AVCodecContext* context = avcodec_alloc_context3(codec);
  AVFrame* frame = av_frame_alloc();
  frame->width = context->width = kWidth;
  frame->height = context->height = kHeight;
  frame->format = context->pix_fmt = kind.format;
  context->time_base = {1, 1};
  // A private option of the encoder, so it has to be set before avcodec_open2 reads it.
  av_opt_set(context->priv_data, "pred", prediction, 0);
  // The buffer is sized from the frame's width, height and format, which must be set by now.
  // EXPECT is used since ASSERT cannot return from a function that yields a value.
  EXPECT_GE(av_frame_get_buffer(frame, 0), 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth * kind.channels; ++x) {
      // Rows start linesize apart, which may be more than the bytes of a row because of alignment.
      frame->data[0][y * frame->linesize[0] + x] =
          kind.format == AV_PIX_FMT_PAL8 ? (x + y) % 6
                                         : Sample(x / kind.channels, y, x % kind.channels);
    }
  }
  // PAL8 keeps its 256 colours in the second plane, apart from the indices.
  if (kind.format == AV_PIX_FMT_PAL8) {
    for (int i = 0; i < 256; ++i)
      reinterpret_cast<std::uint32_t*>(frame->data[1])[i] = PaletteEntry(i);
  }
  AVPacket* packet = av_packet_alloc();
  EXPECT_GE(avcodec_open2(context, codec, nullptr), 0);
  EXPECT_GE(avcodec_send_frame(context, frame), 0);
  EXPECT_GE(avcodec_receive_packet(context, packet), 0);
  // The bytes are copied out because freeing the packet releases them.
  Bytes file(packet->data, packet->data + packet->size);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&context);
  return file;
}

TEST(PngReader, ReadsEveryKindAndFilterThatTheLibraryWrites) {
  const std::vector<std::pair<const char*, Kind>> kinds = {
      {"grey", {AV_PIX_FMT_GRAY8, 1, [](const auto* s) { return Rgba{s[0], s[0], s[0], 255}; }}},
      {"grey and alpha",
       {AV_PIX_FMT_YA8, 2, [](const auto* s) { return Rgba{s[0], s[0], s[0], s[1]}; }}},
      {"colour", {AV_PIX_FMT_RGB24, 3, [](const auto* s) { return Rgba{s[0], s[1], s[2], 255}; }}},
      {"colour and alpha",
       {AV_PIX_FMT_RGBA, 4, [](const auto* s) { return Rgba{s[0], s[1], s[2], s[3]}; }}},
      {"palette",
       {AV_PIX_FMT_PAL8, 1,
        [](const auto* s) {
          const std::uint32_t entry = PaletteEntry(s[0]);
          return Rgba{static_cast<std::uint8_t>(entry >> 16), static_cast<std::uint8_t>(entry >> 8),
                      static_cast<std::uint8_t>(entry), static_cast<std::uint8_t>(entry >> 24)};
        }}},
  };
  for (const auto& [name, kind] : kinds) {
    for (const char* prediction : {"none", "sub", "up", "avg", "paeth", "mixed"}) {
      const Bitmap bitmap = ReadPng(WriteWithLibrary(kind, prediction));
      // A wrong size stops the test here, before At is asked for pixels that may not exist.
      ASSERT_EQ(bitmap.width, kWidth);
      ASSERT_EQ(bitmap.height, kHeight);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          // Rebuilds the bytes that WriteWithLibrary put at this pixel; the two formulas must stay
          // the same.
          std::array<std::uint8_t, 4> samples{};
          for (int c = 0; c < kind.channels; ++c) {
            samples[c] = kind.format == AV_PIX_FMT_PAL8 ? (x + y) % 6 : Sample(x, y, c);
          }
          EXPECT_EQ(bitmap.At(x, y), kind.toRgba(samples.data()))
              << name << ", " << prediction << " at " << x << "," << y;
        }
      }
    }
  }
}

// Written by pictures/make.py, which says what they hold.
const std::filesystem::path kCorpus = "tests/engine/render/pictures";

TEST(PngReader, ReadsEveryKindOfPictureExactlyAndRefusesDamagedOnes) {
  const std::string damaged = "the picture is damaged: ";
  // Maps a file's stem to the exact message expected. Entries are taken out as their files turn
  // up, so what is left at the end names missing pictures.
  std::map<std::string, std::string> refusals = {
      {"damaged-cut-in-its-data", damaged + "the file ends early"},
      {"damaged-cut-before-its-end", damaged + "the file ends early"},
      {"damaged-crc-of-data", damaged + "IDAT: CRC error"},
      {"damaged-crc-of-text", damaged + "tEXt: CRC error"},
      {"damaged-stream-checksum", damaged + "IDAT: incorrect data check"},
      {"damaged-huge-claim", damaged + "it claims more rows than its file could hold"},
      {"too-wide", "the picture is too large"},
  };
  int sound = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".png") continue;
    const std::string name = path.stem();
    const Bytes file = ReadFile(path);
    // The handle is empty when the name has no entry, and the picture then counts as a sound one.
    if (const auto refusal = refusals.extract(name)) {
      EXPECT_THAT([&] { ReadPng(file); },
                  testing::ThrowsMessage<AssetError>(testing::StrEq(refusal.mapped())))
          << name;
      continue;
    }
    // The expected pixels lie beside the picture under the same stem. The path is copied since
    // replace_extension changes it in place.
    const Bytes pixels = ReadFile(std::filesystem::path(path).replace_extension(".rgba"));
    Bitmap bitmap;
    ASSERT_NO_THROW(bitmap = ReadPng(file)) << name;
    EXPECT_EQ(bitmap.width, 13) << name;
    EXPECT_EQ(bitmap.height, 11) << name;
    EXPECT_TRUE(std::ranges::equal(bitmap.rgba, pixels)) << name;
    ++sound;
  }
  EXPECT_THAT(refusals, testing::IsEmpty()) << "pictures missing from " << kCorpus;
  // Five kinds, most at several depths, each plain and interlaced, most with and without a key.
  EXPECT_EQ(sound, 57);
}

// Within an address space too small for the bitmap that it claims, the claim is refused as such.
TEST(PngReader, RefusesAHugeClaimBeforeTakingItsMemory) {
  const Bytes huge = ReadFile(kCorpus / "damaged-huge-claim.png");
  // The thread's scratch region is made before the limit.
  ReadPng(ReadFile(kCorpus / "grey-1.png"));
  // EXPECT_EXIT runs this in a child process and matches the text against the child's standard
  // error, so the helper has to print the refusal and exit with 0.
  const auto refuse = [&] { ReadWithinLittleRoom([&] { ReadPng(huge); }); };
  EXPECT_EXIT(refuse(), testing::ExitedWithCode(0), "it claims more rows than its file");
}

// Writes a picture by hand, for the kinds and faults that the library never writes.
struct HandMade {
  // The defaults make a sound picture of one grey pixel with the value 200, so a test need only
  // name what it changes.
  int width = 1;
  int height = 1;
  int depth = 8;
  int colour = 0;
  int interlacing = 0;
  // Chunks placed between the header and the data, in this order.
  std::vector<std::pair<std::string, Bytes>> before;
  // The unpacked rows, each led by its filter byte. They do not follow from the size: a width of 2
  // needs three bytes, and the default holds two.
  Bytes rows = {0, 200};

  Bytes File() const {
    Bytes file(AsBytes("\x89PNG\r\n\x1a\n").begin(), AsBytes("\x89PNG\r\n\x1a\n").end());
    const auto put = [&](std::string_view type, ByteView data) {
      const auto word = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) file.push_back(value >> shift);
      };
      word(static_cast<std::uint32_t>(data.size()));
      // The checksum covers the type and the data but not the length, so it starts after the
      // length.
      const std::size_t start = file.size();
      file.insert(file.end(), type.begin(), type.end());
      file.insert(file.end(), data.begin(), data.end());
      word(crc32_z(0, file.data() + start, file.size() - start));
    };
    const auto big = [](std::uint32_t value) {
      return std::array<std::uint8_t, 4>{
          static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    };
    Bytes header;
    for (const auto part : {big(width), big(height)})
      header.insert(header.end(), part.begin(), part.end());
    header.insert(header.end(),
                  {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colour), 0, 0,
                   static_cast<std::uint8_t>(interlacing)});
    put("IHDR", header);
    for (const auto& [type, data] : before) put(type, data);
    // compressBound gives the most that the packed rows can take; compress then sets packedSize to
    // what they did take.
    Bytes packed(compressBound(rows.size()));
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, rows.data(), rows.size());
    packed.resize(packedSize);
    // The stream is split in two, so the reader must join the IDAT chunks before or while it
    // unpacks them.
    put("IDAT", ByteView(packed).first(packed.size() / 2));
    put("IDAT", ByteView(packed).subspan(packed.size() / 2));
    put("IEND", {});
    return file;
  }
};

TEST(PngReader, RefusesWhatNoSoundPictureHolds) {
  // One colour of three bytes, so index 0 is the only valid one, and a second alpha has no colour
  // to belong to.
  const Bytes palette = {1, 2, 3};
  const std::vector<std::pair<std::string, HandMade>> faults = {
      {"no width", {.width = 0}},
      {"a depth that the colour cannot have", {.depth = 3}},
      {"an unknown colour", {.colour = 5}},
      {"an unknown filter", {.rows = {5, 200}}},
      {"rows cut short", {.width = 2}},
      {"a palette missing", {.colour = 3, .rows = {0, 0}}},
      {"an index past the palette", {.colour = 3, .before = {{"PLTE", palette}}, .rows = {0, 1}}},
      {"more alphas than colours",
       {.colour = 3, .before = {{"PLTE", palette}, {"tRNS", {1, 2}}}, .rows = {0, 0}}},
      {"an unknown critical chunk", {.before = {{"ZZZZ", {}}}}},
  };
  for (const auto& [name, picture] : faults) {
    EXPECT_THROW(ReadPng(picture.File()), AssetError) << name;
  }
  // Too tall for a texture, or of more pixels than any picture that the game shows: refused
  // before anything else is asked of them.
  for (const HandMade& large : {HandMade{.height = Bitmap::kMaxSide + 1},
                                HandMade{.width = Bitmap::kMaxSide, .height = Bitmap::kMaxSide},
                                HandMade{.width = 4097, .height = 4096}}) {
    // The rows are still the default two bytes, far too few for these sizes, so the exact message
    // shows that the size was judged first. 4097 x 4096 is only 4096 pixels more than 4096 x 4096.
    EXPECT_THAT([&] { ReadPng(large.File()); },
                testing::ThrowsMessage<AssetError>(testing::StrEq("the picture is too large")))
        << large.width << " x " << large.height;
  }
  // A small first letter marks a chunk as one that a reader may skip, unlike ZZZZ above.
  const HandMade skipped{.before = {{"zzZz", {9}}}};
  EXPECT_EQ(ReadPng(skipped.File()).At(0, 0)[0], 200);
}

}  // namespace
}  // namespace ostrel
