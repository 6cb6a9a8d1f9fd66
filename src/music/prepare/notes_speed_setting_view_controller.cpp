/*
 * Joins a number input to a live preview of the note speed. Initialize creates the preview and
 * sets up the input, whose changes go through OnChangeSpeed to both _speed and the preview. OK
 * hands _speed to the callback, after saving the player's wish not to be asked again if the box is
 * ticked; Cancel drops the callback.
 */
#include "music/prepare/notes_speed_setting_view_controller.h"

#include "data/api/requests/account_requests.h"
#include "data/api/requests/setting_requests.h"
#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "engine/scene/register.h"
#include "engine/ui/raw_image.h"
#include "live/notes_speed_viewer.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/number/selection_input_number_unit.h"

namespace ostrel {
namespace {

constexpr float kMinSpeed = 1;
constexpr float kMaxSpeed = 12;
constexpr float kStep = 0.1f;
constexpr float kBigStep = 1;

Task<> StopAskingForSpeed() {
  LiveSettingData& settings = ServerData::userSetting->Data().liveSettingData;
  // Changed in the stored settings themselves, and before SetPostData, so that the request carries
  // the new value.
  settings.isShowSettingBeforeLiveStart = false;
  const auto request = std::make_shared<UserSettingSaveRequest>();
  request->SetPostData(settings);
  co_await request->Post();
}

}  // namespace

OSTREL_REGISTER(NotesSpeedSettingViewController, _sampleViewImage, _notesSpeedViewerPrefab,
                _notesSpeedInputUnit, _checkBox, OnClickOk, OnClickCancel);

void NotesSpeedSettingViewController::Initialize(float speed, std::function<void(float)> callback) {
  _speed = speed;
  _callback = std::move(callback);

  // Created here from the template and therefore destroyed in OnDestroy.
  _notesSpeedViewer = _notesSpeedViewerPrefab->Instantiate<NotesSpeedViewer>();
  _notesSpeedViewer->SetView(_sampleViewImage).PlayViewStatus(_speed);
  _notesSpeedViewer->SetNotesTexture(ServerData::userSetting->Data().liveSettingData.notesDesignId);

  _notesSpeedInputUnit->SetDecimalPoint(1);
  _notesSpeedInputUnit->SetChangeValue(kStep, kBigStep);
  _notesSpeedInputUnit->SetMinMax(kMinSpeed, kMaxSpeed, false);
  _notesSpeedInputUnit->SetCurrentNumber(speed, false);
  // Connected after the starting number is set; the preview already has that speed from
  // PlayViewStatus above.
  _notesSpeedInputUnit->callBackFloat = Bind(this, &Self::OnChangeSpeed);
  _checkBox->SetOnOff(false);
}

void NotesSpeedSettingViewController::OnDestroy() {
  // Null if Initialize has never run.
  if (_notesSpeedViewer) _notesSpeedViewer->GetNode().Destroy();
  BasePrefabViewController::OnDestroy();
}

void NotesSpeedSettingViewController::OnChangeSpeed(float speed) {
  _speed = speed;
  _notesSpeedViewer->PlayViewStatus(speed);
}

Task<> NotesSpeedSettingViewController::OnClickOk() {
  // Taken before the first wait. A second click on OK during the save finds no callback and
  // returns at once.
  const auto callback = std::exchange(_callback, nullptr);
  if (!callback) co_return;
  // The save is awaited, so the callback runs and the view closes only after it.
  if (_checkBox->IsOn()) co_await StopAskingForSpeed();
  callback(_speed);
  Close();
}

void NotesSpeedSettingViewController::OnClickCancel() {
  // With the callback gone, a later OK does nothing.
  _callback = nullptr;
  Close();
}

}  // namespace ostrel
