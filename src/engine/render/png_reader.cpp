#include "engine/render/png_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include <zlib.h>

#include "engine/core/asset.h"

namespace ostrel {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::size_t kHeaderLength = 13;
constexpr int kReadDepth = 8;
// Length, type and CRC.
constexpr std::size_t kChunkFrame = 12;
// Deflate never makes more than this many bytes of one. A file too short to hold its rows is
// refused before its bitmap is made, so that a few bytes cannot claim a large block.
constexpr std::size_t kMostInflation = 1032;

enum class Colour : std::uint8_t {
  kGrey = 0,
  kTrue = 2,
  kIndexed = 3,
  kGreyAlpha = 4,
  kTrueAlpha = 6,
};

enum class Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

[[noreturn]] void Damaged() {
  throw AssetError("the picture is damaged");
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Chunk {
  std::string_view type;
  ByteView data;

  // A reader must refuse a critical chunk that it does not know; it may skip the others.
  bool IsCritical() const { return (type[0] & 0x20) == 0; }
};

// Hands out the chunks in turn, each one's CRC checked.
class Chunks {
 public:
  explicit Chunks(ByteView rest) : rest_(rest) {}

  Chunk Next() {
    if (rest_.size() < kChunkFrame) Damaged();
    const std::size_t length = BigEndian(rest_.data());
    if (length > rest_.size() - kChunkFrame) Damaged();
    const ByteView typed = rest_.subspan(4, 4 + length);
    if (crc32_z(0, typed.data(), typed.size()) != BigEndian(typed.data() + typed.size())) {
      Damaged();
    }
    rest_ = rest_.subspan(kChunkFrame + length);
    return {AsText(typed.first(4)), typed.subspan(4)};
  }

 private:
  ByteView rest_;
};

struct Header {
  int width = 0;
  int height = 0;
  Colour colour = Colour::kGrey;

  // Of the inflated rows, each with its filter.
  std::size_t Bytes() const {
    return (1 + static_cast<std::size_t>(width) * Channels()) * static_cast<std::size_t>(height);
  }

  int Channels() const {
    switch (colour) {
      case Colour::kTrue:
        return 3;
      case Colour::kGreyAlpha:
        return 2;
      case Colour::kTrueAlpha:
        return 4;
      case Colour::kGrey:
      case Colour::kIndexed:
        return 1;
    }
    std::abort();
  }
};

bool IsAllowedDepth(Colour colour, int depth) {
  switch (colour) {
    case Colour::kGrey:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Colour::kIndexed:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Colour::kTrue:
    case Colour::kGreyAlpha:
    case Colour::kTrueAlpha:
      return depth == 8 || depth == 16;
  }
  return false;
}

// Empty for a sound header of a kind that this reader leaves to the library.
std::optional<Header> ReadHeader(const Chunk& chunk) {
  if (chunk.type != "IHDR" || chunk.data.size() != kHeaderLength) Damaged();
  const std::uint8_t* field = chunk.data.data();
  const std::uint32_t width = BigEndian(field);
  const std::uint32_t height = BigEndian(field + 4);
  const int depth = field[8];
  const auto colour = static_cast<Colour>(field[9]);
  const int compression = field[10];
  const int filtering = field[11];
  const int interlacing = field[12];
  if (width == 0 || height == 0 || !IsAllowedDepth(colour, depth) || compression != 0 ||
      filtering != 0 || interlacing > 1) {
    Damaged();
  }
  if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
    throw AssetError("the picture is too large");
  }
  if (depth != kReadDepth || interlacing != 0) return std::nullopt;
  return Header{static_cast<int>(width), static_cast<int>(height), colour};
}

// How samples turn into red, green, blue and alpha.
struct Colours {
  using Rgba = std::array<std::uint8_t, Bitmap::kChannels>;

  std::array<Rgba, 256> palette{};
  std::size_t paletteSize = 0;
  bool hasPalette = false;
  // The one colour that stands for a clear pixel, in a picture without alpha.
  std::optional<Rgba> clear;

