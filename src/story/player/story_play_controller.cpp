/*
 * Runs an episode as an index into a list of script lines. SetUp wires the components to this
 * player, Prepare checks the script and loads what it names, and StartStory plays the title before
 * the first line. Next and GoToId move the index, and PlayStories gives the new line to the
 * components, whose callbacks for finished text, choices, movies and scene changes lead back here.
 * Taps, auto play and the effect locks share a few flags, and _isStoryEnd stops further advances.
 */
#include "story/player/story_play_controller.h"

#include <algorithm>

#include "data/rules/story_loader.h"
#include "data/rules/story_script.h"
#include "data/rules/story_text.h"
#include "data/rules/story_util.h"
#include "data/saves/local_save_setting.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/blur.h"
#include "engine/ui/canvas.h"
#include "shell/appli_manager.h"
#include "shell/device/main_camera.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "story/player/back_button_component.h"
#include "story/player/bg_component.h"
#include "story/player/bg_effect_component.h"
#include "story/player/choice_component.h"
#include "story/player/member_component.h"
#include "story/player/menu_controller.h"
#include "story/player/message_box_component.h"
#include "story/player/movie_component.h"
#include "story/player/new_word_component.h"
#include "story/player/scene_change_component.h"
#include "story/player/sound_component.h"
#include "story/player/story_log_popup.h"
#include "story/player/story_title_component.h"
#include "story/story_play_scheduler.h"

