// Leads a new player through the first run. The guide is cut into tutorials, one bit of the user's
// `tutorial` flags each; a tutorial is the rows of the "/tutorial" table that carry its number, and
// each row names one action that decides when the next row runs. The title page starts it, the
// live's results and the draw's commit move it on, and a return to the title takes its overlay
// away. What each action opens lies with the screens it opens, in account/tutorial.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/master/dto.h"
#include "data/master/system_tables.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"
#include "engine/template/template.h"

namespace ostrel {

class MemberSelectViewController;
class TutorialUIController;

namespace TutorialDefine {

// The bit of each tutorial; the bit's index is the number that the rows and the clear request use.
enum class TutorialNo : std::int64_t {
  NONE = 0,
  STORY_1_1 = 2,
  OP_MOVIE = 4,
  STORY_1_2 = 8,
  PROFILE = 16,
  STORY_1_3 = 32,
  FAVORITE = 64,
  INGAME = 128,
  STORY_RELEASE = 256,
  GACHA = 512,
  COMPLETE = 1024,
};

enum class ActionType {
  StoryPlay = 1,
  MoviePlay = 2,
  Profile = 3,
  SceneChange = 4,
  FavoriteMember = 5,
  TapTiming = 6,
  Free = 8,
  IngameStart = 9,
  Gacha = 10,
  Navi = 50,
  Tap = 51,
  Tips = 52,
  Focus = 53,
};

enum class FocusType { FocusAndTap = 1, FocusOnly = 2 };

namespace SceneChangeList {
inline constexpr char Mypage[] = "mypage";
inline constexpr char GachaTutorial[] = "gacha_tutorial";
}  // namespace SceneChangeList

}  // namespace TutorialDefine

class TutorialManager : public SingletonComponent<TutorialManager> {
  OSTREL_COMPONENT(TutorialManager, Component)

 public:
  using TutorialNo = TutorialDefine::TutorialNo;

  static constexpr char kControllerPrefab[] =
      "misc/prefabs/page/tutorial/view/tutorialuicontroller_prefab";

  // Starts the tutorial just above the highest one cleared.
  Task<> PlayNextTutorial();
  // Ends once the first row has started; the end of the tutorial only reaches `onEndCallback`.
  Task<> PlayTutorial(TutorialNo tutorialNo, std::function<void()> onEndCallback, bool isForce);
  // Starts the next row, or ends the tutorial after its last. While the game is busy it only
  // remembers the wish, and the row starts in the first frame that is free.
  Task<> PlayNext();
  // Takes the overlay away; the tutorial's place is kept for the next login.
  void DestroyTutorial();

  static bool IsTutorialCleared(TutorialNo type);
  // The index of the highest bit, counting the bit of 2 as 1; 64 for 0, 1 and negative values.
  static int GetTutorialNoIntValue(std::int64_t type);
  static int GetTutorialNoIntValue(TutorialNo type) {
    return GetTutorialNoIntValue(static_cast<std::int64_t>(type));
  }
  // The tutorial just above the highest bit of the user's flags: STORY_1_1 for none.
  static TutorialNo GetNextTutorialNo(std::int32_t clearedFlags);
  // What the end of `type` posts: the highest tutorial reached, whether or not `type` is it.
  static int GetClearTutorialNo(TutorialNo type, std::int32_t clearedFlags);
  // Neither the indicator, nor a page change's tasks, nor a download is under way.
  static bool IsPlayNextEnableStatus();

  TutorialNo CurrentTutorialNo() const { return _currentTutorialNo; }
  int CurrentIndex() const { return _currentIndex; }
  const DtoPtr<DTOTutorial>& CurrentData() const { return _currentData; }
  const Ref<TutorialUIController>& UiController() const { return _uiController; }
  bool IsPlayNextWaiting() const { return _isPlayNextWaiting; }

 private:
  void Update() override;

  Task<> LoadControllerPrefab();
  Task<> PlayData(DtoPtr<DTOTutorial> row);
  Task<> OnEndPlay();
  Task<> UpdateTutorialClear(TutorialNo type);
  void TutorialCompleteProcess();
  void SetMaskActive(bool isActive);

  // One for each action type; each returns once its work has started.
  Task<> ActionStoryPlay();
  Task<> ActionMoviePlay();
  void ActionProfile();
  void ActionSceneChange();
  Task<> ActionFavoriteMember();
  Task<> OnSelectFavoriteMember(int memberId, Ref<MemberSelectViewController> view);
  Task<> ActionTapTiming();
  Task<> OnChangeTiming(int timing);
  void ActionFree();
  Task<> ActionIngameStart();
  void ActionGacha();
  void ActionNaviMessage();
  void ActionTap();
  void ActionFocus();
  Task<> ActionTips();

  // Whether the story page that follows silences the voice that plays now.
  static bool IsStopVoice();
  void AskNext();

  AssetPtr<Template> _tutorialUIControllerPrefab;
  Ref<TutorialUIController> _uiController;
  TutorialNo _currentTutorialNo = TutorialNo::NONE;
  DtoVector<DTOTutorial> _dtoTutorialList;
  int _currentIndex = -1;
  DtoPtr<DTOTutorial> _currentData;
  std::function<void()> _onEndCallback;
  bool _isPlayNextWaiting = false;
  // The tap timing popup asks for the next row once, whether it saves or closes.
  bool _isTimingAnswered = false;
};

}  // namespace ostrel
