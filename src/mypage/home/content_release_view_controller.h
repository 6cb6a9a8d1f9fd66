// Announces the features that a story has just opened, one after another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/story_tables.h"
#include "engine/core/asset.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;
class Sprite;

class ContentReleaseViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ContentReleaseViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/contentreleaseviewcontent_prefab";

  struct Context : BaseUIViewContext {
    // At least one.
    DtoVector<DTOReleaseContent> masters;
    // One of these runs: after the last announcement, or on the way to an announced feature.
    std::function<void()> onClose;
    std::function<void()> onOk;
  };

  struct ContentIconSpriteData {
    std::string transition;
    AssetPtr<Sprite> sprite;
  };

 private:
  Task<> OnCreate() override;
  Task<> NextPlay();
  void OnClickClose();
  void OnClickOk();

  Ref<AnimationController> _animCtrl;
  Ref<Image> _imageIcon;
  Ref<BaseRichText> _textDescription;
  std::vector<ContentIconSpriteData> _iconSpriteDatas;

  std::shared_ptr<Context> _context;
  DtoPtr<DTOReleaseContent> _currentMaster;
  int _currentIndex = 0;
  bool _isLast = false;
  bool _isClicked = false;
};

}  // namespace ostrel
