#include "engine/render/png_reader.h"

#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <png.h>

#include "engine/core/asset.h"
#include "engine/core/poison.h"

namespace ostrel {
namespace {

// Deflate never makes more than this many bytes of one. A file too short to hold its rows is
// refused before its bitmap is made, so that a few bytes cannot claim a large block.
constexpr std::size_t kMostInflation = 1032;

// Where libpng takes its blocks from, after a row of palette indices. The library frees all of
// them by the end of each picture, so they are laid out from the start again for the next. What
// does not fit goes to the heap.
class Scratch {
 public:
  static constexpr std::size_t kIndexRow = Bitmap::kMaxSide;
  // Two rows as wide as the widest picture, with 16 bits to each of four samples, and the rest of
  // the library's state, its inflater's window the largest part: about 200 KB at most.
  static constexpr std::size_t kSize =
      kIndexRow + 2 * 8 * std::size_t{Bitmap::kMaxSide} + 96 * 1024;
  static constexpr std::size_t kAlignment = alignof(std::max_align_t);

  Scratch() : start_(static_cast<std::uint8_t*>(detail::AllocateMapped(kSize))) {
    OSTREL_POISON(start_ + kIndexRow, kSize - kIndexRow);
  }
  ~Scratch() {
    OSTREL_UNPOISON(start_, kSize);
    detail::FreeMapped(start_, kSize);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  static Scratch& OfThisThread() {
    thread_local Scratch scratch;
    return scratch;
  }

  void* Allocate(std::size_t size) {
    // A block's end is followed by a gap, so that the address sanitiser sees a write past it.
    const std::size_t end = used_ + size + kAlignment;
    if (size > kSize || end > kSize) return std::malloc(size);
    std::uint8_t* const block = start_ + used_;
    used_ = (end + kAlignment - 1) / kAlignment * kAlignment;
    OSTREL_UNPOISON(block, size);
    return block;
  }

  void Free(void* block) {
    if (!IsMine(block)) std::free(block);
  }

  void Reset() {
    OSTREL_POISON(start_ + kIndexRow, used_ - kIndexRow);
    used_ = kIndexRow;
  }

  std::uint8_t* IndexRow() const { return start_; }

 private:
  bool IsMine(const void* block) const {
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const auto start = reinterpret_cast<std::uintptr_t>(start_);
    return at >= start + kIndexRow && at < start + kSize;
  }

  std::uint8_t* const start_;
  std::size_t used_ = kIndexRow;
};

// Goes with the library's calls into this file's callbacks.
struct Reading {
  ByteView file;
  std::size_t at = 0;
  // The library's message, when it gives up.
  std::array<char, 128> fault{};
};

// The library's callbacks run inside its own frames, which its errors jump over: none of them may
// hold anything that has a destructor.
png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  return static_cast<Scratch*>(png_get_mem_ptr(png))->Allocate(size);
}

void Free(png_structp png, png_voidp block) {
  static_cast<Scratch*>(png_get_mem_ptr(png))->Free(block);
}

void ReadBytes(png_structp png, png_bytep out, std::size_t length) {
  Reading& reading = *static_cast<Reading*>(png_get_io_ptr(png));
  if (length > reading.file.size() - reading.at) png_error(png, "the file ends early");
  std::memcpy(out, reading.file.data() + reading.at, length);
  reading.at += length;
}

[[noreturn]] void GiveUp(png_structp png, png_const_charp message) {
  Reading& reading = *static_cast<Reading*>(png_get_error_ptr(png));
  std::strncpy(reading.fault.data(), message, reading.fault.size() - 1);
  png_longjmp(png, 1);
}

// The exception says what is wrong.
void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

enum class Outcome : std::uint8_t { kRead, kDamaged, kTooLarge, kClaimsTooMuch };

// The functions below run between the library's calls, which may jump back to the start of
// Decode: none of them holds anything with a destructor while the library runs.

// Grey, colour, with or without alpha or a transparent colour, at any depth: the library makes
// them red, green, blue and alpha, pass by pass into the bitmap's rows.
void ReadSamples(png_structp png, png_infop info, Bitmap& bitmap) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t stride = std::size_t{png_get_image_width(png, info)} * Bitmap::kChannels;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "its colours cannot be read");

  bitmap = Bitmap::Blank(static_cast<int>(png_get_image_width(png, info)),
                         static_cast<int>(png_get_image_height(png, info)));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < bitmap.height; ++y) {
      png_read_row(png, bitmap.rgba.data() + y * stride, nullptr);
    }
  }
}

