/*
 * Builds the page on which the player confirms deck, boost and cost before a live. OnCreate fills
 * the shared state from the scene context: chart, deck number, boost id and song record. The
 * update methods then draw from that state, and the start button comes last. Choosing a deck or a
 * boost writes the state back and redraws what depends on it, while a change of cards or decks
 * rebuilds the list. A null chart is allowed here: scores then read 0, and the start is refused
 * later.
 */
#include "music/prepare/quest_deck_prefab_scene_controller.h"

#include <stdexcept>

#include "data/master/quest_tables.h"
#include "data/rules/event_util.h"
#include "data/rules/music_util.h"
#include "data/saves/local_save_deck.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/event_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/server_obverver.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "live/song_score_loader.h"
#include "music/deck/deck_cell.h"
#include "music/music_attribute_info.h"
#include "music/prepare/boost_popup.h"
#include "music/prepare/live_preparation.h"
#include "music/quest_deck_scheduler.h"
#include "shell/destinations.h"
#include "shell/header/appli_header.h"
#include "shell/header/appli_header_manager.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/button/on_off_button.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using enum AppliEnum::QuestType;

OSTREL_REGISTER(QuestDeckPrefabSceneController, _imageBg, _musicAttributeInfo, _scroll,
                _autoOnOffButton, _autoSettingButton, _textAutoCount, _autoDisableObj, _boostObj,
                _textBoost, _startButton, _staminaIcon, _textStaminaConsumed,
                _eventSpecialLiveButton, _imageEventItem, _eventSpecialLiveConumed, OnClickStart,
                OnClickBoost, OnClickAuto, OnClickLiveSetting);

// The order matters. UpdateDeck needs _deckNo for the selected cell, _dtoMusic for the power and
// _songScoreData for the score, so all three are set before its first call.
Task<> QuestDeckPrefabSceneController::OnCreate() {
  _context = GetSceneContext<QuestDeckSceneContext>();
  const int musicId = _context->musicId;
  const auto questType = _context->questType;
  co_await LoaderBg::Load(MasterDataAccessor::questType.Get(static_cast<int>(questType))->bgId,
                          _imageBg);
  _songScoreData = co_await LoadChart();

  _deckNo = _context->deckNo != 0 ? _context->deckNo
                                  : LocalSaveDeck::Instance().GetLastUsedDeckNo(musicId);
  // Other quest types keep _boostId at 0, and StaminaCost is called with that.
  if (questType == MAIN || questType == EVENT) {
    _boostId = LocalSaveInGame::Instance().GetLastSelectedBoostIdMain();
  }
  InitializeAutoPlay();
  _dtoMusic = MasterDataAccessor::music.Get(musicId);
  co_await _musicAttributeInfo->Initialize(_dtoMusic, Difficult());

  UpdateSelectedBoostValue();
  UpdateStaminaConsumed();
  UpdateDeck();
  // The subscriptions follow the first UpdateDeck, so that a change of cards or decks finds the
  // song record and the deck number already set.
  ServerObverver::UserCard::UpdateSubject.Subscribe(this, [this] { UpdateDeck(); });
  ServerObverver::UserDeck::UpdateSubject.Subscribe(this, [this] { UpdateDeck(); });

  co_await PlayPreview();
  // This also reads how many event items the player owns, which Validate compares with the price.
  // Until it has run that count is 0, and a start would be refused.
  if (IsSpecialLive()) co_await ShowSpecialLiveCost();
  // Only now, since a run of automatic lives presses the button once it shows.
  _startButton->SetActive(!IsSpecialLive());
  _eventSpecialLiveButton->SetActive(IsSpecialLive());
}

// A chart that cannot be read is reported, and the page is built all the same, so that the player
// is told and can go back or choose another deck; it only refuses to start.
Task<AssetPtr<SongScoreData>> QuestDeckPrefabSceneController::LoadChart() {
  try {
    auto chart = co_await SongScoreLoader::LoadSongScore(_context->musicId, Difficult());
    if (!chart) {
      // Throwing sends a missing chart down the same path as one that failed to load, so both are
      // logged and shown alike.
      throw std::runtime_error(
          Format("Song {0} has no chart of difficulty {1}", _context->musicId, Difficult()));
    }
    co_return chart;
  } catch (const std::runtime_error& error) {
    ReportError(error.what());
  }
  // Not awaited, so OnCreate goes on building the page instead of waiting until the popup is
  // closed.
  ShowChartError();
  co_return nullptr;
}

// Used twice: once when the chart fails to load, and again by Validate on a start without a chart.
Task<> QuestDeckPrefabSceneController::ShowChartError() {
  co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      "エラー", "譜面を読み込めなかったため、このライブは始められません。");
}

int QuestDeckPrefabSceneController::Difficult() const {
  return _context->questStageMaster.difficult;
}

// The optional is tested before it is read, as only event lives fill it. A true result therefore
// also tells callers that eventLiveData may be dereferenced.
bool QuestDeckPrefabSceneController::IsSpecialLive() const {
  return _context->eventLiveData &&
         _context->eventLiveData->eventLiveType == AppliEnum::EventLiveType::SPECIAL;
}

// Needs _dtoMusic for the start and end of the excerpt. The page may be destroyed during the load,
// and the token check then keeps the preview from starting after it has gone.
Task<> QuestDeckPrefabSceneController::PlayPreview() {
  co_await AppliSoundManager::instance->LoadMusic(_context->version);
  DestroyToken().ThrowIfCancelled();
  co_await AppliSoundManager::instance->PlayBgm(
      AppliSoundManager::GetMusicCueName(_context->version), false, _dtoMusic->startTime,
      _dtoMusic->endTime);
}

