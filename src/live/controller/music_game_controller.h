// Runs one live. Each section below is a source file of this folder; docs/live.md has the overview.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "live/controller/solo_times.h"
#include "live/hud/judge.h"
#include "live/music_ingame_base.h"
#include "live/skills/ingame_skill_manager.h"

namespace ostrel {

class Animator;
class EffJudge;
class EffectController;
class Image;
class IngameMemberUnit;
class MusicBGController;
class SkillCutIn;
class SpriteRenderer;
class Template;
struct DTOMusicDetailVersion;
struct IngameResultSceneContext;

class MusicGameController : public MusicIngameBase {
  OSTREL_COMPONENT(MusicGameController, MusicIngameBase)

  using JudgeType = MusicGameUtil::JudgeType;
  using NotesType = MusicGameUtil::NotesType;
  using EffectType = MusicGameUtil::EffectType;

 public:
  // Sets the stage up for the chart and loads the live's pictures, sounds and templates. The
  // display may still be on its way meanwhile.
  Task<> LoadGameOrder(std::shared_ptr<InGameSceneContext> context,
                       AssetPtr<SongScoreData> scoreData);
  // Then, with the display there: builds the live and shows its banner, whose end starts the song.
  Task<> InitGameOrder();
  void EndGameCallBack(std::function<void()> action) { _endCallBack = std::move(action); }

  void OnTap(int index, int laneSplitIndex) override;
  void OnFlick(int index, int laneSplitIndex, NotesType notesType) override;
  void OnSlide(Vec3 slidePosition, int index, int longId) override;
  void OnUpLongNotes(int index, Vec3 position) override;
  void OnLongEffectCheck(int index) override;

  void OnPerfectNotesJudge(Notes& notes) override;
  void OnNotesJudge(Notes& notes, NotesType notesType) override;
  void OnNoteMiss(Notes& notes) override;
  void OnStartSlide(Notes& notes, int index) override;
  void OnMiddleSlide(Notes& notes, int index) override;
  void TinyNotesBehavior(Notes& endNotes) override;
  void EndSlideNotes(int longId, int index, bool isActive) override;
  void StopLongSE(int index) override;

  void PenlightAnimation(MusicLightEffectController::penlightCombo comboType) override;
  void PlayComboVoice(MusicGameUtil::eComboVoiceType comboType) override;
  void ClickPause() override;
  void PauseRelease(bool isContinue, bool isCountDown) override;
  void DebugResult(eTransitionType type) override;
  void ShowLoadView(bool isOn) override;

 private:
  // --- start_order.cpp ---
  void Initialize();
  Task<> SetUpDeck();
  Task<> LoadCueSheet();
  Task<> DecodeSounds();
  void SetUpLanes();
  Task<> SetMV(float time);
  Task<> SoundSetting();
  void GameInitialize();
  Task<> GameStart();

  // --- live_assets.cpp ---
  Task<> AssetLoad();
  Task<> LoadTemplates();
  Task<> LoadNotesDesign(int design);
  Task<> LoadSpotLight(int key);
  Task<> IngameInstantiate();

  // --- frame_loop.cpp ---
  void Update() override;
  Task<> RestartMusicAtFrameClock();
  bool HasDrifted();
  void StandStill();
  void UpdateNotes();
  void SpawnNotes();
  void SetUpLong(const ScoreData& start, float drawSpeed);
  void SetUpNotes(const ScoreData& record, float drawSpeed, float slideNotesTime);
  void DressNotes(Notes& notes);
  void LinkNotes(Notes& notes);

  // --- judgement.cpp ---
  void JudgeProcess(Notes& target, NotesType notesType);
  void JudgeCommon(Notes& target, JudgeType judgeType, EffectType effectType);
  void ShowHit(const Notes& target, JudgeType judgeType, EffectType effectType);
  void Book(const Notes& notes, JudgeType judgeType);
  int GetScore(JudgeType judgeType, const Notes& notes);
  void TargetActive(Notes& target);

  // --- long_notes.cpp ---
  void BeginHold(Notes& start, int index, int laneSplitIndex);
  void SetSlideRestart(int longId, int laneIndex);
  void LongResumedMidway(int laneIndex);
  void LongResumed(Notes& moveNotes, int laneIndex);
  // The longs that a finger held: one for each lane at most, and the one it started on.
  struct ReleasedLongs {
    std::array<int, MusicGameUtil::DEFAULT_LANE + 1> ids{};
    std::size_t count = 0;

    std::span<const int> All() const { return std::span(ids).first(count); }
    void Add(int longId) { ids.at(count++) = longId; }
  };
  ReleasedLongs DropHolds(int index);
  void EndLongEffect(int longId);
  void FinishLong(Notes& end);
  void CoercionStopLongSE();

