/*
 * Has librsvg draw through cairo straight into the memory of the bitmap that RenderSvg returns.
 * The text is parsed, the size settled and a blank bitmap made before anything is drawn. Only
 * after the drawing are the bytes rewritten in place, from cairo's pixel layout to that of Bitmap.
 * A text that cannot be parsed or drawn, or a size out of range, ends in std::runtime_error.
 */
#include "tools/content/svg/svg_renderer.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace ostrel::content {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// The exception copies the message before `owned` frees the error on the way out.
[[noreturn]] void Fail(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(error->message);
}

RsvgRectangle PixelArea(RsvgHandle* handle, double scale) {
  RsvgRectangle area{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &area.width, &area.height)) {
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &area);
  }
  // A view box may start elsewhere, but its origin is dropped here. Sides become whole pixels:
  // 33.4 at scale 2 is 66.8, hence 67.
  area = {0, 0, std::round(area.width * scale), std::round(area.height * scale)};
  // Written so that NaN is refused as well as zero.
  const auto fits = [](double side) { return side >= 1 && side <= Bitmap::kMaxSide; };
  if (!fits(area.width) || !fits(area.height)) {
    throw std::runtime_error(fmt::format("a picture cannot be {} x {}", area.width, area.height));
  }
  return area;
}

// Leaves blue first and the alpha multiplied in.
void Draw(RsvgHandle* handle, const RsvgRectangle& area, Bitmap& bitmap) {
  // The surface borrows the bitmap's bytes, so the bitmap must outlive it. Rows follow each other
  // without padding.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(bitmap.rgba.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                          bitmap.height, bitmap.width * Bitmap::kChannels));
  const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));

  // The desktop's own font smoothing must not end up in the pictures.
  const Owned<cairo_font_options_t, cairo_font_options_destroy> fonts(cairo_font_options_create());
  cairo_font_options_set_antialias(fonts.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fonts.get(), CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(context.get(), fonts.get());

  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, context.get(), &area, &error)) Fail(error);
  // Cairo may hold drawing back until this call, and RenderSvg reads the bytes directly.
  cairo_surface_flush(surface.get());
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, double scale) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error));
  if (!handle) Fail(error);

  const RsvgRectangle area = PixelArea(handle.get(), scale);
  Bitmap bitmap = Bitmap::Blank(static_cast<int>(area.width), static_cast<int>(area.height));
  Draw(handle.get(), area, bitmap);
  // B, G, R, A becomes R, G, B, A.
  for (std::size_t at = 0; at < bitmap.rgba.size(); at += Bitmap::kChannels) {
    std::swap(bitmap.rgba[at], bitmap.rgba[at + 2]);
  }
  DivideAlpha(bitmap.rgba);
  return bitmap;
}

// Both libraries report these numbers at run time, so they name what is loaded and not the
// headers.
std::string SvgRendererVersion() {
  return fmt::format("librsvg {}.{}.{} cairo {}", rsvg_major_version, rsvg_minor_version,
                     rsvg_micro_version, cairo_version_string());
}

}  // namespace ostrel::content
