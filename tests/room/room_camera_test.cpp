#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "room/display/room_display_camera_controller.h"
#include "room/display/room_display_touch_ui.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

class RoomCamera : public GameTest {
 protected:
  RoomCamera() {
    Play(
        "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\nwait closed "
        "rewardlistpopup\nwait idle");
  }

  // The one that the player looks through, not the one that takes the pages' pictures.
  static Ref<RoomDisplayCameraController> Shown() {
    for (const auto& camera : Scene::FindAll<RoomDisplayCameraController>()) {
      if (camera->RoomCamera()->GetNode().ActiveInHierarchy()) return camera;
    }
    return nullptr;
  }
};

TEST_F(RoomCamera, ZoomsAndPansWithinWhatTheScreensShapeAllows) {
  struct Case {
    const char* size;
    float maxSize;
    float minSize;
  };
  for (const Case& screen :
       {Case{"1280x720", 7.2f, 3.6f}, Case{"1024x768", 9.6f, 4.8f}, Case{"1600x720", 7.2f, 3.6f}}) {
    SCOPED_TRACE(screen.size);
    Play(std::string("size ") + screen.size + "\nwait frames 2");
    const auto camera = Shown();
    ASSERT_TRUE(camera);
    EXPECT_NEAR(camera->MaxCameraSize(), screen.maxSize, 1e-4);
    EXPECT_NEAR(camera->MinCameraSize(), screen.minSize, 1e-4);

    // The whole room in sight leaves nothing to pan.
    camera->ResizeCameraOrthographicSize(100);
    EXPECT_FLOAT_EQ(camera->CurrentSize(), camera->MaxCameraSize());
    camera->MoveCamera({-5000, -5000});
    EXPECT_EQ(camera->CurrentPosition(), (Vec2{0, 0}));

    camera->ResizeCameraOrthographicSize(-100);
    EXPECT_FLOAT_EQ(camera->CurrentSize(), camera->MinCameraSize());
    camera->MoveCamera({-5000, -5000});
    const float limitY = camera->MaxCameraSize() - camera->MinCameraSize();
    const float aspect = camera->RoomCamera()->Aspect();
    EXPECT_NEAR(camera->CurrentPosition().x, limitY * aspect, 1e-4);
    EXPECT_NEAR(camera->CurrentPosition().y, limitY, 1e-4);
    // Zooming out pulls the camera back within the new bounds.
    camera->ResizeCameraOrthographicSize(100);
    EXPECT_EQ(camera->CurrentPosition(), (Vec2{0, 0}));
  }
}

TEST_F(RoomCamera, TwoFingersZoomAndOneDragsTheRoomAlong) {
  const auto camera = Shown();
  ASSERT_TRUE(camera);
  const float before = camera->CurrentSize();
  // From 200 pixels apart to 300: a zoom in of 2 units, a tenth of a size each.
  Play(
      "touch 0 down 540 300\ntouch 1 down 740 300\nwait frames 1\n"
      "touch 0 move 490 300\ntouch 1 move 790 300\nwait frames 1\n"
      "touch 0 up 490 300\ntouch 1 up 790 300\nwait frames 1");
  EXPECT_NEAR(camera->CurrentSize(), before - 0.2f, 1e-4);

  // The room follows the finger, so the camera goes the other way.
  Play(
      "touch 0 down 640 300\nwait frames 1\ntouch 0 move 600 300\nwait frames 1\n"
      "touch 0 move 560 300\nwait frames 1\ntouch 0 up 560 300\nwait frames 1");
  EXPECT_GT(camera->CurrentPosition().x, 0);
  EXPECT_LE(camera->CurrentPosition().x, 0.2f * camera->RoomCamera()->Aspect() + 1e-4);

  // A notch of the wheel toward the end zooms out as far as that pinch zoomed in.
  const auto touches = Scene::FindAll<RoomDisplayTouchUI>();
  ASSERT_EQ(touches.size(), 1u) << "the thumbnail display takes no touches";
  EXPECT_TRUE(touches.front()->OnWheel(1));
  EXPECT_NEAR(camera->CurrentSize(), before, 1e-4);
  EXPECT_EQ(camera->CurrentPosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace ostrel