  void ReadPalette(ByteView data) {
    if (hasPalette || data.empty() || data.size() % 3 != 0 || data.size() > 3 * palette.size()) {
      Damaged();
    }
    hasPalette = true;
    paletteSize = data.size() / 3;
    for (std::size_t i = 0; i < paletteSize; ++i) {
      palette[i] = {data[3 * i], data[3 * i + 1], data[3 * i + 2], 255};
    }
  }

  void ReadTransparency(Colour colour, ByteView data) {
    // A sample of 16 bits matches an 8-bit pixel only when its high byte is naught.
    const auto sample = [&](std::size_t at) -> std::optional<std::uint8_t> {
      if (data[at] != 0) return std::nullopt;
      return data[at + 1];
    };
    switch (colour) {
      case Colour::kIndexed:
        if (!hasPalette || data.size() > paletteSize) Damaged();
        for (std::size_t i = 0; i < data.size(); ++i) palette[i][3] = data[i];
        return;
      case Colour::kGrey:
        if (data.size() != 2) Damaged();
        if (const auto grey = sample(0)) clear = Rgba{*grey, *grey, *grey, 255};
        return;
      case Colour::kTrue:
        if (data.size() != 6) Damaged();
        if (const auto red = sample(0), green = sample(2), blue = sample(4); red && green && blue) {
          clear = Rgba{*red, *green, *blue, 255};
        }
        return;
      case Colour::kGreyAlpha:
      case Colour::kTrueAlpha:
        return;  // Their alpha says it already.
    }
  }
};

// What each thread keeps from one picture to the next.
struct Scratch {
  static constexpr std::size_t kLongestRow = 1 + std::size_t{Bitmap::kMaxSide} * Bitmap::kChannels;

  z_stream stream{};
  std::vector<std::uint8_t> previous = std::vector<std::uint8_t>(kLongestRow);
  std::vector<std::uint8_t> current = std::vector<std::uint8_t>(kLongestRow);

