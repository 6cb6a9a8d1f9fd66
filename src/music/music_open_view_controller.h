// The view that celebrates newly unlocked songs.
#pragma once

#include <functional>
#include <vector>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class Image;

class MusicOpenViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(MusicOpenViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/musicopenviewcontent_prefab";

  struct Context : BaseUIViewContext {
    std::vector<int> musicIds;
    // Not called when the live button leaves the page.
    std::function<void()> onClose;
    bool isLiveButton = true;
  };

  void OnClickClose();
  void OnClickLive();

 private:
  Task<> OnCreate() override;

  Ref<AnimationController> _animationController;
  // Each lies in a frame, its parent.
  std::vector<Ref<Image>> _jacketImages;
  Ref<Node> _buttons;
  Ref<Node> _liveButton;
  std::shared_ptr<Context> _context;
};

}  // namespace ostrel
