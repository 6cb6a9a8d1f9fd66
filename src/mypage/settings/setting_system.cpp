/*
 * Ties the rotation and notification switches and the two speed rows straight to the fields of the
 * LocalSaveSetting singleton, and loops a sample message that shows the speeds at work.
 * PlayMessage types the text and at its end starts TurnPage, which waits for the page's pause and
 * calls PlayMessage again. A change to a speed row stores the value and can restart this loop from
 * the beginning.
 */
#include "mypage/settings/setting_system.h"

#include <cmath>

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/story_text.h"
#include "data/saves/local_save_setting.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "mypage/settings/sound_value_setting.h"
#include "widgets/button/on_off_button.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

constexpr int kUsualSpeed = 50;
// A drag on the pagination row restarts the sample at most once in this many seconds; the message
// speed row passes 0 and is not held back.
constexpr float kPaginationSampleInterval = 0.2f;

}  // namespace

OSTREL_REGISTER(SettingSystem, _displayRotation, _stamina, _talk, _midnight, _messageSpeed,
                _paginationSpeed, _textName, _textSerif, _messageComponent, _nextIcon);

void SettingSystem::Initialize() {
  SettingBase::Initialize();
  LocalSaveSetting& settings = LocalSaveSetting::Instance();
  Edit(*_displayRotation, settings.isDisplayRotation);
  Edit(*_stamina, settings.isNotificateStaminaRecover);
  Edit(*_talk, settings.isNotificateTalk);
  Edit(*_midnight, settings.isNotificateMidnight);

  _textSerif->SetText("");
  _sampleMessage = MessageClientMasterAccessor::GetMessage(MessageId::kMessageSpeedSample);
  PlayMessage();
  EditSpeed(*_messageSpeed, settings.messageSpeed, 0);
  EditSpeed(*_paginationSpeed, settings.paginationSpeed, kPaginationSampleInterval);
}

void SettingSystem::EditSpeed(SoundValueSetting& row, int& field, float sampleInterval) {
  row.Initialize({.percent = field,
                  .defaultValue = kUsualSpeed,
                  .onChange = [&field](int percent) { field = percent; },
                  .samplePlayAction = Bind(this, &Self::PlayMessage),
                  .sampleIntervalTime = sampleInterval});
}

void SettingSystem::PlayMessage() {
  // Renewing cancels the token of the round before, so a TurnPage still in its pause cannot run a
  // second loop beside this one.
  const CancellationToken token = _cancellation.Renew({DestroyToken()});
  _nextIcon->SetActive(false);
  _messageComponent->Play(_sampleMessage, Bind(this, [this, token] { TurnPage(token); }));
}

// Whoever cancels the pause has started the sample again, or has closed the popup.
Task<> SettingSystem::TurnPage(CancellationToken token) {
  constexpr float kMillisecondsPerSecond = 1000;
  _nextIcon->SetActive(true);
  const float pause = StoryUtil::GetPaginationTime(LocalSaveSetting::Instance().paginationSpeed);
  // Cuts the pause to whole milliseconds: 1.2345 seconds gives 1234, and then 1.234.
  co_await Delay(std::trunc(pause * kMillisecondsPerSecond) / kMillisecondsPerSecond, token);
  PlayMessage();
}

}  // namespace ostrel
