/*
 * Plays tutorials as lists of table rows, one row at a time on an overlay. PlayTutorial collects
 * the rows and makes the overlay, PlayNext steps through them, and PlayData starts the action of a
 * row. When the page is busy, PlayNext only leaves a flag, and Update tries again. After the last
 * row, OnEndPlay reports the tutorial as cleared and may go on to the next. Tutorials are single
 * bits in the user's flags, while the table and the server request use the bit's number.
 */
#include "shell/tutorial/tutorial_manager.h"

#include "data/api/appli_request.h"
#include "data/api/requests/account_requests.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/appli_manager.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/load_template.h"
#include "shell/tutorial/tutorial_ui_controller.h"

namespace ostrel {

OSTREL_REGISTER(TutorialManager);

namespace {

std::int64_t UserTutorialFlags() {
  const auto& user = ServerData::userInfo->user;
  // Without a user nothing counts as cleared.
  return user ? static_cast<std::int64_t>(user->tutorial) : 0;
}

}  // namespace

// Finds the highest set bit by shifting until 1 is left: 8 becomes 4, 2, 1 and gives 3, and 6
// becomes 3, 1 and gives 2. The shift comes before the test, so 1 itself becomes 0 and is missed.
// For 1, 0 and negative values the limit ends the loop, with 64.
int TutorialManager::GetTutorialNoIntValue(std::int64_t type) {
  int count = 0;
  while (true) {
    type >>= 1;
    ++count;
    if (type == 1) return count;
    if (count >= 64) return 64;
  }
}

bool TutorialManager::IsTutorialCleared(TutorialNo type) {
  // True when every bit of the type is among the user's flags.
  return (static_cast<std::int64_t>(type) & ~UserTutorialFlags()) == 0;
}

bool TutorialManager::IsPlayNextEnableStatus() {
  return !AppliIndicatorManager::IsShow() &&
         !(AppliUiChangeSceneManager::exists() &&
           AppliUiChangeSceneManager::instance->IsSceneChanging()) &&
         AppliResourceManager::IsDownloadFinished();
}

TutorialManager::TutorialNo TutorialManager::GetNextTutorialNo(std::int32_t clearedFlags) {
  // 1 << 31 is negative, as a 32-bit shift gives it, and so is what it widens to.
  const int n = GetTutorialNoIntValue(clearedFlags) + 1;
  // Without flags, n is 64 + 1, and 65 % 32 is 1, so the first tutorial is 2. Flags 6 give n = 3,
  // and so 8. A gap below the highest flag is not filled.
  return static_cast<TutorialNo>(static_cast<std::int32_t>(1u << (n % 32)));
}

int TutorialManager::GetClearTutorialNo(TutorialNo type, std::int32_t clearedFlags) {
  // The flags are merged in so that replaying an old tutorial does not send a lower number: type 2
  // with flags 14 still gives 3.
  return GetTutorialNoIntValue(static_cast<std::int64_t>(type) | clearedFlags);
}

Task<> TutorialManager::PlayNextTutorial() {
  co_await PlayTutorial(GetNextTutorialNo(static_cast<std::int32_t>(UserTutorialFlags())), {},
                        false);
}

Task<> TutorialManager::PlayTutorial(TutorialNo tutorialNo, std::function<void()> onEndCallback,
                                     bool isForce) {
  if (!isForce && IsTutorialCleared(tutorialNo)) co_return;
  _currentTutorialNo = tutorialNo;
  // PlayNext adds one before it reads, so this leads to row 0.
  _currentIndex = -1;
  _onEndCallback = std::move(onEndCallback);
  const int number = GetTutorialNoIntValue(tutorialNo);
  _dtoTutorialList.clear();
  for (const auto& row : MasterDataAccessor::tutorial.All()) {
    if (row->tutorialNo == number) _dtoTutorialList.push_back(row);
  }
  AppliManager::instance->blockBack = true;
  // With the old overlay gone, a PlayNext that comes during the load returns without moving the
  // index.
  DestroyTutorial();
  co_await LoadControllerPrefab();
  _uiController = _tutorialUIControllerPrefab->Instantiate<TutorialUIController>(GetNode());
  _uiController->Initialize();
  co_await PlayNext();
}

Task<> TutorialManager::LoadControllerPrefab() {
  if (_tutorialUIControllerPrefab) co_return;
  _tutorialUIControllerPrefab = co_await LoadTemplate(kControllerPrefab);
}

Task<> TutorialManager::PlayNext() {
  // After a return to the title nothing is played until the next login starts a tutorial.
  if (!_uiController) co_return;
  if (!IsPlayNextEnableStatus()) {
    // The index has not moved yet, so the retry from Update plays this same row and skips none.
    _isPlayNextWaiting = true;
    co_return;
  }
  ++_currentIndex;
  if (_currentIndex < static_cast<int>(_dtoTutorialList.size())) {
    co_await PlayData(_dtoTutorialList[_currentIndex]);
  } else {
    co_await OnEndPlay();
  }
}

void TutorialManager::Update() {
  if (!_isPlayNextWaiting || !IsPlayNextEnableStatus()) return;
  // Lowered before the call, because PlayNext may raise it again.
  _isPlayNextWaiting = false;
  PlayNext();
}

void TutorialManager::DestroyTutorial() {
  // A wish for the next row belongs to the overlay that is going.
  _isPlayNextWaiting = false;
  if (_uiController) _uiController->DestroyController();
  _uiController = nullptr;
}

void TutorialManager::SetMaskActive(bool isActive) {
  if (_uiController) _uiController->SetMaskActive(isActive);
}

void TutorialManager::AskNext() {
  PlayNext();
}

Task<> TutorialManager::PlayData(DtoPtr<DTOTutorial> row) {
  using enum TutorialDefine::ActionType;
  _currentData = row;
  _uiController->OnPlayDataStart(*row);
  // The mask goes up before the action starts, so that an action can still lift it.
  SetMaskActive(true);
  switch (static_cast<TutorialDefine::ActionType>(row->actionType)) {
    case StoryPlay:
      ActionStoryPlay();
      break;
    case MoviePlay:
      ActionMoviePlay();
      break;
    case Profile:
      ActionProfile();
      break;
    case SceneChange:
      ActionSceneChange();
      break;
    case FavoriteMember:
      ActionFavoriteMember();
      break;
    case TapTiming:
      ActionTapTiming();
      break;
    case Free:
      ActionFree();
      break;
    case IngameStart:
      ActionIngameStart();
      break;
    case Gacha:
      ActionGacha();
      break;
    case Navi:
      ActionNaviMessage();
      break;
    case Tap:
      ActionTap();
      break;
    case Tips:
      ActionTips();
      break;
    case Focus:
      ActionFocus();
      break;
    // An action that this client does not know leaves the page masked, waiting.
    default:
      break;
  }
  co_return;
}

Task<> TutorialManager::OnEndPlay() {
  const TutorialNo end = _currentTutorialNo;
  // PlayNextTutorial chooses by the user's flags, so the clear is sent and awaited first.
  co_await UpdateTutorialClear(end);
  // A tutorial without rows has no last row to ask, and goes no further.
  const bool next = _currentData && _currentData->isPlayNextTutorial != 0;
  _currentTutorialNo = TutorialNo::NONE;
  _dtoTutorialList.clear();
  _currentIndex = -1;
  _currentData = nullptr;
  DestroyTutorial();
  // Called before the chain goes on, since PlayNextTutorial replaces the callback with an empty
  // one.
  if (_onEndCallback) _onEndCallback();
  if (end == TutorialNo::COMPLETE) {
    TutorialCompleteProcess();
  } else if (next) {
    co_await PlayNextTutorial();
  }
}

Task<> TutorialManager::UpdateTutorialClear(TutorialNo type) {
  co_await PostRequest<TutorialClearRequest>(
      {.tutorialNo = GetClearTutorialNo(type, static_cast<std::int32_t>(UserTutorialFlags()))});
}

void TutorialManager::TutorialCompleteProcess() {
  DestroyTutorial();
  // Back has been blocked since PlayTutorial, also between tutorials that follow each other.
  AppliManager::instance->blockBack = false;
  Destination::Mypage(PageOpening::Rebuild);
}

}  // namespace ostrel
