#include "engine/render/camera.h"
#include "engine/ui/blur.h"
#include "engine/ui/panel.h"
#include "tests/support/drawing_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A stage that a feature lays over the page: a camera of its own at the head of the main camera's
// stack, a canvas bound to it, and a frost over what the page drew.
class CameraStackTest : public DrawingTest {
 protected:
  CameraStackTest() {
    canvas->SetCamera(main);
    main->AddToStack(global);
    Place<Panel>(root, {-320, 0}, {640, 720}, {{"color", "#FF0000"}});
    stage->SetCamera(front);
    Place<Panel>(stage->GetNode(), {400, 0}, {200, 200}, {{"color", "#00FF00"}});
    Place<Blur>(stage->GetNode(), {0, 0}, {200, 200}, {{"strength", "16"}});
  }

  const Ref<Camera> main = Place<Camera>({}, {}, {}, {{"main", "true"}});
  const Ref<Camera> global = Place<Camera>({}, {}, {});
  const Ref<Camera> front = Place<Camera>({}, {}, {});
  const Ref<Canvas> stage = Place<Canvas>(root, {}, {1280, 720});
};

TEST_F(CameraStackTest, AStageAtTheHeadDrawsOverThePageAndFrostsWhatLiesBehind) {
  Shoot();
  EXPECT_THAT(RgbAt(400, 0), IsRgb(0x000000)) << "unstacked, the stage's camera is not seen";

  main->AddToStack(front, /*atFront=*/true);
  main->AddToStack(front, /*atFront=*/true);
  EXPECT_THAT(main->Stack(), ElementsAre(front, global));
  Shoot();
  EXPECT_THAT(RgbAt(400, 0), IsRgb(0x00FF00));
  // The frost spreads the page's red edge into the black beside it.
  EXPECT_THAT(RgbAt(0, 0), IsRgb(0x800000, 12));
  EXPECT_THAT(RgbAt(-90, 0), IsRgb(0xFF0000));

  main->RemoveFromStack(front);
  main->RemoveFromStack(front);
  EXPECT_THAT(main->Stack(), ElementsAre(global));
  Shoot();
  EXPECT_THAT(RgbAt(400, 0), IsRgb(0x000000));
  EXPECT_THAT(RgbAt(-10, 0), IsRgb(0xFF0000));

  global->GetNode().DestroyNow();
  EXPECT_THAT(main->Stack(), IsEmpty());
}

}  // namespace
}  // namespace ostrel
