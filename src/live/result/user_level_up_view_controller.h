// Celebrates the player's new level and the stamina that came with it, and then closes itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/asset.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;
class Sprite;

class UserLevelUpViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(UserLevelUpViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/userlevelupviewcontent_prefab";

  struct Context : BaseUIViewContext {
    int level = 0;
    int afterStamina = 0;
    std::function<void()> onClose;
  };

 private:
  Task<> OnCreate() override;
  void ShowLevel(int level);
  Task<> OnAnimationEnd();
  void CloseProcess();

  Ref<AnimationController> _animCtrl;
  std::vector<AssetPtr<Sprite>> _numSprites;
  // From the left.
  std::vector<Ref<Image>> _numImages;
  Ref<BaseRichText> _beforeStaminaText;
  Ref<BaseRichText> _afterStaminaText;

  std::shared_ptr<Context> _context;
  bool _isClosed = false;
};

}  // namespace ostrel
