// The entrance to everything that is read: the main story, the events' stories, the members and
// their documents.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class StoryTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(StoryTopPrefabSceneController, BasePrefabSceneController)

 public:
  void OnClickMain();
  void OnClickEvent();
  void OnClickCharacter();
  void OnClickAlbum();
  void OnClickDocument();

 private:
  Task<> OnCreate() override;

  // Some chapter has a released story that is not read yet.
  Ref<Node> _badgeMain;
};

}  // namespace ostrel
