// The event album: a top page that offers the events, and a page about one of them. Both show what
// their templates hold.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class EventAlbumTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(EventAlbumTopPrefabSceneController, BasePrefabSceneController)

 public:
  void OnClickEvent();

 private:
  Task<> OnCreate() override { co_return; }
};

class EventAlbumDetailPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(EventAlbumDetailPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override { co_return; }
};

}  // namespace ostrel
