// The title page: it prepares the environment, and a tap on it logs the player in.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class Graphic;
class KeyVisual;
class RequestIDFA;

class TopPagePrefabsSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(TopPagePrefabsSceneController, BasePrefabSceneController)

 public:
  Task<> OnClickStart();
  Task<> OnClickMenuButton();

 private:
  Task<> OnCreate() override;
  // The music starts after the preparation, which loads the sound afresh.
  Task<> PlayBgm() override { return {}; }

  Task<> TakeOverFromSplash();
  // Only some phones ask for consent to the advertising identifier; this platform does not.
  Task<> IDFAConfirm() { return {}; }
  Task<> ChooseKeyVisual();
  void FillKeyVisual();
  void SetVersionText();
  void TryTitleVoice();
  Task<> PrepareIfNeeded(bool showErrorPopup);

  Ref<Graphic> _whiteMask;
  Ref<Node> _keyVisualParent;
  Ref<KeyVisual> _keyVisual;
  Ref<RequestIDFA> _requestIDFA;
  // Two start sequences at once would register two players.
  bool _isBusy = false;
};

}  // namespace ostrel
