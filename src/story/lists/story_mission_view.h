// Tells how many more fans the next locked story of the main story needs, with a way to the lives.
#pragma once

#include <functional>
#include <string>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseRichText;

class StoryMissionViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(StoryMissionViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/storymissionviewcontent_prefab";

  struct Context : BaseUIViewContext {
    std::string description;
    std::function<void()> onClose;
  };

  void OnClickClose();
  void OnClickQuest();

 private:
  Task<> OnCreate() override;
  void CloseAndTell();

  Ref<BaseRichText> _textDescription;
  std::shared_ptr<Context> _context;
};

}  // namespace ostrel
