// The notices that the home page shows by itself, as posters. A tap on one goes to its screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/api/models/home_models.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class Image;

class ForceInfoView : public BasePrefabViewController {
  OSTREL_COMPONENT(ForceInfoView, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/mypage/view/forceinfoview_prefab";

  struct Context : BaseUIViewContext {
    // Pictures beyond the last slot are not shown.
    Rows<MiscNotice> miscNoticeList;
    std::function<void()> onClose;
  };

 private:
  Task<> OnCreate() override;
  void OnClickImage(int index);
  void OnClickClose();

  std::vector<Ref<Image>> _imageList;

  std::shared_ptr<Context> _context;
  // One for each filled slot.
  std::vector<std::string> _transitionList;
};

}  // namespace ostrel
