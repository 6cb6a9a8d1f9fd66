/*
 * Builds a crowded scene of sprites, bands, particles and panels, then checks that a repeated
 * frame takes no heap blocks and that the whole scene fits in three batches.
 */
#include "engine/render/compositor.h"

#include "engine/render/band_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world.h"
#include "engine/ui/mask.h"
#include "engine/ui/panel.h"
#include "tests/support/drawing_test.h"
#include "tests/support/heap_count.h"

namespace ostrel {
namespace {

using CompositorTest = DrawingTest;

TEST_F(CompositorTest, ABusyFrameTakesFewCallsAndAllocatesNothing) {
  canvas->SetCamera(Place<Camera>({}, {}, {}, {{"main", "true"}}));
  const Ref<Node> world = Place<World>({}, {}, {})->GetNode();
  const std::array sprites{Quadrants(), Quadrants(), Quadrants(), Quadrants()};
  for (int i = 0; i < 100; ++i) {
    Place<SpriteRenderer>(world, {}, {})->SetSprite(sprites[i % sprites.size()]);
    Place<BandRenderer>(world, {}, {})->SetPoint(1, {1, 1, 0});
    Place<ParticleSystem>(world, {}, {}, {{"burst", "5"}, {"additive", "true"}});
    Place<Panel>(root, {}, {90, 90}, {{"radius", "8"}, {"shadow", "8"}});
  }
  Place<Panel>(Place<Mask>(root, {}, {50, 50})->GetNode(), {}, {90, 90});
  Step(2);
  // The list is filled once before counting starts, and reused, so that what a first frame
  // allocates is not held against the repeated one.
  DrawList list;
  GetSystem<Compositor>().BuildFrame(list);

  const HeapCount heap;
  Step();
  GetSystem<Compositor>().BuildFrame(list);
  EXPECT_EQ(heap.Blocks(), 0);
  // The loop's 400 components and the masked panel share these batches.
  EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace ostrel
