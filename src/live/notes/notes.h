// One pooled note: its chart record, its picture and lines, and the flags of its present life.
// NoteObject adds how it moves and what it reports.
//
// Its local x runs across the lanes, and its local y, the height, along them: 100 where it spawns,
// 0 on the judgement line and -4 where it ends. Touches are judged by time; the height only decides
// when the line is crossed and when the note is missed.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "live/music_game_util.h"

namespace ostrel {

class NotesLine;
class NotesSlideController;
class SpriteRenderer;
class TinyNotes;

class Notes : public Component {
  OSTREL_COMPONENT(Notes, Component)

 public:
  using Kind = MusicGameUtil::NotesType;

  // --- Once, when the pool is made ---

  void SetSize(float size);
  void SetRotate(float degrees);
  // In steps of the timing setting.
  void SetTiming(float timing) { _timing = timing * MusicGameUtil::kTimingStep; }
  // Left, right, up and down.
  void SetFlickArrow(std::span<const AssetPtr<Sprite>> arrows);
  // The most parts that a long of the chart has, start and end included.
  void ReserveLongParts(int mostParts);

  // --- A life ---

  // For the parts that follow a long's start, the start's time; else 0. Comes before Initialize.
  void SlideNotesStartTimeSetting(float slideNotesTime) { _slideNotesTime = slideNotesTime; }
  virtual void Initialize(const ScoreData& scoreData, float positionX, float notesSpeed,
                          float drawSpeed, int lineId) = 0;
  // Every frame while it is on screen.
  virtual void MixUpdate() = 0;
  virtual void EndNotes(bool isActive) = 0;
  // Clears the flags. The chart record stays, so that the searches still know a long's parts.
  void DataReset();
  // Makes it a plain tap that reports its end, as a preview of the note speed needs.
  void MoveFinish(std::function<void()> endCallBack);

  void PauseTween();
  void PlayTween();
  void EndTween();

  // --- What it is ---

  bool IsOnScreen() const { return GetNode().ActiveSelf(); }
  const ScoreData& GetScoreData() const { return _scoreData; }
  int LongId() const { return _scoreData.longId; }
  // The lane on screen, after mirroring.
  int LineId() const { return _lineId; }
  float PositionX() const { return _positionX; }
  float Height() const { return GetNode().LocalPosition().y; }
  // Seconds from its moment, with the timing setting; the largest float while it is off screen.
  float AbsoluteTimeDiff() const;

  // `Non` after a reset, and a flick while the flick that ends a long is being judged.
  Kind NotesType() const { return _notesType; }
  void NotesTypeChange(Kind changeType) { _notesType = changeType; }
  MusicGameUtil::LongFlickType LongType() const { return _longType; }
  bool EndsWithFlick() const { return MusicGameUtil::IsLongFlickType(_longType); }
  MusicGameUtil::BonusNotesType BonusType() const { return _bonusNotesType; }
  void SetBonusNotes(MusicGameUtil::BonusNotesType bonusType) { _bonusNotesType = bonusType; }

  // Hit or missed.
  bool IsJudge() const { return _isJudge; }
  void SetJudgeNotes() { _isJudge = true; }
  bool IsMultiNotes() const { return _isMultiNotes; }
  void SetMultiNotes() { _isMultiNotes = true; }

  // --- How it looks ---

  NotesSlideController& NoteSprite() const { return *_notesSprite; }
  NotesLine& NoteLongLine() const { return *_notesLongLine; }
  NotesLine& NoteMultiLine() const { return *_notesMultiLine; }
  void SetNotesSprite(AssetPtr<Sprite> sprite);
  void ShowSprite(bool isEnable);
  void FlickIconEnable(bool isEnable);

  // --- As part of a long note ---

  void StartLongNotes(Notes& start) { _startLongNotes = start; }
  void StartLongNotesActiveFalse();
  // The sparks of a held start or middle, and for a start the sound of lane `index`.
  void StartLongEffect(int index);
  // Lets a middle be tested for a holding finger again.
  void ResetMiddleCheck() { _isMiddleNotes = false; }
  void StopTinyMove() { _isTinyMove = false; }
  void ResetTinyNotes();

  // Brings a part that waits beyond the spawn edge up to it.
  void StartNotesAnimation() { SlideInitMove(); }
  // Sends such a part down its lane, when its own time has come.
  virtual void Restart() = 0;
  // Puts a tiny note on the curve that leads to `endNotes`.
  virtual void SetTiny(Notes& endNotes) = 0;
  // For an end: the nodes of its long's start, middles and end, which its band follows.
  virtual void SetMiddleLine(std::span<const Ref<Node>> middleNotesPositions) = 0;
  // For an end: makes the touch areas of its long's first lane report slides, or stop to.
  virtual void SetTapSlide(bool isStart) = 0;
  // For an end with a flick: has it judged when the finger at `position` is above it.
  virtual void SlideFlickCheck(Vec3 position) = 0;

  // --- The slide head: the picture stays on the line and travels to the long's next part ---

  void SlideProcess(Notes& nextNotes);
  bool IsWidthSlide() const { return _isWidthSlide; }
  void HideSlideSprite();

 protected:
  virtual void SlideInitMove() = 0;
  void MoveSprite();
  void PlaceAt(float x, float height) { GetNode().SetLocalPosition({x, height, 0}); }

  Ref<NotesSlideController> _notesSprite;
  Ref<NotesLine> _notesLongLine;
  Ref<NotesLine> _notesMultiLine;
  // In the order of MusicGameUtil::Flick3DType.
  std::vector<Ref<SpriteRenderer>> _flickIcons;
  std::vector<Ref<TinyNotes>> _tinyNotesList;

  ScoreData _scoreData;
  Kind _notesType = Kind::Non;
  MusicGameUtil::LongFlickType _longType{};
  MusicGameUtil::BonusNotesType _bonusNotesType = MusicGameUtil::BonusNotesType::Non;
  int _lineId = 0;
  float _positionX = 0;
  // Chart time minus music time, as of the last frame.
  float _timeDiff = 0;
  float _timing = 0;
  float _slideNotesTime = 0;
  // How long it still has to wait beyond the spawn edge when its long spawns.
  float _slideNotesTimeDiff = 0;

  bool _isJudge = false;
  bool _isBorderLine = false;  // It has crossed the line.
  bool _isMultiNotes = false;
  bool _isMiddleNotes = false;  // The test for a holding finger has run.
  bool _isTinyMove = false;
  bool _isWidthSlide = false;
  Ref<Notes> _startLongNotes;
  Ref<Notes> _nextSlideNotes;

  Tween _moveNotesTweener;
  Tween _slideExtensionTweener;
  std::function<void()> _endCallBack;
};

}  // namespace ostrel