  // --- performances.cpp ---
  void ChorusPart(bool isStartChorus, JudgeType judgeType);
  void CheckChorusPart();
  void CheckSoloPart();
  void SoloPart(bool isStartSolo);
  void FireSkill(int deckNo);
  void SkillIconEffect(LiveSkillUtil::ActiveSkillType type);

  // --- effects.cpp ---
  void EffectInit();
  void JudgeEffect(JudgeType judgeType);
  void TempoJudge(JudgeType judgeType, float height);
  void HitEffect(Vec3 position, EffectType effType, NotesType notesType);
  void TapEffects(int index);
  void SetBrightness(int bgBrightness);

  // --- pause_and_end.cpp ---
  void OnAwake() override;
  void OnApplicationPause(bool isPaused) override;
  void PauseForAbsence();
  Task<> Pause();
  void PauseMusic(bool isIosError);
  void TimeCounter(bool isCountDown);
  void Restart();
  void AllNotesSpeedControl(bool isPause);
  void LeaveLanes();
  void EndOfMusic();
  Task<> Result(eTransitionType transitionType);
  Task<> LeaveRetired();
  // Stops the notes, the song and the video, and lets go of the lanes.
  void StopPlay();
  void ShowResult();

  // The stage, from the template.
  Ref<Node> _laneParent;
  Ref<Node> _buttonParent;
  Ref<Node> _buttonEffectParent;
  Ref<Node> _judgeEffPool;
  Ref<Node> _mask;
  Ref<Node> _loadView;
  Ref<Node> _chanceTime;
  Ref<Animator> _soloPart;
  Ref<Image> _lightImage;
  Ref<IngameMemberUnit> _ingameMemberUnit;
  Ref<MusicBGController> _musicBGController;
  Ref<MusicLightEffectController> _lightEffectController;
  Ref<SkillCutIn> _skillCutIn;

  // The song.
  DtoPtr<DTOMusicDetailVersion> _musicVersion;
  DtoPtr<DTOMusicLevel> _dtoMusicLevel;
  // Until the tutorial is complete this is the tutorial's, whatever the context says.
  int _playedVersionId = 0;
  bool _isMV = false;
  // The music time of the last frame in which the clock ran, and the sum of those frames.
  float _previousTime = 0;
  float _inTime = 0;
  // The song played on while the game stood still, and goes back to the notes on the restart.
  bool _isSongAhead = false;
  bool _isEndGame = false;

  // The deck.
  Rows<UserCardModel> _userCardList;
  std::vector<AssetPtr<Sprite>> _userCardSpriteList;
  // The card that the result shows.
  int _presenter = 0;
  // For each combo step, a cue for each card.
  std::map<MusicGameUtil::eComboVoiceType, std::vector<std::string>> _comboVoiceLists;
  IngameSkillManager _ingameSkillManager;

  // Loaded for the chosen note design.
  AssetPtr<Template> _noteObjectPrefab;
  AssetPtr<Template> _judgePrefab;
  AssetPtr<Template> _buttonTap;
  AssetPtr<Template> _buttonEffect;
  AssetPtr<Template> _tinyNotes;
  std::vector<AssetPtr<Template>> _effHitPrefabs;
  std::vector<AssetPtr<Sprite>> _notesSpriteList;
  std::vector<AssetPtr<Sprite>> _notesFlickArrowSpriteList;
  // Made with the live and filled at its end, so that its last frame takes nothing from the heap.
  std::shared_ptr<IngameResultSceneContext> _resultContext;
  AssetPtr<Sprite> _chanceTimeNotes;
  AssetPtr<Sprite> _bonusNotes;
  std::map<int, AssetPtr<Sprite>> _spotLightMaterialList;
  std::map<int, AssetPtr<Material>> _spotBaseMaterialList;

  // Made from those.
  std::vector<float> _lanePositionList;
  std::vector<Ref<SpriteRenderer>> _tapEffectList;
  Ref<EffJudge> _effJudge;
  // The parts after a long's start, while it is set up; reserved with the pools.
  std::vector<const ScoreData*> _longFollowers;
  // The free hit effects of each kind.
  std::map<EffectType, std::vector<Ref<EffectController>>> _effHitQueues;

  // The play.
  Judge _judge;
  // The chart ids of the gold, silver and bronze notes.
  std::array<std::vector<int>, 3> _bonusNotesIds;
  // The lane's touch has been used for a flick.
  PerLane<bool> _hasFlicked{};
  // The long that was last started in each lane.
  LongIds _startLongIds{};
  // For each lane under which a held long is entered, the touched lane whose finger holds it.
  PerLane<int> _holdingLanes = [] {
    PerLane<int> lanes;
    lanes.fill(kFree);
    return lanes;
  }();
  SoloTimes _soloTimes;

  // Chance time: whether it raises the score now, and when it ends (0 for never).
  bool _isChanceTime = false;
  float _endSec = 0;
  bool _isEnd = false;
};

}  // namespace ostrel
