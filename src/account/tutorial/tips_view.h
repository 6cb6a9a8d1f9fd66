// A view that leafs through the pictures of one category of tips; with `isForceShow` its button
// closes it only from the last picture.
#pragma once

#include <memory>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseFocusOnScrollView;
class BaseRichTextButton;

struct TipsViewContext : BaseUIViewContext {
  int categoryId = 0;
  bool isForceShow = false;
};

class TipsViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(TipsViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/tutorial/view/tipsviewcontent_prefab";

  void OnClickButton();
  bool IsNext() const { return _isNext; }

 private:
  Task<> OnCreate() override;
  void OnChange(int index);
  void UpdateButton();

  Ref<BaseFocusOnScrollView> _scroll;
  Ref<BaseRichTextButton> _button;
  std::shared_ptr<TipsViewContext> _context;
  bool _isNext = false;
};

}  // namespace ostrel
