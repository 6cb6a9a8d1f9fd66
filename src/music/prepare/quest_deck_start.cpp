// The way from the confirmation page's start button into the live.
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/deck_util.h"
#include "data/rules/event_util.h"
#include "data/rules/quest_util.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "data/stores/user_setting.h"
#include "engine/core/scoped.h"
#include "live/auto_play_manager.h"
#include "live/in_game_scheduler.h"
#include "music/prepare/live_preparation.h"
#include "music/prepare/notes_speed_setting_view_controller.h"
#include "music/prepare/quest_deck_prefab_scene_controller.h"
#include "music/quest_deck_scheduler.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {
namespace {

// autoPlayCount holds the lives still to come, this one included. With 5 set and 3 left, now is 5
// - 3 + 1 = 3, the third of five. The UI is created first, since AutoPlayStart follows on it.
Task<> ShowAutoPlayProgress() {
  const int count = LocalSaveInGame::Instance().autoPlayStartSetCount;
  const int now = count - LocalSaveInGame::Instance().autoPlayCount + 1;
  co_await AutoPlayManager::instance->CreateUI();
  AutoPlayManager::instance->AutoPlayStart(now, count);
}

// A run covers the screen, and would wait for ever for a live that does not come.
void GiveUpAutoPlay() {
  if (LocalSaveInGame::Instance().IsAutoPlay()) AutoPlayManager::instance->EndAutoPlay();
}

}  // namespace

// The flag is held across the awaits, so a tap is dropped while a popup from Validate is still
// open. A failed check also ends a run of automatic lives.
Task<> QuestDeckPrefabSceneController::OnClickStart() {
  if (_isChecking || _isStarting) co_return;
  const ScopedFlag checking(_isChecking);
  if (co_await Validate()) {
    co_await NotesSpeedSetting(Bind(this, &Self::StartInGame));
  } else {
    GiveUpAutoPlay();
  }
}

// Tests chart, deck, event items and stamina in that order and stops at the first failure, so the
// player gets one message at a time. The chart has to pass, because StartInGame dereferences it.
Task<bool> QuestDeckPrefabSceneController::Validate() {
  if (!_songScoreData) {
    co_await ShowChartError();
    co_return false;
  }
  if (DeckUtil::IsValidDeck(*ServerData::userDeck->GetByDeckNo(_deckNo)) !=
      AppliEnum::DeckValidate::OK) {
    ShowToast(MessageClientMasterAccessor::GetMessage(MessageId::kDeckHasBlank));
    co_return false;
  }
  // Owning exactly the price is enough: with a price of 3, a count of 3 passes and 2 is refused.
  if (IsSpecialLive() &&
      _eventStaminaItemNumber < EventUtil::GetSpecialLiveRequireItemValue(
                                    _context->eventLiveData->eventId, _context->chapterId)) {
    ShowToast("イベントアイテムが足りません");
    co_return false;
  }
  // Stamina equal to the cost passes. After the recovery popup the result is still false, even if
  // stamina was restored, so the player has to press start again.
  if (ServerData::userInfo->user->stamina < StaminaCost(_context->questStageMaster, _boostId)) {
    co_await AppliUiPopupManager::ShowStaminaRecoveryPopup(0);
    co_return false;
  }
  co_return true;
}

Task<> QuestDeckPrefabSceneController::NotesSpeedSetting(std::function<void(float)> callback) {
  const float speed = ServerData::userSetting->GetNotesSpeed(Difficult());
  // The saved speed is used without asking during a run of automatic lives, or when the player has
  // turned the view off.
  if (AutoPlayManager::instance->IsAutoPlay() ||
      !ServerData::userSetting->Data().liveSettingData.isShowSettingBeforeLiveStart) {
    // The callback's type returns void, so the task of StartInGame is dropped and not awaited
    // here. From then on _isStarting is what keeps further taps out.
    co_return callback(speed);
  }
  using View = NotesSpeedSettingViewController;
  const Ref<View> view = co_await OpenView<View>(View::kPrefab);
  view->Initialize(speed, std::move(callback));
}

// Takes the deck, boost and auto setting as they stand now, not as they were when the speed view
// opened.
Task<> QuestDeckPrefabSceneController::StartInGame(float speed) {
  if (_isStarting) co_return;
  const ScopedFlag starting(_isStarting);
  const auto live = MakeLiveContext(
      *_context, {.deckNo = _deckNo, .boostId = _boostId, .speed = speed, .isAutoPlay = _isAutoOn});
  live->songScoreData = _songScoreData;
  // The base score is worked out afresh from the stored deck, and needs the chart that Validate
  // has made sure of.
  live->baseScore =
      CalculateBaseScore(PowerOf(*ServerData::userDeck->GetByDeckNo(_deckNo)).total.total);
  RememberLive(live, _autoPlayCount);

  // A try live has no report that could be refused.
  const bool isAccepted = co_await QuestUtil::QuestStartRequest(live) != nullptr;
  // A null answer counts as a refusal. The page then stays open and any automatic run ends, except
  // for a try live, which goes on regardless.
  if (!isAccepted && live->questType != AppliEnum::QuestType::TRY) co_return GiveUpAutoPlay();
  if (live->isAutoPlay) co_await ShowAutoPlayProgress();

  const auto scheduler = std::make_shared<InGameScheduler>();
  scheduler->sceneContext = live;
  scheduler->clearHistory = true;
  OpenPage(scheduler);
}

}  // namespace ostrel
