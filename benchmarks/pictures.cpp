// Decoding the game's own pictures, against what zlib alone needs to inflate their rows.
#include <filesystem>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/meters.h"
#include "engine/asset/bundle_format.h"
#include "engine/asset/content_layout.h"
#include "engine/os/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace ostrel::bench {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n"sv;

struct Picture {
  ByteView file;
  // Its data chunks joined, and the size of its rows once inflated.
  Bytes packed;
  std::size_t rowBytes = 0;
};

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

Picture Unwrap(ByteView file) {
  Picture picture{.file = file};
  for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
    const std::size_t length = BigEndian(file.data() + at);
    const std::string_view type = AsText(file.subspan(at + 4, 4));
    const ByteView data = file.subspan(at + 8, length);
    if (type == "IHDR") {
      // Every picture that the content tool writes has eight bits to each of four samples.
      picture.rowBytes = (1 + std::size_t{BigEndian(data.data())} * 4) * BigEndian(data.data() + 4);
    } else if (type == "IDAT") {
      picture.packed.insert(picture.packed.end(), data.begin(), data.end());
    }
    at += 12 + length;
  }
  return picture;
}

// The pictures of every sprite and atlas in the built content.
std::vector<Picture> GamePictures(std::vector<Bytes>& bundles) {
  const std::filesystem::path plain = ContentLayout::OfThisBuild().root / "plain";
  for (const auto& file : std::filesystem::recursive_directory_iterator(plain)) {
    if (file.is_regular_file()) bundles.push_back(ReadFile(file.path()));
  }
  std::vector<Picture> pictures;
  for (const Bytes& bundle : bundles) {
    if (!AsText(bundle).starts_with("OSTBNDL1")) continue;
    for (const BundleEntry& entry : UnpackBundle(bundle)) {
      if (entry.kind != Sprite::kKind && entry.kind != SpriteAtlas::kKind) continue;
      const std::size_t start = AsText(entry.bytes).find(kSignature);
      if (start != std::string_view::npos) pictures.push_back(Unwrap(entry.bytes.subspan(start)));
    }
  }
  Require(pictures.size() >= 20, "the content has its pictures");
  return pictures;
}

// Into pixels made afresh, as a decoded picture's are, so that both sides pay alike for them.
void Inflate(const Picture& picture) {
  PixelBytes rows(picture.rowBytes);
  z_stream stream{.next_in = picture.packed.data(),
                  .avail_in = static_cast<uInt>(picture.packed.size()),
                  .next_out = rows.data(),
                  .avail_out = static_cast<uInt>(picture.rowBytes)};
  inflateInit(&stream);
  Require(inflate(&stream, Z_FINISH) == Z_STREAM_END, "the rows are inflated whole");
  inflateEnd(&stream);
}

struct Round {
  double decoding = 0;
  double inflating = 0;
};

// Each picture is decoded and inflated in turn, the first of the two changing from one picture to
// the next, so that both sides meet the same machine and the same caches.
Round MeasureRound(const std::vector<Picture>& pictures) {
  Round round;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    const auto decode = [&] { round.decoding += CostOf([&] { DecodePicture(picture.file); }); };
    const auto inflate = [&] { round.inflating += CostOf([&] { Inflate(picture); }); };
    if (i % 2 == 0) {
      decode();
      inflate();
    } else {
      inflate();
      decode();
    }
  }
  return round;
}

// A round takes seconds, and a busy machine changes its pace between them.
constexpr int kRounds = 15;

const Benchmark kBenchmark("pictures", [] {
  std::vector<Bytes> bundles;
  const std::vector<Picture> pictures = GamePictures(bundles);
  std::size_t pixels = 0;
  for (const Picture& picture : pictures) pixels += picture.rowBytes;

  std::vector<double> ratios;
  std::vector<double> costs;
  for (int turn = 0; turn < Rounds(kRounds, 1); ++turn) {
    const Round round = MeasureRound(pictures);
    ratios.push_back(round.decoding / round.inflating);
    costs.push_back(round.decoding);
  }
  Report("decoding the game's pictures, against inflating their rows alone",
         Percentile(ratios, 0.5), "times", 2);
  Report(fmt::format("decoding the game's {} pictures, {:.0f} MB of pixels", pictures.size(),
                     static_cast<double>(pixels) / 1e6),
         Percentile(costs, 0.5), "ms");
});

}  // namespace
}  // namespace ostrel::bench
