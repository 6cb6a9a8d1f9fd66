#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace ostrel {
namespace {

constexpr std::array kMainFiles = {"Mplus1-Regular", "Mplus1-Medium", "Mplus1-Bold",
                                   "Mplus1-Black"};
constexpr std::array kFallbackFiles = {"BIZUDGothic-Regular", "BIZUDGothic-Bold"};

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

const Font& MainFont(FontWeight weight) {
  static std::array<std::optional<Font>, kMainFiles.size()> fonts;
  const auto index = static_cast<std::size_t>(weight);
  if (!fonts[index]) {
    fonts[index].emplace(fmt::format("/usr/share/fonts/opentype/mplus/{}.otf", kMainFiles[index]));
  }
  return *fonts[index];
}

const Font& FallbackFont(FontWeight weight) {
  static std::array<std::optional<Font>, kFallbackFiles.size()> fonts;
  const std::size_t index = weight >= FontWeight::Bold ? 1 : 0;
  if (!fonts[index]) {
    fonts[index].emplace(
        fmt::format("/usr/share/fonts/truetype/bizud-gothic/{}.ttf", kFallbackFiles[index]));
  }
  return *fonts[index];
}

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
  return std::lround(pixels * 64);
}

// Keeps the storage of its pixels.
void Clear(GlyphBitmap& bitmap) {
  bitmap.width = bitmap.height = bitmap.left = bitmap.top = 0;
  bitmap.coverage.clear();
}

void CopyBitmap(const FT_BitmapGlyphRec& glyph, GlyphBitmap& bitmap) {
  const FT_Bitmap& source = glyph.bitmap;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.left = glyph.left;
  bitmap.top = glyph.top;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(source.buffer + row * source.pitch, bitmap.width,
                bitmap.coverage.begin() + row * bitmap.width);
  }
}

// Draws `inner` over `outer`, which must be at least as large on every side.
void Merge(GlyphBitmap& outer, const GlyphBitmap& inner) {
  const int left = inner.left - outer.left;
  const int top = outer.top - inner.top;
  if (left < 0 || top < 0 || left + inner.width > outer.width ||
      top + inner.height > outer.height) {
    return;
  }
  for (int y = 0; y < inner.height; ++y) {
    for (int x = 0; x < inner.width; ++x) {
      std::uint8_t& pixel = outer.coverage[(top + y) * outer.width + left + x];
      pixel = std::min(255, pixel + inner.coverage[y * inner.width + x]);
    }
  }
}

// Renders the glyph in `slot`, or only the line that `stroker` draws along its edges, into
// `bitmap`, which is left empty when that fails.
void Render(FT_GlyphSlot slot, FT_Stroker stroker, GlyphBitmap& bitmap) {
  Clear(bitmap);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return;
  const bool isRendered = (!stroker || FT_Glyph_Stroke(&glyph, stroker, true) == 0) &&
                          FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
  if (isRendered) CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph), bitmap);
}

}  // namespace

struct Font::Faces {
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_FaceRec, FT_Done_Face> face;
  Handle<hb_font_t, hb_font_destroy> shaper;
  // Kept from one run to the next, with the room it has grown to.
  Handle<hb_buffer_t, hb_buffer_destroy> buffer;
};

const Font& Font::For(char32_t character, FontWeight weight) {
  const Font& main = MainFont(weight);
  // The main typeface puts its ellipsis on the baseline; Japanese wants it in the middle.
  if (character < U' ' || (character != U'…' && main.Has(character))) return main;
  const Font& fallback = FallbackFont(weight);
  return fallback.Has(character) ? fallback : main;
}

Font::Font(const std::string& path) : _faces(std::make_unique<Faces>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  _faces->library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot open the font " + path);
  }
  _faces->face.reset(face);
  const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
  _faces->shaper.reset(hb_font_create(tables.get()));
  _faces->buffer.reset(hb_buffer_create());
  Shape(U"0123456789", _digits);
  if (_digits.size() != 10) _digits.clear();
  Shape(U",", _separator);
  if (_separator.size() != 1) _separator.clear();
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_faces->shaper.get(), character, &glyph);
}

std::vector<FontGlyph> Font::Shape(std::u32string_view run) const {
  std::vector<FontGlyph> glyphs;
  Shape(run, glyphs);
  return glyphs;
}

void Font::Shape(std::u32string_view run, std::vector<FontGlyph>& glyphs) const {
  hb_buffer_t* const buffer = _faces->buffer.get();
  hb_buffer_clear_contents(buffer);
  const int length = static_cast<int>(run.size());
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0,
                      length);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
  hb_buffer_guess_segment_properties(buffer);
  // A ligature could be neither typed out letter by letter nor entered by the caret.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(_faces->shaper.get(), buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const auto toEms = [this](hb_position_t units) {
    return static_cast<float>(units) / _faces->face->units_per_EM;
  };
  glyphs.clear();
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      toEms(positions[i].x_advance), toEms(positions[i].x_offset),
                      toEms(positions[i].y_offset)});
  }
}

const FontGlyph* Font::Digit(int digit) const {
  return _digits.empty() || digit < 0 || digit > 9 ? nullptr : &_digits[digit];
}

const FontGlyph* Font::Separator() const {
  return _separator.empty() ? nullptr : &_separator.front();
}

const GlyphBitmap& Font::Rasterise(std::uint32_t glyph, float pixelSize, float outline) const {
  FT_Face face = _faces->face.get();
  // Light hinting moves edges only up and down, so the shaped advances still hold.
  if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    Clear(_fill);
    return _fill;
  }
  Render(face->glyph, nullptr, _fill);
  FT_Stroker stroker = nullptr;
  if (outline <= 0 || FT_Stroker_New(_faces->library.get(), &stroker) != 0) return _fill;
  const Handle<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
  FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  Render(face->glyph, stroker, _grown);
  Merge(_grown, _fill);
  return _grown;
}

}  // namespace ostrel
