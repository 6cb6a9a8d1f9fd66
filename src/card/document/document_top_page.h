// The members' documents: on one tab a member's figure, profile and relations, chosen in the strip
// at the foot; on the other the groups with their members. Entries and relations may stay locked
// until the story opens them.
#pragma once

#include <memory>

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class DocumentMemberController;
class DocumentUnitController;
class TabController;
struct DocumentTopSceneContext;

class DocumentTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(DocumentTopPrefabSceneController, BasePrefabSceneController)

 public:
  void UpdateContent(int index);
  void OnClickTab(int index);

 private:
  Task<> OnCreate() override;
  Task<> OnClickBack() override;

  Ref<TabController> _tabController;
  Ref<DocumentMemberController> _memberController;
  Ref<DocumentUnitController> _unitController;
  std::shared_ptr<DocumentTopSceneContext> _context;
};

}  // namespace ostrel
