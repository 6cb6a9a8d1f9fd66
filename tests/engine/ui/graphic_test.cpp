/*
 * Draws small scenes and compares single pixels with the colours worked out from the geometry.
 * Nodes and samples are both placed from the centre of the screen with y pointing up, so the
 * coordinates in a test can be compared directly. Shoot draws the frame that RgbAt then reads, so
 * it has to come after a change to the scene. The last test skips single pixels and compares two
 * whole bitmaps of one scene.
 */
#include "engine/os/window.h"
#include "engine/render/compositor.h"
#include "engine/render/gl/renderer.h"
#include "engine/ui/blur.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/panel.h"
#include "engine/ui/raw_image.h"
#include "tests/support/drawing_test.h"

namespace ostrel {
namespace {

constexpr std::uint32_t kBlack = 0, kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

using GraphicTest = DrawingTest;

TEST_F(GraphicTest, APanelHasItsCornersGradientBorderAndShadow) {
  Place<Panel>(
      root, {}, {400, 200},
      {{"fill", "#FF0000 #0000FF"}, {"angle", "90"}, {"radius", "60 0 0 0"}, {"border", "4"}});
  Place<Panel>(root, {0, -250}, {200, 100},
               {{"shadow", "20"}, {"shadow-color", "#00FF00"}, {"shadow-offset", "0 -10"}});
  Shoot();
  // Only the top left corner is rounded, so this point is outside the panel, while its opposite
  // number at the top right lies in the white border, 4 wide.
  EXPECT_THAT(RgbAt(-195, 95), IsRgb(kBlack));
  EXPECT_THAT(RgbAt(198, 98), IsRgb(kWhite));
  EXPECT_THAT(RgbAt(201, 0), IsRgb(kBlack));
  EXPECT_THAT(RgbAt(-194, 0), IsRgb(kRed));
  EXPECT_THAT(RgbAt(0, 0), IsRgb(0x800080));
  // The lower panel ends at y -300 and its shadow, moved by 10, at -310. On that edge the blur is
  // at half strength, and 22 further out it has faded to nothing.
  EXPECT_THAT(RgbAt(0, -310), IsRgb(0x008000, 8));
  EXPECT_THAT(RgbAt(0, -332), IsRgb(kBlack));
}

TEST_F(GraphicTest, ImagesSpreadTheirSprite) {
  const struct {
    const char* field;
    const char* value;
    int x, y;
    std::uint32_t rgb;
  } cases[] = {
      {"mode", "simple", -90, 40, kRed},         {"mode", "simple", -90, -40, kBlue},
      {"fit", "contain", -60, 40, kBlack},       {"fit", "contain", 40, 40, kGreen},
      {"radius", "40", -97, 47, kBlack},         {"mode", "sliced", 95, 45, kGreen},
      {"mode", "tiled", -30, -20, kGreen},       {"fill-from", "left", 60, 40, kBlack},
      {"fill-from", "left", 40, 40, kGreen},     {"fill-from", "clockwise", -40, 40, kBlack},
      {"fill-from", "clockwise", -40, -9, kBlue}};
  for (const auto& [field, value, x, y, rgb] : cases) {
    // Earlier images would otherwise show through where the next case expects black.
    root->DestroyChildren();
    const auto image =
        Place<Image>(root, {}, {200, 100}, {{field, value}, {"fill-amount", "0.75"}});
    // The field sets only the direction, so the mode is set here. From the left, 0.75 of 200 fills
    // up to x 50, between the samples at 40 and 60; clockwise, the top left quarter stays empty.
    if (std::string_view(field) == "fill-from") image->SetMode(Image::Mode::Filled);
    image->SetSprite(Quadrants());
    Shoot();
    EXPECT_THAT(RgbAt(x, y), IsRgb(rgb)) << field << ' ' << value;
  }
}

TEST_F(GraphicTest, MasksCutByOutlineAndByAlpha) {
  const auto round = Place<Mask>(root, {-200, 0}, {100, 100}, {{"mask-radius", "50"}});
  Place<Panel>(round->GetNode(), {}, {300, 300});
  const auto picture = Place<Image>(root, {200, 0}, {100, 100});
  picture->SetSprite(Quadrants());
  Add<AlphaMask>(picture->GetNode(), {{"show-graphic", "false"}});
  Place<Panel>(picture->GetNode(), {0, -100}, {300, 200});
  Place<Panel>(root, {}, {10, 10});
  Shoot();
  EXPECT_THAT(RgbAt(-200, 45), IsRgb(kWhite));
  // This point is inside the square of the mask but about 57 from its centre, beyond the radius of
  // 50.
  EXPECT_THAT(RgbAt(-240, 40), IsRgb(kBlack));
  // The panel covers only the lower half of the picture. It shows over the opaque lower left
  // quadrant and is cut by the transparent lower right one; above it nothing appears, as the
  // picture itself is hidden.
  EXPECT_THAT(RgbAt(175, -25), IsRgb(kWhite));
  EXPECT_THAT(RgbAt(225, -25), IsRgb(kBlack));
  EXPECT_THAT(RgbAt(175, 25), IsRgb(kBlack));
  // A sibling placed after both masks is not cut by either.
  EXPECT_THAT(RgbAt(0, 0), IsRgb(kWhite));
}

TEST_F(GraphicTest, GroupsFadeLightAddsAndBlurSpreads) {
  Place<Panel>(root, {-320, 0}, {640, 720}, {{"color", "#FF0000"}});
  const auto group = Place<CanvasGroup>(root, {-300, 0}, {50, 50}, {{"alpha", "0.5"}});
  Add<Canvas>(group->GetNode(), {{"order", "1"}});
  Place<Panel>(group->GetNode(), {}, {50, 50}, {{"color", "#00FF00"}, {"additive", "true"}});
  Place<Blur>(root, {0, 200}, {200, 100}, {{"strength", "16"}});
  Shoot();
  // Half the green is added to the full red beneath. The fade reaches the panel although a canvas
  // of its own sits on the group.
  EXPECT_THAT(RgbAt(-300, 0), IsRgb(0xFF8000));
  // The blur lies across the edge between red and black at x 0, so its middle mixes them evenly.
  // At 90 from the edge the red is still pure, and below the blur's area the edge stays sharp.
  EXPECT_THAT(RgbAt(0, 200), IsRgb(0x800000, 12));
  EXPECT_THAT(RgbAt(-90, 200), IsRgb(kRed));
  EXPECT_THAT(RgbAt(0, 0), IsRgb(kBlack));
}

TEST_F(GraphicTest, AChangedTextureShowsInTheNextFrame) {
  const auto glyphs = Texture::Create(3, 2, Texture::Format::Coverage);
  Place<RawImage>(root, {}, {300, 200}, {{"color", "#00FF00"}})->SetTexture(glyphs);
  // The texture is drawn once while empty, so that the next frame has to pick up a change and not
  // just a new texture.
  Shoot();
  glyphs->Update({0, 1, 1, 1}, Bytes{255});
  Shoot();
  // Each texel covers 100x100. The updated one is in row 1, which is the lower row on the screen.
  EXPECT_THAT(RgbAt(-140, -90), IsRgb(kGreen));
  EXPECT_THAT(RgbAt(-140, 90), IsRgb(kBlack));
}

TEST_F(GraphicTest, ManyTexturesShareACallAndLookTheSame) {
  for (int i = 0; i < 2 * DrawList::kMaxTextures; ++i) {
    // Cards 60 wide stand 70 apart, so they never overlap.
    const auto card = Place<Panel>(root, {70.0f * i - 560, 0}, {60, 200}, {{"radius", "9"}});
    Place<Image>(card->GetNode(), {}, {40, 40})->SetSprite(Quadrants());
  }
  DrawList few(DrawList::Batching::FewestCalls);
  DrawList cheap(DrawList::Batching::CheapestPixels);
  GetSystem<Compositor>().BuildFrame(few);
  GetSystem<Compositor>().BuildFrame(cheap);
  EXPECT_EQ(few.Batches().size(), 2u);
  Renderer& renderer = Window::AnyRenderer();
  // Both lists come from the same unchanged scene, so a difference in the pixels can only come
  // from the batching. The match is exact, without a tolerance.
  EXPECT_TRUE(renderer.DrawToBitmap(few).rgba == renderer.DrawToBitmap(cheap).rgba);
}

}  // namespace
}  // namespace ostrel