// Indices into a palette, which this reader looks up itself: expanding them, the library lets any
// index past the palette's end through as black. So an interlaced picture comes pass by pass.
void ReadIndices(png_structp png, png_infop info, std::uint8_t* indices, Bitmap& bitmap) {
  png_colorp palette = nullptr;
  int size = 0;
  png_get_PLTE(png, info, &palette, &size);
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
  std::array<std::array<std::uint8_t, Bitmap::kChannels>, 256> colours{};
  for (int i = 0; i < size; ++i) {
    colours[i] = {palette[i].red, palette[i].green, palette[i].blue,
                  i < alphaCount ? alphas[i] : std::uint8_t{255}};
  }
  // One index to a byte, at any depth.
  png_set_packing(png);
  png_read_update_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const bool isInterlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
  bitmap = Bitmap::Blank(static_cast<int>(width), static_cast<int>(height));
  for (int pass = 0; pass < (isInterlaced ? 7 : 1); ++pass) {
    const png_uint_32 columns = isInterlaced ? PNG_PASS_COLS(width, pass) : width;
    const png_uint_32 rows = isInterlaced ? PNG_PASS_ROWS(height, pass) : height;
    if (columns == 0) continue;
    for (png_uint_32 row = 0; row < rows; ++row) {
      png_read_row(png, indices, nullptr);
      const png_uint_32 y = isInterlaced ? PNG_ROW_FROM_PASS_ROW(row, pass) : row;
      std::uint8_t* const out = bitmap.rgba.data() + std::size_t{y} * width * Bitmap::kChannels;
      for (png_uint_32 column = 0; column < columns; ++column) {
        if (indices[column] >= size) png_error(png, "a pixel's index is past the palette");
        const png_uint_32 x = isInterlaced ? PNG_COL_FROM_PASS_COL(column, pass) : column;
        std::memcpy(out + std::size_t{x} * Bitmap::kChannels, colours[indices[column]].data(),
                    Bitmap::kChannels);
      }
    }
  }
}

// Reads the picture into `bitmap`. An error in the library jumps back to the start.
Outcome Decode(png_structp png, png_infop info, Reading& reading, Scratch& scratch,
               Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(png)) != 0) return Outcome::kDamaged;

  png_set_read_fn(png, &reading, ReadBytes);
  // Any chunk whose CRC is wrong, a stream whose checksum is wrong, and whatever the library would
  // only warn of refuse the picture. A fuzzer's mutations pass the checksums, to reach further.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_option(png, PNG_IGNORE_ADLER32, /*onoff=*/1);
#else
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_set_option(png, PNG_IGNORE_ADLER32, /*onoff=*/0);
#endif
  png_set_benign_errors(png, 0);
  // Skips every chunk but those that make the pixels, so that none takes memory.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // The sizes are held against the texture below, with a message of their own.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);

  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!Bitmap::FitsLimits(width, height)) return Outcome::kTooLarge;
  // The rows as stored, each with its filter; interlacing only adds to them.
  const std::size_t stored = (png_get_rowbytes(png, info) + 1) * height;
  if (stored > kMostInflation * reading.file.size()) return Outcome::kClaimsTooMuch;

  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
    ReadIndices(png, info, scratch.IndexRow(), bitmap);
  } else {
    ReadSamples(png, info, bitmap);
  }
  // Reads to the end, checking the stream's checksum and the last chunks.
  png_read_end(png, nullptr);
  return Outcome::kRead;
}

// The library's state for one picture, which gives its blocks back to the scratch region.
class Library {
 public:
  Library(Reading& reading, Scratch& scratch)
      : scratch_(scratch),
        png_(png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &reading, GiveUp, IgnoreWarning,
                                      &scratch, Allocate, Free)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {
    if (!info_) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      scratch_.Reset();
      throw std::bad_alloc();
    }
  }
  ~Library() {
    png_destroy_read_struct(&png_, &info_, nullptr);
    scratch_.Reset();
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  Scratch& scratch_;
  png_structp png_;
  png_infop info_;
};

}  // namespace

Bitmap ReadPng(ByteView file) {
  Reading reading{file};
  Bitmap bitmap;
  Outcome outcome = Outcome::kRead;
  {
    const Library library(reading, Scratch::OfThisThread());
    outcome = Decode(library.Png(), library.Info(), reading, Scratch::OfThisThread(), bitmap);
  }
  switch (outcome) {
    case Outcome::kRead:
      return bitmap;
    case Outcome::kTooLarge:
      throw AssetError("the picture is too large");
    case Outcome::kClaimsTooMuch:
      throw AssetError("the picture is damaged: it claims more rows than its file could hold");
    case Outcome::kDamaged:
      break;
  }
  throw AssetError(std::string("the picture is damaged: ") + reading.fault.data());
}

}  // namespace ostrel
