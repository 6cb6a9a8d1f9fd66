/*
 * Fills component fields from text, makes a four-coloured sprite and reads pixels back from a
 * screenshot. Components get their fields through Set; Shoot then stores a picture in `_shot`.
 * RgbAt reads only that stored picture, so a later change to the scene shows after the next Shoot.
 */
#include "tests/support/drawing_test.h"

#include <cstdlib>

#include "engine/render/screenshot.h"
#include "engine/scene/component_type.h"

namespace ostrel {
namespace {

// Fields are parsed without a scene: one that looks up a node or a handler throws, and an asset
// comes out null.
class NoNames : public FieldContext {
  Node& FindNode(std::string_view) override { throw std::logic_error("no nodes"); }
  HandlerBinding FindHandler(std::string_view) override { throw std::logic_error("no handlers"); }
  AssetPtr<Asset> FindAsset(std::string_view, const AssetKind&) override { return nullptr; }
};

MATCHER_P2(IsNearRgb, expected, tolerance, fmt::format("is near #{:06X}", expected)) {
  *result_listener << fmt::format("which is #{:06X}", arg);
  // Each channel is compared by itself: with a tolerance of 4, 0xFB0004 is near 0xFF0000, but
  // 0xFA0000 is not.
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(static_cast<int>(arg >> shift & 0xFF) -
                    static_cast<int>(expected >> shift & 0xFF)) <= tolerance;
  });
}

}  // namespace

void DrawingTest::Set(Component& component, Fields fields) {
  NoNames context;
  for (const auto& [name, text] : fields) {
    const Field field = component.Type().FindField(component, name);
    // A failed assertion leaves only this function, so the remaining fields stay unset while the
    // caller goes on.
    ASSERT_TRUE(field) << name;
    field.type->Parse(field.address, text, context);
  }
}

AssetPtr<Sprite> DrawingTest::Quadrants() {
  constexpr int kSide = 40;
  constexpr std::uint8_t kColors[2][2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                             {{0, 0, 255, 255}, {0, 0, 0, 0}}};
  Bitmap bitmap{kSide, kSide};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The index 2 * y / 40 is 0 for rows 0 to 19 and 1 for rows 20 to 39; columns split
      // likewise.
      std::ranges::copy(kColors[2 * y / kSide][2 * x / kSide], std::back_inserter(bitmap.rgba));
    }
  }
  return Sprite::FromTexture(Texture::FromBitmap(bitmap), {.border = {10, 10, 10, 10}});
}

void DrawingTest::Shoot() {
  Step();
  _shot = TakeScreenshot();
}

std::uint32_t DrawingTest::RgbAt(int x, int y) const {
  // Rows count downward while y points up: in a shot 100 high, y = 49 reads row 0 and y = -50
  // reads row 99.
  const auto [red, green, blue, alpha] = _shot.At(_shot.width / 2 + x, _shot.height / 2 - 1 - y);
  return red << 16 | green << 8 | blue;
}

testing::Matcher<std::uint32_t> IsRgb(std::uint32_t expected, int tolerance) {
  return IsNearRgb(expected, tolerance);
}

}  // namespace ostrel
