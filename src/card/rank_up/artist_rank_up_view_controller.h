// Celebrates a rise of the player's artist rank, and waits for a tap.
#pragma once

#include <functional>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;

class ArtistRankUpViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ArtistRankUpViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/artistrankupviewcontent_prefab";

  struct Context : BaseUIViewContext {
    // Used only when the new rank has grade level 1.
    int beforeRank = 0;
    // Key of the gradeGroupRank row that supplies the new badge and its level.
    int afterRank = 0;
    // May be empty. It runs at most once, just before the view closes.
    std::function<void()> onClose;
  };

  void OnClickTouchMask();

 private:
  Task<> OnCreate() override;
  void ShowGains();

  Ref<AnimationController> _rankBadgeAnimCtrl;
  Ref<AnimationController> _bushoRankTextAnimCtrl;
  Ref<Image> _beforeImage;
  Ref<Image> _afterImage;
  // Switched on when the badge animation ends.
  Ref<Node> _touchMaskObj;
  Ref<BaseRichText> _textFanNumber;
  Ref<BaseRichText> _textScoreUp;

  std::shared_ptr<Context> _context;
  // Set by the first tap, so that later ones do nothing.
  bool _isClosed = false;
};

}  // namespace ostrel
