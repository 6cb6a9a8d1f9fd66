/*
 * Draws and queries a small three-dimensional scene through a perspective camera, and checks
 * colours on the screen, hits of rays and the nodes under a point. The fixture sets up the camera,
 * a world and a floor; RgbOf links world points to pixels by the same projection that the first
 * test checks in both directions. The tests place components, take a picture with Shoot where
 * colours matter, and then read it back. The particle test runs on stepped time instead of the
 * camera.
 */
#include "engine/render/world.h"

#include "engine/core/screen.h"
#include "engine/render/band_renderer.h"
#include "engine/render/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "tests/support/drawing_test.h"

namespace ostrel {
namespace {

// A floor seen from above and behind, as a stage is.
class WorldTest : public DrawingTest {
 public:
  // Turning the floor by 90 degrees about x lays its own x and y plane flat, so local y runs along
  // world z, away from the camera.
  WorldTest() {
    camera->GetNode().SetLocalPosition({0, 6, -8});
    camera->GetNode().SetLocalRotation({25, 0, 0});
    floor->SetLocalRotation({90, 0, 0});
  }

  std::uint32_t RgbOf(Vec3 worldPoint) const {
    // RgbAt counts from the centre of the screen, WorldToScreen from its corner.
    const Vec2 pixel = camera->WorldToScreen(worldPoint).Xy() - Screen::Size() / 2;
    return RgbAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  const Ref<Camera> camera =
      Place<Camera>({}, {}, {}, {{"main", "true"}, {"projection", "perspective"}});
  // Members are made in this order, and the floor needs the world as its parent.
  const Ref<Node> world = Place<World>({}, {}, {})->GetNode();
  const Ref<Node> floor = Node::Create("floor", world);
};

TEST_F(WorldTest, ScreenAndWorldConvertBothWays) {
  for (const auto projection :
       {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
    camera->SetProjection(projection);
    // The third part of a screen point is its depth, which must also come back as 7.
    const Vec3 point = camera->ScreenToWorld({100, 600}, 7);
    EXPECT_LT((camera->WorldToScreen(point) - Vec3{100, 600, 7}).Length(), 0.01f);
    const Ray ray = camera->ScreenPointToRay({100, 600});
    EXPECT_LT((ray.At((point - ray.origin).Length()) - point).Length(), 0.001f);
  }
}

TEST_F(WorldTest, FlatCollidersTileWithoutGapsAndLieBehindTheCanvas) {
  std::vector<Ref<BoxCollider>> lanes;
  for (int i = 0; i < 14; ++i) {
    // Fourteen lanes, each 6/7 wide, cover x from -6 to 6. Lane 7 reaches from 0 to 6/7, so the
    // point at 0.4 below falls on it alone.
    lanes.push_back(Place<BoxCollider>(floor, {(i - 6.5f) * 6 / 7, 0}, {}, {{"layer", "15"}}));
    lanes.back()->GetNode().SetLocalScale({6.0f / 7, 17, 0});
  }
  const auto screenPoint = [&](float x) { return camera->WorldToScreen({x, 0, 0}).Xy(); };
  // The thirteen borders between lanes; a gap through rounding would leave one of them empty.
  for (int edge = -6; edge <= 6; ++edge)
    EXPECT_FALSE(NodesAt(screenPoint(edge * 6.0f / 7)).empty());
  EXPECT_TRUE(NodesAt(screenPoint(6.1f)).empty());

  const Ray ray = camera->ScreenPointToRay(screenPoint(0.4f));
  // Bit 15 of the mask stands for layer 15.
  EXPECT_EQ(Raycast(ray, {.layerMask = 0x8000}).value().collider, lanes[7]);
  EXPECT_FALSE(Raycast(ray, {.layerMask = 1}));
  // The floor is about 10 units away along this ray, beyond the limit of 5.
  EXPECT_FALSE(Raycast(ray, {.maxDistance = 5}));

  const auto button = Place<TouchArea>(root, {}, kDesignSize);
  // The button comes first, as it lies in front of the lane.
  EXPECT_THAT(NodesAt(screenPoint(0.4f)),
              testing::ElementsAre(Ref<Node>(button->GetNode()), Ref<Node>(lanes[7]->GetNode())));
  lanes[7]->SetEnabled(false);
  EXPECT_FALSE(Raycast(ray));
}

TEST_F(WorldTest, SpritesAndBandsLieWhereTheCameraSays) {
  const auto sprite = Place<SpriteRenderer>(floor, {}, {}, {{"extent", "4 4"}});
  sprite->SetSprite(Quadrants());
  // The negative y turns the picture over, so its top edge, with red on the left, points towards
  // the camera.
  sprite->GetNode().SetLocalScale({1, -1, 0});
  // It begins behind the camera.
  const auto band = Place<BandRenderer>(world, {}, {}, {{"across", "1 0 0"}, {"sort", "-1"}});
  band->SetPoint(0, {1, 0, -30});
  band->SetPoint(1, {1, 0, 50});
  band->OwnMaterial().amount = 0.5f;
  Shoot();
  EXPECT_THAT(RgbOf({-1, 0, -1}), IsRgb(0xFF0000));
  EXPECT_THAT(RgbOf({1, 0, -1}), IsRgb(0x00FF00));
  // White at half strength over black. At x 1 and z -1 the band also passes, but its lower sort
  // leaves the sprite's green on top.
  EXPECT_THAT(RgbOf({1, 0, 20}), IsRgb(0x808080));
  EXPECT_THAT(RgbOf({1.8f, 0, 20}), IsRgb(0));
}

TEST_F(WorldTest, ACameraDrawsIntoATextureUpright) {
  const auto preview = Place<Camera>({}, {}, {}, {{"layer", "3"}, {"orthographic-size", "0.2"}});
  const auto scenery = Place<World>({}, {}, {}, {{"layer", "3"}});
  Add<SpriteRenderer>(scenery->GetNode())->SetSprite(Quadrants());
  preview->SetTarget(Texture::Create(64, 64, Texture::Format::Target));
  Place<RawImage>(root, {-200, 0}, {100, 100})->SetTexture(preview->Target());
  // The left image shows the camera's target, the right one a capture, and both must have the same
  // side up.
  Place<RawImage>(root, {200, 0}, {100, 100})->SetTexture(preview->Capture(32, 32));
  Shoot();
  // 25 units left of each image's centre, inside its left half; upside down, red and blue would
  // change places.
  for (const int x : {-225, 175}) {
    EXPECT_THAT(RgbAt(x, 25), IsRgb(0xFF0000));
    EXPECT_THAT(RgbAt(x, -25), IsRgb(0x0000FF));
  }
}

TEST_F(WorldTest, ParticlesPlayWhenShownAndLiveOutTheirLivesAfterAStop) {
  const auto sparks = Place<ParticleSystem>(root, {}, {},
                                            {{"autoplay", "false"},
                                             {"loop", "true"},
                                             {"duration", "9"},
                                             {"burst", "5"},
                                             {"rate", "60"},
                                             {"life", "1"},
                                             {"diameter", "40"}});
  sparks->SetActive(false);
  // Playing while inactive must be remembered until the node is shown.
  sparks->Play();
  sparks->SetActive(true);
  Step(29);
  Shoot();
  // The burst of 5 plus half a second at 60 a second, with one particle of leeway.
  EXPECT_NEAR(sparks->ParticleCount(), 35, 1);
  EXPECT_THAT(RgbAt(0, 0), IsRgb(0xFFFFFF));

  sparks->Stop();
  // Particles live one second: at 0.8 the youngest remain, at 1.1 none do.
  StepSeconds(0.8);
  EXPECT_TRUE(sparks->IsPlaying());
  StepSeconds(0.3);
  EXPECT_FALSE(sparks->IsPlaying());
}

}  // namespace
}  // namespace ostrel
