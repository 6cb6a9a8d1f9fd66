// The head-up display of a live, and the host of the result screen that follows it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/singleton_component.h"
#include "live/music_game_util.h"

namespace ostrel {

class Animator;
class Camera;
class Combo;
class ContinueTimer;
class FullComboAnimation;
class Graphic;
class IngameResultSceneController;
class IngameUIDebug;
class LiveSkillCardCell;
class MusicInfo;
class NotesBonusController;
class Score;
class Voltage;
struct InGameSceneContext;
struct IngameResultSceneContext;

class MusicUIController : public SingletonComponent<MusicUIController> {
  OSTREL_COMPONENT(MusicUIController, Component)

 public:
  static constexpr int SKILL_INIT_COUNT = 20;

  Task<> Initialize(std::shared_ptr<InGameSceneContext> context);
  void WhiteFrameOut();
  void Hide();

  const Ref<Camera>& IngameUiCamera() const { return _ingameUiCamera; }
  const Ref<ostrel::Voltage>& Voltage() const { return _voltage; }
  // The banner that announces the song.
  const Ref<ostrel::MusicInfo>& MusicInfo() const { return _musicInfo; }

  // --- Judgements ---

  // Plays the counter's animation without counting.
  void ComboInit();
  // Bad and worse break the combo, and then `resetAction` runs.
  void ComboUp(MusicGameUtil::JudgeType judgeType, const std::function<void()>& resetAction);
  void JudgeCalculation(int score, MusicGameUtil::JudgeType judgeType, const ScoreData& scoreData);
  void SetBonusNotes(int count, MusicGameUtil::BonusNotesType notesType, int laneIndex);

  // --- Skills and chance time ---

  void ScoreUpSkill();
  void VoltageIconEffect();
  // In percent of the maximum.
  void RecoveryVoltage(float value);
  // A tile for each card of the deck, set up while the live loads.
  void PrepareSkillCards(std::span<const std::shared_ptr<UserCardModel>> cards);
  // Slides in the tile of a card whose skill has fired; `value` is the skill's first value.
  void ShowSkillCard(std::shared_ptr<const UserCardModel> card, float value);
  void ShowChanceTime(bool isOn);

  // --- Pause ---

  void OnClickPause();
  void PauseSkill(bool isPause);
  // Counts down from three and runs `action`, unless StopCount comes first.
  void ContinueTimer(std::function<void()> action);
  void StopCount();

  // --- The end ---

  // The card whose member presents the result.
  void SetResultCard(std::shared_ptr<const UserCardModel> card);
  // Celebrates a full combo, and then hands the page to the result screen.
  void Result(std::shared_ptr<IngameResultSceneContext> resultData);

  // --- The debug panel, which the key 0 shows and hides ---

  void ShowDebugMenu();
  void SetDebugTime(float time);
  void DebugOption(int score, const ScoreData& scoreData, MusicGameUtil::JudgeType judgeType);

 private:
  void OnAwake() override;
  void OpenResult(std::shared_ptr<IngameResultSceneContext> resultData);

  Ref<Camera> _ingameUiCamera;
  Ref<Score> _score;
  Ref<Combo> _combo;
  Ref<ostrel::Voltage> _voltage;
  Ref<NotesBonusController> _bonusNotesIcons;
  Ref<ostrel::ContinueTimer> _continueTimer;
  Ref<LiveSkillCardCell> _skillCell;
  Ref<Node> _skillParent;
  Ref<ostrel::MusicInfo> _musicInfo;
  Ref<Node> _pauseButton;
  Ref<Node> _ui;
  Ref<IngameResultSceneController> _result;
  Ref<Graphic> _whiteFrame;
  Ref<Node> _chanceTimeImage;
  Ref<Animator> _tensionUp;
  Ref<Animator> _scoreUp;
  Ref<IngameUIDebug> _ingameUIDebug;
  Ref<FullComboAnimation> _fullComboAnim;
  // What the fanfare opens when it ends.
  std::shared_ptr<IngameResultSceneContext> _pendingResult;

  bool _isDebugInfo = false;
  std::shared_ptr<InGameSceneContext> _context;
  std::vector<Ref<LiveSkillCardCell>> _skillCellList;
  MusicGameUtil::VoltageData _voltageData;
};

}  // namespace ostrel
