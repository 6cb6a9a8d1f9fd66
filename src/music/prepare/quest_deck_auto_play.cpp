// The confirmation page's setting of a run of automatic lives.
#include <algorithm>

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "music/prepare/auto_setting_popup.h"
#include "music/prepare/live_preparation.h"
#include "music/prepare/quest_deck_prefab_scene_controller.h"
#include "music/quest_deck_scheduler.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/button/on_off_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

// Restores the switch and the count from the local save, then fits the count to what the player
// can afford now.
void QuestDeckPrefabSceneController::InitializeAutoPlay() {
  const auto& save = LocalSaveInGame::Instance();
  // The switch starts on only for a song cleared at this difficulty, and only if a run is under
  // way or a count was left set on an earlier visit.
  _isAutoOn = IsCleared() && (save.IsAutoPlay() || save.autoPlayLatestSetCount > 0);
  _autoOnOffButton->Initialize(_isAutoOn, Bind(this, &Self::OnChangeAutoOnOffButton));
  // A run under way shows its own count. Otherwise the last chosen count is taken, and a stored 0
  // becomes 1.
  _autoPlayCount =
      save.IsAutoPlay() ? save.autoPlayCount : std::max(save.autoPlayLatestSetCount, 1);
  CheckAutoPlayCount();
}

bool QuestDeckPrefabSceneController::IsCleared() const {
  return ServerData::userMusic->IsCleared(_context->musicId, Difficult());
}

int QuestDeckPrefabSceneController::GetAutoCountMax() const {
  // A boost raises the cost and so lowers the maximum: 100 stamina pays for 10 main lives at 10
  // each, but for 3 with a boost of 3 times.
  return AffordableLiveCount(_context->questType,
                             StaminaCost(_context->questStageMaster, _boostId));
}

void QuestDeckPrefabSceneController::CheckAutoPlayCount() {
  // Only ever lowers the count: 8 with a maximum of 5 becomes 5, and with a maximum of 0 becomes
  // 1. A count within the maximum stays.
  if (const int max = GetAutoCountMax(); max < _autoPlayCount) _autoPlayCount = std::max(max, 1);
  UpdateAutoSettingView();
}

void QuestDeckPrefabSceneController::UpdateAutoSettingView() {
  _textAutoCount->SetFormatText("{0}回", _autoPlayCount);
  // Until the song is cleared, the setting button is disabled and _autoDisableObj is shown.
  _autoSettingButton->SetEnable(IsCleared());
  _autoDisableObj->SetActive(!IsCleared());
}

void QuestDeckPrefabSceneController::OnChangeAutoOnOffButton(bool isOn) {
  _isAutoOn = isOn;
  auto& save = LocalSaveInGame::Instance();
  if (isOn) {
    // Stored for later visits; the counts of the run itself are set by RememberLive when a live is
    // started.
    save.autoPlayLatestSetCount = _autoPlayCount;
  } else {
    // Clears the run as well as the remembered count, so that InitializeAutoPlay does not turn the
    // switch on again next time.
    save.autoPlayLatestSetCount = save.autoPlayStartSetCount = save.autoPlayCount = 0;
    _autoPlayCount = 1;
  }
  save.Save();
  UpdateAutoSettingView();
}

// The maximum is worked out at each click, so it follows the current stamina and boost.
void QuestDeckPrefabSceneController::OnClickAuto() {
  AutoSettingPopup::Data data{.maxCount = GetAutoCountMax(),
                              .selectedCount = _autoPlayCount,
                              .onChanged = Bind(this, &Self::OnChangeAutoCount)};
  if (_context->questType == AppliEnum::QuestType::DAILY) {
    // For other quest types noticeText stays empty, and the popup keeps its own text.
    data.noticeText = MessageClientMasterAccessor::GetMessage(MessageId::kDailyAutoPlayNotice);
  }
  ShowPopup<AutoSettingPopup>(std::move(data));
}

void QuestDeckPrefabSceneController::OnChangeAutoCount(int count) {
  // Set before the switch is turned on, as OnChangeAutoOnOffButton saves and shows _autoPlayCount.
  _autoPlayCount = count;
  // Forced, so that the count is also saved while the switch is on already.
  _autoOnOffButton->SetOnOff(true, true);
}

}  // namespace ostrel
