// Plays one story episode from its script. Its twelve stage components each read their own columns
// of a line; the player decides which line is on stage. Every advance goes through `Next`, which
// is reached from taps, the auto timer, animation ends, popups and the message box, and does
// nothing once the episode has ended.
#pragma once

#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "data/rules/story_data.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BackButtonComponent;
class BaseStoryComponent;
class BgComponent;
class BgEffectComponent;
class Blur;
class Camera;
class Canvas;
class ChoiceComponent;
class MemberComponent;
class MenuController;
class MessageBoxComponent;
class MovieComponent;
class NewWordComponent;
class SceneChangeComponent;
class SoundComponent;
class StoryTitleComponent;
struct StoryPlaySceneContext;

class StoryPlayController : public Component {
  OSTREL_COMPONENT(StoryPlayController, Component)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/story/play/storyplay_prefab";
  static constexpr char kLogPopup[] =
      "misc/prefabs/page/story/play/popup/story_log/storylogpopup_prefab";

  // Ends when the first line can be played: the script is read and checked, and everything that
  // any line names is loaded. Throws StoryScriptError for a script that cannot be played.
  Task<> Initialize(std::shared_ptr<StoryPlaySceneContext> context, std::function<void()> callback);
  // The same with lines already read.
  Task<> Initialize(std::shared_ptr<StoryPlaySceneContext> context, std::function<void()> callback,
                    std::vector<StoryData> lines);
  // A tap on the stage once the story has ended, which the end's callback has heard already.
  void SetOnTapAfterEnd(std::function<void()> callback) { _onTapAfterEnd = std::move(callback); }
  // The title, and then the first line.
  void StartStory();
  void Next(bool isCheckGoToId);
  void GoToId(int id);
  void EndStory();
  // Ends an episode that could not start, without the end's callback: nothing of it plays, and a
  // tap on the stage is the tap after the end.
  void EndUnplayed();
  // Says that a tap on the ended stage leaves, when the page that it led to was turned away.
  void ShowLeaveHint();
  // Takes the stage's camera out of the main camera's stack; a second call does nothing.
  void TearDown();

  void OnEndMessage();
  void AutoPlayStop();
  void LockNext();
  void UnLockNext(bool isNextInvoke);
  void OnSceneChangeHide();
  void OnSceneChangeEnd();
  void OnSkipSelected();

  void OnClickNextMask();
  void OnClickBack();
  // The back key closes the open menu, or else goes back a line where the back button is shown.
  void OnBackKey();
  void OnClickUIShowMask();
  void OnClickAuto();
  void OnClickLog();
  void OnClickUIHide();

  bool IsStoryEnd() const { return _isStoryEnd; }
  bool IsAuto() const { return _isAuto; }
  bool IsLockTapNext() const { return _isLockTapNext; }
  int CurrentIndex() const { return _currentIndex; }
  const StoryData* CurrentLine() const;
  const std::vector<StoryData>& LogList() const { return _logList; }
  Ref<MovieComponent> Movie() const { return _movieComponent; }
  Ref<ChoiceComponent> Choice() const { return _choiceComponent; }

 private:
  void SetUp(std::shared_ptr<StoryPlaySceneContext> context, std::function<void()> callback);
  Task<> Prepare(std::vector<StoryData> lines);
  void PlayStories(const StoryData& line);
  void UpdateAutoPlay();
  // A scene change or a movie moves on by itself.
  bool IsStageBusy() const;
  void StartAutoTimer();
  Task<> RunAutoTimer(int timer);
  void StopAutoTimer();
  void SetInterfaceShown(bool isShown);
  void AddStoryComponentList();

  Ref<Camera> _frontCamera;
  Ref<Canvas> _frontCanvas;
  Ref<Blur> _blurImage;
  Ref<MenuController> _menuController;
  Ref<Node> _uiShowMask;
  Ref<Node> _leaveHint;
  Ref<StoryTitleComponent> _storyTitleComponent;
  Ref<BgComponent> _bgComponent;
  Ref<MemberComponent> _memberComponent;
  Ref<MessageBoxComponent> _messageBoxComponent;
  Ref<BackButtonComponent> _backButtonComponent;
  Ref<BgEffectComponent> _bgEffectBackComponent;
  Ref<BgEffectComponent> _bgEffectFrontComponent;
  Ref<NewWordComponent> _newWordComponent;
  Ref<ChoiceComponent> _choiceComponent;
  Ref<SceneChangeComponent> _sceneChangeComponent;
  Ref<MovieComponent> _movieComponent;
  Ref<SoundComponent> _soundComponent;

  std::vector<Ref<BaseStoryComponent>> _storyComponentList;
  std::shared_ptr<StoryPlaySceneContext> _context;
  std::function<void()> _onStoryEndCallback;
  std::function<void()> _onTapAfterEnd;
  std::vector<StoryData> _storyDataList;
  int _currentIndex = -1;
  float _autoWaitSecond = 0;
  bool _isAuto = false;
  // The number of the running auto timer. Stopping it moves the number on, which its wait sees.
  int _autoTimer = 0;
  bool _isAutoTimerRunning = false;
  std::stack<int> _idStack;
  bool _isLockTapNext = false;
  bool _isStoryEnd = false;
  bool _isStarted = false;
  bool _isStacked = false;
  std::vector<StoryData> _logList;
};

}  // namespace ostrel