namespace ostrel {

OSTREL_REGISTER(StoryPlayController, _frontCamera, _frontCanvas, _blurImage, _menuController,
                _uiShowMask, _leaveHint, _storyTitleComponent, _bgComponent, _memberComponent,
                _messageBoxComponent, _backButtonComponent, _bgEffectBackComponent,
                _bgEffectFrontComponent, _newWordComponent, _choiceComponent, _sceneChangeComponent,
                _movieComponent, _soundComponent, OnClickNextMask, OnClickBack, OnClickUIShowMask);

Task<> StoryPlayController::Initialize(std::shared_ptr<StoryPlaySceneContext> context,
                                       std::function<void()> callback) {
  // Has to come first: it stores the context that the arguments of LoadCsv are read from.
  SetUp(std::move(context), std::move(callback));
  std::vector<StoryData> lines = co_await StoryUtil::LoadCsv(
      static_cast<AppliEnum::StoryType>(_context->typeId), _context->episodeId);
  co_await Prepare(std::move(lines));
}

void StoryPlayController::SetUp(std::shared_ptr<StoryPlaySceneContext> context,
                                std::function<void()> callback) {
  _context = std::move(context);
  _onStoryEndCallback = std::move(callback);

  // The flag keeps a second setup from stacking the camera twice, and tells TearDown that there is
  // one to remove.
  if (MainCamera::exists() && !_isStacked) {
    MainCamera::instance->AddCameraStack(_frontCamera, /*isHead=*/true);
    _isStacked = true;
  }
  _blurImage->SetActive(false);
  _frontCanvas->SetCamera(_frontCamera);

  if (AppliManager::exists()) {
    AppliManager::instance->overrideBackKeyForStory = Bind(this, &Self::OnBackKey);
  }
  _menuController->Hide();
  _menuController->Initialize({.context = _context,
                               .onSkipSelected = Bind(this, &Self::OnSkipSelected),
                               .onClickAuto = Bind(this, &Self::OnClickAuto),
                               .onClickLog = Bind(this, &Self::OnClickLog),
                               .onClickUIHide = Bind(this, &Self::OnClickUIHide)});
  _autoWaitSecond = StoryUtil::GetPaginationTime(LocalSaveSetting::Instance().paginationSpeed);
  // On a first setup the component list is still empty and the story has not started, so this sets
  // the two views and advances nothing.
  UpdateAutoPlay();

  AddStoryComponentList();
  for (const Ref<BaseStoryComponent>& component : _storyComponentList) {
    component->Initialize(*_context);
  }
  _messageBoxComponent->SetMessageEndCallback(Bind(this, &Self::OnEndMessage));
  // A choice and a movie both switch auto play off when they start, so it does not resume after
  // them until it is turned on again.
  _choiceComponent->SetChoiceStartCallback(Bind(this, &Self::AutoPlayStop));
  _choiceComponent->SetChoicedCallback(Bind(this, &Self::GoToId));
  _sceneChangeComponent->SetHideCallback(Bind(this, &Self::OnSceneChangeHide));
  _sceneChangeComponent->SetEndCallback(Bind(this, &Self::OnSceneChangeEnd));
  _movieComponent->SetMovieStartCallback(Bind(this, &Self::AutoPlayStop));
  _movieComponent->SetMovieEndCallback(Bind(this, [this] { Next(true); }));
  for (const auto& layer : {_bgEffectBackComponent, _bgEffectFrontComponent}) {
    layer->SetTapNextLockCallback(Bind(this, &Self::LockNext));
    layer->SetTapNextUnLockCallback(Bind(this, &Self::UnLockNext));
  }
}

Task<> StoryPlayController::Initialize(std::shared_ptr<StoryPlaySceneContext> context,
                                       std::function<void()> callback,
                                       std::vector<StoryData> lines) {
  SetUp(std::move(context), std::move(callback));
  co_await Prepare(std::move(lines));
}

Task<> StoryPlayController::Prepare(std::vector<StoryData> lines) {
  _storyDataList = std::move(lines);
  // Checked before the loading, so that a script which fails does not fetch its assets first.
  StoryScript::Check(_storyDataList);

  // The components see the whole script before the first load begins, so what a late line names is
  // loaded before play as well.
  for (const StoryData& line : _storyDataList) {
    for (const Ref<BaseStoryComponent>& component : _storyComponentList) {
      component->AddLoadResource(line);
    }
  }
  for (const Ref<BaseStoryComponent>& component : _storyComponentList) {
    co_await component->LoadResources();
  }
  std::vector<std::string> missing;
  for (const Ref<BaseStoryComponent>& component : _storyComponentList) {
    for (std::string& name : component->MissingResources()) missing.push_back(std::move(name));
  }
  if (!missing.empty()) {
    // Names the first missing asset, and leaves before ReadyStory is called on the components.
    throw StoryScriptError(fmt::format("「{}」が見つかりません", missing.front()));
  }
  for (const Ref<BaseStoryComponent>& component : _storyComponentList) component->ReadyStory();
}

void StoryPlayController::AddStoryComponentList() {
  // This order is also the order in which the components load and receive a line.
  _storyComponentList = {_storyTitleComponent,    _bgComponent,         _memberComponent,
                         _messageBoxComponent,    _backButtonComponent, _bgEffectBackComponent,
                         _bgEffectFrontComponent, _newWordComponent,    _choiceComponent,
                         _sceneChangeComponent,   _movieComponent,      _soundComponent};
}

void StoryPlayController::StartStory() {
  // The title blocks taps and the menu until the first line.
  _storyTitleComponent->AnimationStart(Bind(this, [this] {
    // Set before Next, because taps and the auto button do not advance the story while it is
    // false.
    _isStarted = true;
    _menuController->Show();
    Next(true);
  }));
}

// Null before the first line, when the index is -1, and for an empty script.
const StoryData* StoryPlayController::CurrentLine() const {
  const bool isOnStage = _currentIndex >= 0 && _currentIndex < std::ssize(_storyDataList);
  return isOnStage ? &_storyDataList[_currentIndex] : nullptr;
}

// With isCheckGoToId false, the choice and gotoId of the line being left are ignored. GoToId needs
// that: it parks the index just before its target, and that neighbour must not divert the jump.
void StoryPlayController::Next(bool isCheckGoToId) {
  if (_isStoryEnd) return;
  // Any advance cancels the pending auto timer, or it would fire later and skip the new line.
  StopAutoTimer();
  // With 10 lines, index 9 ends the story. An empty script ends at once, as -1 >= -1; std::ssize
  // is signed, which makes that comparison work.
  if (_currentIndex >= std::ssize(_storyDataList) - 1) return EndStory();
  if (const StoryData* line = CurrentLine(); line && isCheckGoToId) {
    // Only a choice leaves a choice line, even one whose list names a single line.
    if (!line->choice.empty()) return;
    if (!line->gotoId.empty()) {
      if (const auto id = StoryScript::ReadGotoId(line->gotoId)) GoToId(*id);
      return;
    }
  }
  ++_currentIndex;
  PlayStories(_storyDataList[_currentIndex]);
}

void StoryPlayController::GoToId(int id) {
  const auto found = std::ranges::find(_storyDataList, id, &StoryData::id);
  if (found == _storyDataList.end()) return;
  // One before the target, since Next steps forward: for a line at index 4 the index becomes 3,
  // and Next(false) plays 4. An unknown id has returned above and leaves the stage as it is.
  _currentIndex = static_cast<int>(found - _storyDataList.begin()) - 1;
  Next(false);
}

void StoryPlayController::PlayStories(const StoryData& line) {
  // A line that comes on stage while an effect still holds the taps (after a skip, a back step or
  // the auto timer) takes the hold away with it, or the stage would stay deaf.
  _isLockTapNext = false;
  _bgEffectBackComponent->ClearLockAction();
  _bgEffectFrontComponent->ClearLockAction();

  for (const Ref<BaseStoryComponent>& component : _storyComponentList) component->PlayStory(line);
  // Auto goes on while the interface is hidden, and the box must not come back with the line.
  if (_uiShowMask->ActiveSelf()) SetInterfaceShown(false);
  _blurImage->SetActive(line.zoom > 1);
  // Lines with a frontImg are left out of the history, so the back button passes over them.
  if (line.frontImg.empty()) _idStack.push(line.id);

  // The last logged id is the highest so far, which keeps replayed lines out: after 12 has been
  // logged, going back to 10 adds nothing, and 13 is added when it comes.
  const int greatestLogged = _logList.empty() ? 0 : _logList.back().id;
  if (line.frontImg.empty() && !line.message.empty() && line.id > greatestLogged) {
    _logList.push_back(line);
  }
}

void StoryPlayController::OnEndMessage() {
  for (const Ref<BaseStoryComponent>& component : _storyComponentList) component->OnEndMessage();
  if (_isAuto) StartAutoTimer();
}

void StoryPlayController::StartAutoTimer() {
  StopAutoTimer();
  _isAutoTimerRunning = true;
  // Not awaited: the timer runs on by itself and carries its number as a copy, to compare with
  // _autoTimer later.
  RunAutoTimer(_autoTimer);
}

Task<> StoryPlayController::RunAutoTimer(int timer) {
  // If timer 4 is waiting and a tap raises _autoTimer to 5, timer 4 no longer matches and ends
  // without advancing.
  const auto isCurrent = [this, timer] { return timer == _autoTimer && !_isStoryEnd; };
  if (_context->isFullVoice) {
    co_await WaitUntil(
        [&] {
          // A cancelled timer also ends this wait, so it does not linger until the voice is over.
          return !isCurrent() || !AppliSoundManager::exists() ||
                 !AppliSoundManager::instance->IsPlayingVoice();
        },
        DestroyToken());
  }
  if (!isCurrent()) co_return;
  co_await Delay(_autoWaitSecond, DestroyToken());
  // Asked again after the delay, because a tap, a jump or the end of the story may have come
  // during it.
  if (!isCurrent()) co_return;
  _isAutoTimerRunning = false;
  Next(true);
}

void StoryPlayController::StopAutoTimer() {
  ++_autoTimer;
  _isAutoTimerRunning = false;
}

void StoryPlayController::OnClickAuto() {
  _isAuto = !_isAuto;
  UpdateAutoPlay();
}

void StoryPlayController::AutoPlayStop() {
  _isAuto = false;
  UpdateAutoPlay();
}

void StoryPlayController::UpdateAutoPlay() {
  _menuController->UpdateAutoButton(_isAuto);
  _messageBoxComponent->SetAutoModeView(_isAuto);
  // Switching auto on has to move a finished line itself: its OnEndMessage came while auto was off
  // and started no timer. While the text is still appearing nothing is done here, and OnEndMessage
  // starts the timer.
  if (!_isAuto) {
    StopAutoTimer();
  } else if (_isStarted && _isLockTapNext) {
    // An effect that already holds plays out as a tap would have it.
    OnClickNextMask();
  } else if (_isStarted && _messageBoxComponent->IsMessageComplete() && !IsStageBusy()) {
    Next(true);
  }
  // Reads _isAuto afresh, so if a callback during the advance above has switched auto off, the
  // components hear the new state.
  for (const Ref<BaseStoryComponent>& component : _storyComponentList) {
    component->SetAutoPlayStatus(_isAuto);
  }
}

bool StoryPlayController::IsStageBusy() const {
  return _sceneChangeComponent->IsPlaying() || _movieComponent->IsPlaying();
}

// The order of the tests decides what a tap means. After the end it goes to the tap callback;
// before the start or during a scene change or movie it is dropped; a holding effect gets it next;
// otherwise it completes the text first and advances on the following tap.
void StoryPlayController::OnClickNextMask() {
  if (_isStoryEnd) {
    if (_onTapAfterEnd) _onTapAfterEnd();
    return;
  }
  if (!_isStarted || IsStageBusy()) return;
  if (_isLockTapNext) {
    _bgEffectBackComponent->OnTapMaskWhenNextLock();
    _bgEffectFrontComponent->OnTapMaskWhenNextLock();
  } else if (_messageBoxComponent->IsMessageComplete()) {
    Next(true);
  } else {
    _messageBoxComponent->ShowAllMessage();
  }
}

void StoryPlayController::LockNext() {
  _isLockTapNext = true;
}

void StoryPlayController::UnLockNext(bool isNextInvoke) {
  // Effects on both layers hold together, and the line moves on once, when the last lets go.
  if (_bgEffectBackComponent->IsHolding() || _bgEffectFrontComponent->IsHolding()) return;
  _isLockTapNext = false;
  if (isNextInvoke) Next(true);
}

void StoryPlayController::OnSceneChangeHide() {
  _bgComponent->PlayWaitData();
  _memberComponent->HideAll();
}

void StoryPlayController::OnSceneChangeEnd() {
  Next(true);
}

void StoryPlayController::OnSkipSelected() {
  if (_isStoryEnd) return;
  // Before the first line the index is -1, which is no valid place to search from.
  const int from = std::max(_currentIndex, 0);
  const auto found = std::find_if(
      _storyDataList.begin() + std::min<std::ptrdiff_t>(from, std::ssize(_storyDataList)),
      _storyDataList.end(),
      [](const StoryData& line) { return !line.choice.empty() || !line.movie.empty(); });
  const auto index = found - _storyDataList.begin();
  if (found == _storyDataList.end() || index < 1) return EndStory();
  _currentIndex = static_cast<int>(index) - 1;
  Next(true);
}

void StoryPlayController::OnClickBack() {
  if (_idStack.empty() || _isStoryEnd) return;
  _isLockTapNext = false;
  int id = _idStack.top();
  _idStack.pop();
  // The top of the history is usually the line on stage, so it is dropped and the one below is
  // taken. With 1, 2, 3 stacked and 3 on stage, both 3 and 2 are popped, and playing 2 pushes it
  // again. A line with a frontImg was not pushed, so there the top is already the line to return
  // to.
  if (const StoryData* line = CurrentLine(); line && id == line->id) {
    if (_idStack.empty()) return;
    id = _idStack.top();
    _idStack.pop();
  }
  GoToId(id);
}

void StoryPlayController::OnBackKey() {
  if (_menuController->IsOpen()) {
    _menuController->OnClickOpenClose();
  } else if (_backButtonComponent->IsButtonShown()) {
    OnClickBack();
  }
}

void StoryPlayController::SetInterfaceShown(bool isShown) {
  isShown ? _menuController->Show() : _menuController->Hide();
  // The box comes back only if it has text, so showing the interface does not bring up an empty
  // one.
  _messageBoxComponent->GetNode().SetActive(isShown && _messageBoxComponent->HasText());
  _backButtonComponent->SetShown(isShown);
  // The new word's button and balloon belong to the interface, and would lie over the picture.
  isShown ? _newWordComponent->Show() : _newWordComponent->Hide();
}

void StoryPlayController::OnClickUIHide() {
  SetInterfaceShown(false);
  // The mask's active state is also the record that the interface is hidden: PlayStories reads it
  // to keep a new line from bringing the interface back.
  _uiShowMask->SetActive(true);
}

void StoryPlayController::OnClickUIShowMask() {
  SetInterfaceShown(true);
  _uiShowMask->SetActive(false);
}

void StoryPlayController::OnClickLog() {
  // The popup works on a copy of the log taken at the tap, so lines logged later do not change it.
  AppliUiPopupManager::Show<StoryLogPopup>(
      kLogPopup, [log = _logList](StoryLogPopup& popup) { popup.SetData({.logList = log}); });
}

void StoryPlayController::EndStory() {
  if (_isStoryEnd) return;
  // Sets _isStoryEnd before the callback runs, so a call to EndStory or Next from inside it
  // returns at once.
  EndUnplayed();
  if (_onStoryEndCallback) _onStoryEndCallback();
}

void StoryPlayController::EndUnplayed() {
  _isStoryEnd = true;
  StopAutoTimer();
  _menuController->Hide();
  _messageBoxComponent->Hide();
  _backButtonComponent->SetShown(false);
}

void StoryPlayController::ShowLeaveHint() {
  if (_isStoryEnd) _leaveHint->SetActive(true);
}

void StoryPlayController::TearDown() {
  if (!_isStacked) return;
  _isStacked = false;
  // The main camera may be gone by now; the flag is cleared either way, so a later setup can stack
  // the camera again.
  if (MainCamera::exists()) MainCamera::instance->RemoveCameraStack(_frontCamera);
}

}  // namespace ostrel
