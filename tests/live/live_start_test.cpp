// The live's page from the tap to the first frame of the live: what it builds in each frame, and
// what it leaves behind when the player is taken elsewhere before the song.
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "live/controller/in_game_prefab_scene_controller.h"
#include "live/controller/music_game_create.h"
#include "live/hud/music_ui_controller.h"
#include "live/notes/notes.h"
#include "live/stage/effect_controller.h"
#include "shell/device/global_camera.h"
#include "shell/device/main_camera.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/scene_scheduler.h"
#include "shell/page/shell_destinations.h"
#include "tests/fixtures/live_test.h"
#include "tools/drive/live_setup.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;
using ChangeSceneStatus = AppliUiChangeSceneManager::ChangeSceneStatus;

constexpr int kMostFrames = 600;

int CountNodes(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.Child(i));
  return count;
}
constexpr int kEffectGroups = static_cast<int>(EffectType::Max);

// The cameras that draw the pages, under the views and popups first.
std::vector<const Camera*> CameraStack() {
  std::vector<const Camera*> stack;
  const Ref<Camera> main = MainCamera::instance->GetNode().GetComponent<Camera>();
  for (const Ref<Camera>& camera : main->Stack()) {
    if (camera) stack.push_back(camera.Get());
  }
  return stack;
}

class LiveStart : public LiveTest {
 protected:
  LiveStart() {
    // A short chart: only the start is looked at.
    Add(4, 3);
    // Unreported, so that no start of a live spends stamina.
    context->questType = {};
  }

  // The page has built the live and asked for its first beat; the curtain rises next.
  bool HasBegun() const {
    const Ref<MusicIngameBase>& live = MusicIngameBase::instance;
    return live && live != _before && live->EndCallBack();
  }

  // Of the stage, under which the pools are built.
  int NodesOfTheStage() const {
    const Ref<MusicIngameBase>& live = MusicIngameBase::instance;
    return live && live != _before ? CountNodes(live->GetNode()) : 0;
  }

  // Whether any camera of the live draws yet.
  bool IsDrawn() const {
    const Ref<MusicIngameBase>& live = MusicIngameBase::instance;
    if (!live || live == _before) return false;
    std::vector<const Camera*> ours{live->BgCamera().Get(), live->IngameCamera().Get()};
    if (MusicUIController::exists())
      ours.push_back(MusicUIController::instance->IngameUiCamera().Get());
    return std::ranges::any_of(CameraStack(), [&](const Camera* camera) {
      return std::ranges::find(ours, camera) != ours.end();
    });
  }

  void OpenTheLive() {
    _before = MusicIngameBase::instance;
    drive::OpenLive(context);
  }

 private:
  Ref<MusicIngameBase> _before;
};

TEST_F(LiveStart, TheSceneComesInPartsAndIsDrawnOnlyOnceWholeBeforeTheCurtainRises) {
  OpenTheLive();
  int frames = 0;
  int nodes = 0;
  bool isChanging = false;
  while (!HasBegun()) {
    ASSERT_LT(++frames, kMostFrames) << "the live did not begin";
    Run("wait frames 1");
    // Built outside the scene, the stage comes in whole; then its pools fill in shares.
    const int built = NodesOfTheStage();
    if (nodes > 0) {
      EXPECT_LE(built - nodes, static_cast<int>(MusicGameCreate::kPoolNodesPerFrame))
          << "in frame " << frames;
    }
    nodes = built;
    EXPECT_TRUE(HasBegun() || !IsDrawn()) << "a live half built was drawn in frame " << frames;
    // The page change ends with the curtain rising, which must wait for the whole scene.
    const bool isStillChanging =
        AppliUiChangeSceneManager::instance->GetChangeSceneStatus() != ChangeSceneStatus::FINISH;
    ASSERT_FALSE(isChanging && !isStillChanging && !HasBegun()) << "a live half built was shown";
    isChanging |= isStillChanging;
  }

  const Ref<MusicUIController>& display = MusicUIController::instance;
  const Ref<MusicIngameBase>& live = MusicIngameBase::instance;
  ASSERT_TRUE(display && display->GetNode().ActiveInHierarchy());
  ASSERT_TRUE(live->GetNode().ActiveInHierarchy());
  EXPECT_EQ(std::ssize(live->GetNode().GetComponentsInChildren<Notes>(true)),
            MusicGameCreate::kNotesPoolSize);
  EXPECT_EQ(std::ssize(live->GetNode().GetComponentsInChildren<EffectController>(true)),
            EFF_INIT_COUNT * kEffectGroups);
  const std::vector<const Camera*> stack = CameraStack();
  ASSERT_GE(stack.size(), 3u);
  EXPECT_EQ(std::vector(stack.begin(), stack.begin() + 3),
            (std::vector<const Camera*>{live->BgCamera().Get(), live->IngameCamera().Get(),
                                        display->IngameUiCamera().Get()}));
}

// Taken home at each frame in which the page builds, as an error popup takes the player to the
// title.
TEST_F(LiveStart, ALiveLeftAtAnyFrameOfItsBuildLeavesNothingBehind) {
  const std::size_t roots = Scene::Roots().size();
  const std::vector<const Camera*> cameras = CameraStack();
  // Counted from the first frame in which the page is there.
  int frames = 0;
  OpenTheLive();
  for (int waited = 0; !HasBegun(); ++waited) {
    ASSERT_LT(waited, kMostFrames) << "the live did not begin";
    Run("wait frames 1");
    frames += static_cast<bool>(Scene::Find<InGamePrefabSceneController>());
  }
  ASSERT_GT(frames, 2 + kEffectGroups);

  for (int left = 0; left <= frames; ++left) {
    SCOPED_TRACE(left == 0 ? std::string("left once begun")
                           : fmt::format("left in frame {} of {}", left, frames));
    if (left > 0) {
      OpenTheLive();
      for (int waited = 0; !Scene::Find<InGamePrefabSceneController>(); ++waited) {
        ASSERT_LT(waited, kMostFrames) << "the live's page did not come";
        Run("wait frames 1");
      }
      Run("wait frames " + std::to_string(left - 1));
    }
    OpenPage(MakeHomeScheduler(), PageOpening::Rebuild);
    Run("wait page mypage\nwait idle");
    EXPECT_FALSE(MusicIngameBase::exists());
    EXPECT_FALSE(MusicUIController::exists());
    EXPECT_EQ(Scene::Roots().size(), roots);
    EXPECT_EQ(CameraStack(), cameras);
    EXPECT_EQ(_ingameStatus, IngameStatus::End);
    EXPECT_TRUE(GlobalCamera::instance->IsTapEffectEnable());
  }
}

}  // namespace
}  // namespace ostrel
