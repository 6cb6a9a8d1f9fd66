// Asks for the note speed of one live, with a preview. The player can have it never ask again.
#pragma once

#include <functional>

#include "engine/template/template.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseToggleButton;
class NotesSpeedViewer;
class RawImage;
class SelectionInputNumberUnit;

class NotesSpeedSettingViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(NotesSpeedSettingViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/views/notes_speed_setting/notesspeedsettingviewcontent_prefab";

  // Calls back only on OK.
  void Initialize(float speed, std::function<void(float)> callback);

 private:
  void OnDestroy() override;
  void OnChangeSpeed(float speed);
  Task<> OnClickOk();
  void OnClickCancel();

  Ref<RawImage> _sampleViewImage;
  AssetPtr<Template> _notesSpeedViewerPrefab;
  Ref<SelectionInputNumberUnit> _notesSpeedInputUnit;
  Ref<BaseToggleButton> _checkBox;

  Ref<NotesSpeedViewer> _notesSpeedViewer;
  // Taken by the first answer, so that a live starts once at most.
  std::function<void(float)> _callback;
  float _speed = 0;
};

}  // namespace ostrel
