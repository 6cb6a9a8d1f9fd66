/*
 * Binds the controls of notes and lanes to the shared LiveSettingData and keeps a preview in step
 * with it. Changes of the speed or its type go to the preview through UpdateNotesSpeedViewer, a
 * change of design swaps its texture, and the other controls just write their fields. Initialize
 * creates the preview and OnDestroy removes it.
 */
#include "mypage/settings/tab_content_live.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/raw_image.h"
#include "live/notes_speed_viewer.h"
#include "mypage/notes_timing_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_toggle_group.h"
#include "widgets/button/on_off_button.h"
#include "widgets/number/selection_input_number_unit.h"

namespace ostrel::InGameSettingTabContant {
namespace {

constexpr float kSlowest = 1;
constexpr float kFastest = 12;
constexpr float kSpeedStep = 0.1f;
constexpr float kBigSpeedStep = 1;

}  // namespace

OSTREL_REGISTER(TabContentLive, _sampleViewRawImage, _notesSpeedViewerPrefab,
                _notesSpeedToggleGroup, _notesSpeedInputUnit, _confirmOnOffButton, _timingInputUnit,
                _notesDesignToggleGroup, _bonusNotesColorChangeOnOffButton, _vibrationOnOffButton,
                _laneAlphaInputUnit, _notesSizeInputUnit, _longLineAlphaInputUnit,
                _sameLineAlphaInputUnit, _fastSlowOnOffButton, _mirrorModeOnOffButton,
                OnClickTiming);

void TabContentLive::Initialize(std::shared_ptr<LiveSettingData> data) {
  TabContentBase::Initialize(data);
  // Created before the controls are bound, because InitializeNotesSpeed and the design callback
  // below use the viewer.
  _notesSpeedViewer = _notesSpeedViewerPrefab->Instantiate<NotesSpeedViewer>();
  _notesSpeedViewer->SetView(_sampleViewRawImage).SetNotesTexture(data->notesDesignId);
  UpdateNotesSpeedViewer();

  InitializeNotesSpeed();
  Edit(*_confirmOnOffButton, data->isShowSettingBeforeLiveStart);
  Edit(*_timingInputUnit, data->timing);
  // Edit has already written the new id when this callback runs, and _liveSettingData is the same
  // object as data.
  Edit(*_notesDesignToggleGroup, data->notesDesignId,
       [this] { _notesSpeedViewer->SetNotesTexture(_liveSettingData->notesDesignId); });
  Edit(*_bonusNotesColorChangeOnOffButton, data->isBonusNotesEffect);
  Edit(*_vibrationOnOffButton, data->isVibration);
  Edit(*_laneAlphaInputUnit, data->laneAlpha);
  Edit(*_notesSizeInputUnit, data->notesSize);
  Edit(*_longLineAlphaInputUnit, data->longLineAlphe);
  Edit(*_sameLineAlphaInputUnit, data->sameTapLineAlpha);
  Edit(*_fastSlowOnOffButton, data->isShowFastOrSlow);
  Edit(*_mirrorModeOnOffButton, data->isMirrorMode);
}

void TabContentLive::InitializeNotesSpeed() {
  Edit(*_notesSpeedToggleGroup, _liveSettingData->notesSpeedType,
       [this] { UpdateNotesSpeedViewer(); });
  _notesSpeedInputUnit->SetMinMax(kSlowest, kFastest, false);
  _notesSpeedInputUnit->SetDecimalPoint(1);
  _notesSpeedInputUnit->SetChangeValue(kSpeedStep, kBigSpeedStep);
  _notesSpeedInputUnit->SetCurrentNumber(_liveSettingData->notesSpeed, false);
  // The Edit for number units binds an int through callBackInteger. The speed moves in tenths, so
  // it is tied by hand to callBackFloat.
  _notesSpeedInputUnit->callBackFloat = Bind(this, [this](float speed) {
    _liveSettingData->notesSpeed = speed;
    UpdateNotesSpeedViewer();
  });
}

void TabContentLive::UpdateNotesSpeedViewer() {
  _notesSpeedViewer->PlayViewStatus(_liveSettingData->notesSpeed);
}

Task<> TabContentLive::OnClickTiming() {
  const auto popup = co_await ShowPopup<NotesTimingPopup>();
  // The popup changes the timing from outside the unit, so the field and the shown number are both
  // set here; without the second, the unit would go on showing the old timing.
  popup->Initialize(Bind(this, [this](int timing) {
    _liveSettingData->timing = timing;
    _timingInputUnit->SetCurrentNumber(static_cast<float>(timing), false);
  }));
}

void TabContentLive::OnDestroy() {
  // The viewer is still empty if the tab is destroyed before Initialize has run.
  if (_notesSpeedViewer) _notesSpeedViewer->GetNode().Destroy();
}

}  // namespace ostrel::InGameSettingTabContant
