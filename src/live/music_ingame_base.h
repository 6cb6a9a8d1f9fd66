// How the rest of a live reaches its controller: the state that lanes, notes and displays share,
// and the events that they report. An `index` is a lane on screen (0 to 6), a `laneSplitIndex` a
// half lane (0 to 13), and positions are in the world.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/singleton_component.h"
#include "live/in_game_scene_context.h"
#include "live/music_game_util.h"
#include "live/stage/music_light_effect_controller.h"

namespace ostrel {

class Camera;
class MusicLaneLayout;
class Notes;
class NotesTapButton;

class MusicIngameBase : public SingletonComponent<MusicIngameBase> {
  OSTREL_COMPONENT(MusicIngameBase, Component)

 public:
  // How a live ends: retired, or played to the end.
  enum class eTransitionType { Select, Result };

  // Stands for no lane, where a finger's is kept.
  static constexpr int kFree = -1;

  // --- From the touch areas ---

  virtual void OnTap(int /*index*/, int /*laneSplitIndex*/) {}
  virtual void OnFlick(int /*index*/, int /*laneSplitIndex*/, MusicGameUtil::NotesType) {}
  virtual void OnSlide(Vec3 /*slidePosition*/, int /*index*/, int /*longId*/) {}
  virtual void OnUpLongNotes(int /*index*/, Vec3 /*position*/) {}
  virtual void OnLongEffectCheck(int /*index*/) {}

  // --- From the notes ---

  virtual void OnPerfectNotesJudge(Notes&) {}
  virtual void OnNotesJudge(Notes&, MusicGameUtil::NotesType) {}
  virtual void OnNoteMiss(Notes&) {}
  virtual void OnStartSlide(Notes&, int /*index*/) {}
  virtual void OnMiddleSlide(Notes&, int /*index*/) {}
  virtual void TinyNotesBehavior(Notes& /*endNotes*/) {}
  virtual void EndSlideNotes(int /*longId*/, int /*index*/, bool /*isActive*/) {}
  virtual void StopLongSE(int /*index*/) {}

  // --- From the displays, the popups and auto play ---

  virtual void PenlightAnimation(MusicLightEffectController::penlightCombo) {}
  virtual void PlayComboVoice(MusicGameUtil::eComboVoiceType) {}
  // Pauses a live that is playing.
  virtual void ClickPause() {}
  // Resumes, or else retires.
  virtual void PauseRelease(bool /*isContinue*/, bool /*isCountDown*/) {}
  // Ends the live at once.
  virtual void DebugResult(eTransitionType) {}
  virtual void ShowLoadView(bool /*isOn*/) {}

  void SetDebugAutoJudge(MusicGameUtil::JudgeType judgeType) { _isAutoJudge = judgeType; }

  const std::shared_ptr<InGameSceneContext>& IngameContext() const { return _context; }
  const SongScoreData& GetScoreData() const { return *_songScoreData; }
  // Leaves the live's page.
  const std::function<void()>& EndCallBack() const { return _endCallBack; }
  const Ref<Camera>& BgCamera() const { return _bgCamera; }
  const Ref<Camera>& IngameCamera() const { return _camera3D; }

  // The distance between two lanes.
  float SplitSize() const { return _splitSize; }
  float NotesSize() const { return _notesSize; }
  const Ref<Node>& ObjectPoolParent() const { return _objectPoolParent; }
  const Ref<MusicLaneLayout>& LaneLayout() const { return _laneLayout; }
  const AssetPtr<Material>& LineMaterial(MusicGameUtil::LineMaterialType type) const;
  // A note keeps its last chart record while it rests in the pool.
  const std::vector<Ref<Notes>>& NotesPoolList() const { return _noteObjectPool; }
  // The notes that were on screen when the last frame began.
  const std::vector<Notes*>& ActiveNotesList() const { return _activeNotesList; }
  const std::vector<Ref<NotesTapButton>>& NoteButtonList() const { return _noteButtonList; }

  // A long id for each lane, or 0.
  using LongIds = std::array<int, MusicGameUtil::DEFAULT_LANE>;
  const LongIds& TapLongNotesIds() const { return _tapLongNotesIds; }

  // The lane that each finger pressed. A lane belongs to the first finger that presses it.
  int LaneOfFinger(int fingerId) const { return _fingerIndexList[fingerId]; }
  void ClaimLane(int fingerId, int index);
  void FreeFinger(int fingerId) { _fingerIndexList[fingerId] = kFree; }
  // Lets the lane take a flick again, once the touch that took another note is over.
  void EndLaneTouch(int index) { _isTapFlick[index] = false; }

  // Where the finger that pressed each lane was last seen sliding.
  const std::array<Vec3, MusicGameUtil::DEFAULT_LANE>& SlidePositions() const {
    return _slidePosition;
  }
  void SetSlidePosition(int index, Vec3 position) { _slidePosition[index] = position; }

  // Starts the sound of a held note, unless the lane's is playing.
  void StartLongSE(int index);

 protected:
  static constexpr std::string_view kHeldNoteCue = "se_ingame_note_slide";

  template <class T>
  using PerLane = std::array<T, MusicGameUtil::DEFAULT_LANE>;

  MusicIngameBase() { _fingerIndexList.fill(kFree); }

  Ref<Node> _objectPoolParent;
  Ref<MusicLaneLayout> _laneLayout;
  Ref<Camera> _camera3D;
  Ref<Camera> _bgCamera;

  std::shared_ptr<InGameSceneContext> _context;
  std::shared_ptr<const SongScoreData> _songScoreData;
  std::function<void()> _endCallBack;
  MusicGameUtil::JudgeType _isAutoJudge = MusicGameUtil::JudgeType::Good;

  float _splitSize = 0;
  float _notesSize = 1;
  std::vector<AssetPtr<Material>> _lineMaterialList;
  std::vector<Ref<Notes>> _noteObjectPool;
  std::vector<Notes*> _activeNotesList;
  std::vector<Ref<NotesTapButton>> _noteButtonList;

  std::array<int, kMaxFingers> _fingerIndexList;
  PerLane<Vec3> _slidePosition{};
  // The lane's touch has taken a note that is no flick.
  PerLane<bool> _isTapFlick{};
  PerLane<bool> _seLongSounds{};
  // The long that is held in each lane.
  LongIds _tapLongNotesIds{};
};

}  // namespace ostrel
