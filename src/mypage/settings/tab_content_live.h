// The tab of the notes and the lanes, with the preview of a falling note.
#pragma once

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "mypage/settings/tab_content_base.h"

namespace ostrel {
class NotesSpeedViewer;
class RawImage;
class Template;
}  // namespace ostrel

namespace ostrel::InGameSettingTabContant {

class TabContentLive : public TabContentBase {
  OSTREL_COMPONENT(TabContentLive, SettingTab)

 public:
  void Initialize(std::shared_ptr<LiveSettingData> data) override;

 private:
  // Needs _liveSettingData and _notesSpeedViewer, so Initialize calls it after setting both.
  void InitializeNotesSpeed();
  void UpdateNotesSpeedViewer();
  Task<> OnClickTiming();
  void OnDestroy() override;

  // Handed to the viewer by SetView.
  Ref<RawImage> _sampleViewRawImage;
  AssetPtr<Template> _notesSpeedViewerPrefab;
  Ref<BaseToggleGroup> _notesSpeedToggleGroup;
  // Takes speeds from 1 to 12 with one decimal.
  Ref<SelectionInputNumberUnit> _notesSpeedInputUnit;
  Ref<OnOffButton> _confirmOnOffButton;
  // Changed by its own input and by the timing popup alike; both end in the same field.
  Ref<SelectionInputNumberUnit> _timingInputUnit;
  Ref<BaseToggleGroup> _notesDesignToggleGroup;
  Ref<OnOffButton> _bonusNotesColorChangeOnOffButton;
  Ref<OnOffButton> _vibrationOnOffButton;
  Ref<SelectionInputNumberUnit> _laneAlphaInputUnit;
  Ref<SelectionInputNumberUnit> _notesSizeInputUnit;
  Ref<SelectionInputNumberUnit> _longLineAlphaInputUnit;
  Ref<SelectionInputNumberUnit> _sameLineAlphaInputUnit;
  Ref<OnOffButton> _fastSlowOnOffButton;
  Ref<OnOffButton> _mirrorModeOnOffButton;

  // Empty until Initialize instantiates the template. It is not among the registered fields, and
  // this tab owns its node, which OnDestroy destroys.
  Ref<NotesSpeedViewer> _notesSpeedViewer;
};

}  // namespace ostrel::InGameSettingTabContant