  Scratch() {
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
  }
  ~Scratch() { inflateEnd(&stream); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  static Scratch& OfThisThread() {
    thread_local Scratch scratch;
    return scratch;
  }
};

std::uint8_t Paeth(int left, int above, int aboveLeft) {
  const int estimate = left + above - aboveLeft;
  const int toLeft = std::abs(estimate - left);
  const int toAbove = std::abs(estimate - above);
  const int toAboveLeft = std::abs(estimate - aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<std::uint8_t>(left);
  if (toAbove <= toAboveLeft) return static_cast<std::uint8_t>(above);
  return static_cast<std::uint8_t>(aboveLeft);
}

// Undoes the filter of `row` in place, from the row above, already undone.
void Unfilter(std::uint8_t filter, std::span<std::uint8_t> row, const std::uint8_t* above,
              std::size_t pixelBytes) {
  const std::size_t size = row.size();
  std::uint8_t* const x = row.data();
  switch (static_cast<Filter>(filter)) {
    case Filter::kNone:
      return;
    case Filter::kSub:
      for (std::size_t i = pixelBytes; i < size; ++i) x[i] += x[i - pixelBytes];
      return;
    case Filter::kUp:
      for (std::size_t i = 0; i < size; ++i) x[i] += above[i];
      return;
    case Filter::kAverage:
      for (std::size_t i = 0; i < size; ++i) {
        const int left = i >= pixelBytes ? x[i - pixelBytes] : 0;
        x[i] += static_cast<std::uint8_t>((left + above[i]) / 2);
      }
      return;
    case Filter::kPaeth:
      for (std::size_t i = 0; i < size; ++i) {
        const bool hasLeft = i >= pixelBytes;
        x[i] +=
            Paeth(hasLeft ? x[i - pixelBytes] : 0, above[i], hasLeft ? above[i - pixelBytes] : 0);
      }
      return;
  }
  Damaged();
}

// Inflates the data chunks as they come, and lays each row into the bitmap once it is whole.
class Rows {
 public:
  Rows(const Header& header, const Colours& colours, Scratch& scratch)
      : header_(header),
        colours_(colours),
        scratch_(scratch),
        rowBytes_(header.Bytes() / header.height),
        bitmap_(Bitmap::Blank(header.width, header.height)) {
    inflateReset(&scratch_.stream);
    std::fill_n(scratch_.previous.begin(), rowBytes_, 0);
  }

  void Feed(ByteView data) {
    z_stream& stream = scratch_.stream;
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    while (stream.avail_in > 0 && !hasEnded_ && row_ < header_.height) {
      stream.next_out = scratch_.current.data() + filled_;
      stream.avail_out = static_cast<uInt>(rowBytes_ - filled_);
      const int status = inflate(&stream, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END) Damaged();
      hasEnded_ = status == Z_STREAM_END;
      filled_ = rowBytes_ - stream.avail_out;
      if (filled_ == rowBytes_) LayRow();
    }
  }

  bool IsWhole() const { return row_ == header_.height; }
  Bitmap Take() && { return std::move(bitmap_); }

 private:
  void LayRow() {
    const std::span<std::uint8_t> samples(scratch_.current.data() + 1, rowBytes_ - 1);
    Unfilter(scratch_.current[0], samples, scratch_.previous.data() + 1,
             static_cast<std::size_t>(header_.Channels()));
    std::uint8_t* out =
        bitmap_.rgba.data() + static_cast<std::size_t>(row_) * header_.width * Bitmap::kChannels;
    const auto put = [&](const Colours::Rgba& pixel) {
      out = std::copy(pixel.begin(), pixel.end(), out);
    };
    const auto keyed = [&](Colours::Rgba pixel) {
      if (pixel == colours_.clear) pixel[3] = 0;
      return pixel;
    };
    const std::uint8_t* in = samples.data();
    const std::uint8_t* const end = in + samples.size();
    switch (header_.colour) {
      case Colour::kGrey:
        for (; in < end; ++in) put(keyed({in[0], in[0], in[0], 255}));
        break;
      case Colour::kTrue:
        for (; in < end; in += 3) put(keyed({in[0], in[1], in[2], 255}));
        break;
      case Colour::kIndexed:
        for (; in < end; ++in) {
          if (*in >= colours_.paletteSize) Damaged();
          put(colours_.palette[*in]);
        }
        break;
      case Colour::kGreyAlpha:
        for (; in < end; in += 2) put({in[0], in[0], in[0], in[1]});
        break;
      case Colour::kTrueAlpha:
        std::copy(in, end, out);
        break;
    }
    std::swap(scratch_.current, scratch_.previous);
    filled_ = 0;
    ++row_;
  }

  const Header header_;
  const Colours& colours_;
  Scratch& scratch_;
  const std::size_t rowBytes_;
  Bitmap bitmap_;
  std::size_t filled_ = 0;
  int row_ = 0;
  bool hasEnded_ = false;
};

}  // namespace

std::optional<Bitmap> ReadPng(ByteView file) {
  if (!AsText(file).starts_with(kSignature)) Damaged();
  Chunks chunks(file.subspan(kSignature.size()));
  const std::optional<Header> header = ReadHeader(chunks.Next());
  if (!header) return std::nullopt;

  Colours colours;
  std::optional<Rows> rows;
  for (Chunk chunk = chunks.Next(); chunk.type != "IEND"; chunk = chunks.Next()) {
    if (chunk.type == "IDAT") {
      if (!rows) {
        if (header->colour == Colour::kIndexed && !colours.hasPalette) Damaged();
        if (header->Bytes() > kMostInflation * file.size()) Damaged();
        rows.emplace(*header, colours, Scratch::OfThisThread());
      }
      rows->Feed(chunk.data);
    } else if (rows && (chunk.type == "PLTE" || chunk.type == "tRNS")) {
      Damaged();
    } else if (chunk.type == "PLTE") {
      colours.ReadPalette(chunk.data);
    } else if (chunk.type == "tRNS") {
      colours.ReadTransparency(header->colour, chunk.data);
    } else if (chunk.IsCritical()) {
      Damaged();
    }
  }
  if (!rows || !rows->IsWhole()) Damaged();
  return std::move(*rows).Take();
}

}  // namespace ostrel