// Call it only when IsSpecialLive() is true, since eventLiveData is dereferenced unchecked. A
// price of 3 is shown as "-3", and the number owned goes to the header.
Task<> QuestDeckPrefabSceneController::ShowSpecialLiveCost() {
  const int eventId = _context->eventLiveData->eventId;
  _eventSpecialLiveConumed->SetFormatText(
      "-{0}", EventUtil::GetSpecialLiveRequireItemValue(eventId, _context->chapterId));
  _eventSpecialLiveItemId = EventUtil::GetEventStaminaItemId(eventId);
  co_await LoaderEvent::LoadItem(eventId, _eventSpecialLiveItemId, _imageEventItem);
  DestroyToken().ThrowIfCancelled();

  // The number is read once here. Validate compares this copy and does not ask the store again.
  _eventStaminaItemNumber =
      ServerData::userBasicEventItem->GetNumberByItemId(eventId, _eventSpecialLiveItemId);
  AppliHeaderManager::instance->header()->SetItemCount(
      ItemCountUnit::Data{.rewardData = {.rewardType = RewardType::EVENTITEM,
                                         .masterId = _eventSpecialLiveItemId,
                                         .eventId = eventId},
                          .count = _eventStaminaItemNumber});
}

// --- The decks ---

void QuestDeckPrefabSceneController::UpdateDeck() {
  // All the records are made anew on each call, because a changed card can alter the power and
  // score of several decks at once.
  std::vector<DeckCell::Data> records = MakeDeckCellData(Bind(this, &Self::OnSelectedOtherDeck));
  for (DeckCell::Data& record : records) {
    record.dtoMusic = _dtoMusic;
    record.difficult = Difficult();
    record.questStageMaster = _context->questStageMaster;
    record.deckScoreData = PowerOf(*record.userDeckModel);
    record.scoreAbout = CalculateScore(*record.userDeckModel);
  }
  _scroll->SetOnChangeCallback(Bind(this, &Self::OnChangeDeck));
  // Passing the index of _deckNo keeps the chosen deck selected when the list is rebuilt.
  _scroll->Initialize(std::move(records), DeckCellIndex(_deckNo));
}

// Coming back builds the page from the same context.
void QuestDeckPrefabSceneController::OnChangeDeck(int index) {
  // The list reports a cell index, but the page and its context keep deck numbers, so the number
  // is taken from the cell's own record.
  _deckNo = _context->deckNo = _scroll->ItemAt<DeckCell::Data>(index).userDeckModel->deckNo;
}

// Only scrolls to the cell. _deckNo is written by OnChangeDeck, the scroll's change callback.
void QuestDeckPrefabSceneController::OnSelectedOtherDeck(int deckNo) {
  _scroll->SetSelectCell(DeckCellIndex(deckNo), FocusOnScrollView::ANIMATION_DURATION);
}

// The power depends on the song as well as the deck, through the song's four attributes.
DeckUtil::DeckScoreData QuestDeckPrefabSceneController::PowerOf(const UserDeckModel& deck) const {
  return DeckUtil::GetScoreData(deck, _dtoMusic->attribute1, _dtoMusic->attribute2,
                                _dtoMusic->attribute3, _dtoMusic->attribute4);
}

// Dereferences the chart, so it must not be null. CalculateScore tests it first, and StartInGame
// is reached only after Validate has done so.
int QuestDeckPrefabSceneController::CalculateBaseScore(int deckTotalScore) const {
  return MusicUtil::CalculateBaseScore(deckTotalScore, _context->musicId, Difficult(),
                                       *_songScoreData);
}

// Goes from the deck's total power to a base score, and from that to the estimate. Without a chart
// it gives 0, so the decks can still be listed.
int QuestDeckPrefabSceneController::CalculateScore(const UserDeckModel& deck) const {
  if (!_songScoreData) return 0;
  return EstimateScore(CalculateBaseScore(PowerOf(deck).total.total), *_songScoreData);
}

// --- The boost and the cost ---

void QuestDeckPrefabSceneController::UpdateSelectedBoostValue() {
  // The lookup stays inside the check because _boostId can be 0 for other quest types. A
  // staminaTimes of 3 reads "3倍".
  const bool isMain = _context->questType == MAIN;
  _boostObj->SetActive(isMain);
  if (isMain)
    _textBoost->SetFormatText("{0}倍",
                              MasterDataAccessor::questMainBoost.Get(_boostId)->staminaTimes);
}

// An event live takes over the main boost without offering it, so its cost is boosted too.
void QuestDeckPrefabSceneController::UpdateStaminaConsumed() {
  // A daily quest is shown as costing one attempt, "挑戦回数-1", without the stamina icon. Any other
  // type shows its stamina, so a cost of 20 reads "-20".
  const bool isDaily = _context->questType == DAILY;
  _staminaIcon->SetActive(!isDaily);
  _textStaminaConsumed->SetFormatText(
      "{0}-{1}", isDaily ? "挑戦回数" : "",
      isDaily ? 1 : StaminaCost(_context->questStageMaster, _boostId));
}

void QuestDeckPrefabSceneController::OnClickBoost() {
  ShowPopup<BoostPopup>(_boostId, Bind(this, &Self::OnChangeBoost));
}

void QuestDeckPrefabSceneController::OnChangeBoost(int boostId) {
  // The new id is stored before the updates, which read _boostId. Going from 2 to 3, exchange
  // returns 2 and the page is redrawn; choosing 3 again returns 3 and nothing happens.
  if (std::exchange(_boostId, boostId) == boostId) return;
  UpdateSelectedBoostValue();
  UpdateStaminaConsumed();
  CheckAutoPlayCount();
}

void QuestDeckPrefabSceneController::OnClickLiveSetting() {
  Destination::InGameSetting();
}

}  // namespace ostrel
