// Announces newly released stories, one after another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class CanvasGroup;

class StoryReleaseViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(StoryReleaseViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/storyreleaseviewcontent_prefab";

  struct Context : BaseUIViewContext {
    // At least one.
    std::vector<int> episodeIds;
    std::function<void()> onClose;
  };

  // Goes on to the next story, and closes after the last.
  void OnClickClose();

 private:
  Task<> OnCreate() override;
  Task<> NextPlay();
  void SetStoryInfo(int episodeId);

  Ref<AnimationController> _animationController;
  Ref<CanvasGroup> _infoCanvas;
  Ref<BaseRichText> _infoText;
  Ref<Node> _closeButton;

  std::shared_ptr<Context> _context;
  std::size_t _currentIndex = 0;
};

}  // namespace ostrel
