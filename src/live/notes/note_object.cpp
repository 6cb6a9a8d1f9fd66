#include "live/notes/note_object.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "live/lanes/notes_tap_button.h"
#include "live/music_ingame_base.h"
#include "live/notes/note_rules.h"
#include "live/notes/notes_line.h"
#include "live/notes/notes_search.h"
#include "live/notes/notes_slide_controller.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;

// With these the eased move crosses the line within 0.02 s of the draw time, at every speed.
constexpr float kCompletion = 0.96f;
constexpr float kSpeedCorrection = 0.06f;

MusicIngameBase& Live() {
  return *MusicIngameBase::instance;
}

}  // namespace

OSTREL_REGISTER(NoteObject);

// --- Spawning and moving ---

void NoteObject::Initialize(const ScoreData& scoreData, float positionX, float notesSpeed,
                            float drawSpeed, int lineId) {
  EndTween();
  HideSlideSprite();
  DataReset();
  _scoreData = scoreData;
  _notesType = static_cast<Kind>(scoreData.notesType);
  _longType = static_cast<LongFlickType>(scoreData.longFlickType);
  _lineId = lineId;
  _positionX = positionX;
  _noteSpeed = notesSpeed;
  _drawSpeed = drawSpeed;
  _timeDiff = scoreData.time - _musicCurrentTime;
  ShowSprite(true);
  SetFlickIcons();

  if (_slideNotesTime != 0) _slideNotesTimeDiff = scoreData.time - _slideNotesTime;
  PlaceAt(positionX, NOTES_INIT_POSITION / drawSpeed * _slideNotesTimeDiff + NOTES_INIT_POSITION);
  SetActive(true);
  if (!IsLongFollower(_notesType)) NotesAnimation(drawSpeed);
}

void NoteObject::SetFlickIcons() {
  FlickIconEnable(false);
  const Flick3DType arrow = FlickArrowOf(EndsWithFlick() ? TypeConversion(_longType) : _notesType);
  if (arrow != Flick3DType::AllFlick) _flickIcons.at(static_cast<int>(arrow))->SetActive(true);
}

// Only the height moves, so that a tiny note can follow its curve sideways meanwhile.
Tween NoteObject::MoveTo(float height, float seconds) {
  return TweenValue(this, Height(), height, seconds,
                    [this](float y) { PlaceAt(GetNode().LocalPosition().x, y); });
}

void NoteObject::NotesAnimation(float drawSpeed) {
  const float seconds =
      _slideNotesTimeDiff + ((kCompletion - _noteSpeed * kSpeedCorrection) + drawSpeed);
  _moveNotesTweener = MoveTo(END_BORDER, seconds).SetEase(Ease::OutQuad).OnComplete([this] {
    NotesMoveComplete();
  });
}

void NoteObject::SlideInitMove() {
  // After a long frame its own time may have come already.
  if (_moveNotesTweener.IsActive()) return;
  _moveNotesTweener = MoveTo(NOTES_INIT_POSITION, _slideNotesTimeDiff).SetEase(Ease::Linear);
}

void NoteObject::Restart() {
  EndTween();
  PlaceAt(_positionX, NOTES_INIT_POSITION);
  _slideNotesTimeDiff = 0;
  NotesAnimation(_drawSpeed);
}

// Past the line a start or middle keeps pace with its long's end, so the band between them keeps
// its shape.
void NoteObject::NotesExtension() {
  _moveNotesTweener.Kill();
  const Notes* end = NotesSearch::SlideEndNotes(LongId());
  if (!end) return;
  _slideExtensionTweener = MoveTo(Height() - end->Height(), end->AbsoluteTimeDiff())
                               .SetEase(Ease::Linear)
                               .OnComplete([this] { Miss(); });
}

void NoteObject::NotesMoveComplete() {
  // A long frame can carry a note over the line and out of the lane unseen. It must still count.
  if (!_isJudge && IsPlaying()) MixUpdate();
  if (!IsEndVanishNotes(*this)) return;
  if (_notesType == Kind::LongEnd) {
    // The same goes for a part of its long that it has overtaken.
    for (const Ref<Notes>& part : NotesSearch::PartsOf(LongId())) part.As<NoteObject>()->Miss();
    Live().EndSlideNotes(LongId(), _lineId, false);
    SetTapSlide(false);
  }
  DataReset();
  EndNotes(false);
}

// --- Every frame ---

void NoteObject::MixUpdate() {
  _timeDiff = _scoreData.time - _musicCurrentTime;
  // With an early timing setting a middle reaches the line before its time, and must not be missed.
  if (!_isAuto && _timeDiff + std::min(_timing, 0.0f) <= 0) CheckHeldMiddle();
  MoveSprite();
  if (_isTinyMove) FollowCurve();
  if (Height() <= _missBorder && !IsStartStillDue()) Miss();
  if (_isWidthSlide && _nextSlideNotes->Height() <= 0) HideSlideSprite();
  if (!_isBorderLine && Height() <= 0) CrossLine();
}

// At its end's pace a start passes the miss border long before its windows have closed.
bool NoteObject::IsStartStillDue() const {
  return _notesType == Kind::LongStart && _timeDiff + _timing > -_badBorder;
}

void NoteObject::CheckHeldMiddle() {
  if (_notesType != Kind::LongMiddle || _isJudge || _isMiddleNotes || !IsMidstLong(LongId()))
    return;
  _isMiddleNotes = true;
  const Vec3 position = GetNode().LocalPosition();
  if (IsWithinSlideReach(SlidePosition(position).x, position.x)) Live().OnPerfectNotesJudge(*this);
}

// The last sliding finger within a lane of `base`, or else the middle of the lanes.
Vec3 NoteObject::SlidePosition(Vec3 base) const {
  for (const Vec3& finger : Live().SlidePositions() | std::views::reverse) {
    if (std::abs(finger.x - base.x) < Live().SplitSize()) return finger;
  }
  return {};
}

void NoteObject::FollowCurve() {
  const Notes* next = NotesSearch::NextSlideNotes(*this);
  if (!next) return;
  if (const auto point = TinyNotesPosition(*this, *next)) {
    PlaceAt(_endNotesLine->CurvePositions()[point->index].x, Height());
  }
}

void NoteObject::CrossLine() {
  _isBorderLine = true;
  if (_notesType == Kind::LongTiny) {
    JudgeTinyNotes();
    _isTinyMove = false;
    EndNotes(false);
  }
  if (_notesType == Kind::LongEnd) {
    CrossLineAsLongEnd();
  } else if (_notesType == Kind::LongMiddle) {
    _notesLongLine->EndLongLine();
    Live().OnMiddleSlide(*this, _lineId);
    NotesExtension();
  } else if (_notesType == Kind::LongStart) {
    Live().OnStartSlide(*this, _lineId);
    NotesExtension();
  } else if (_scoreData.multiId != 0) {
    ShowSprite(false);
    FlickIconEnable(false);
  }
  if (_isAuto) AutoJudge();
  _notesMultiLine->EndLongLine();
}

void NoteObject::CrossLineAsLongEnd() {
  if (const Notes* start = NotesSearch::SlideStartNotes(LongId()))
    Live().StopLongSE(start->LineId());
  _notesLongLine->EndLongLine();
  if (IsMidstLong(LongId()) && !_isJudge && !EndsWithFlick()) {
    Live().OnPerfectNotesJudge(*this);
    EndNotes(false);
  }
  if (_isJudge) ShowSprite(false);
}

void NoteObject::JudgeTinyNotes() {
  if (_isJudge) return;
  if (IsMidstLong(LongId())) {
    Live().OnPerfectNotesJudge(*this);
  } else {
    Miss();
  }
  _isJudge = true;
}

void NoteObject::AutoJudge() {
  if (EndsWithFlick() || _notesType == Kind::LongEnd) {
    ShowSprite(false);
    _notesSprite->LongEnd();
  }
  if (_notesType == Kind::LongStart) _notesSprite->LongStart();
  Live().OnPerfectNotesJudge(*this);
}

void NoteObject::Miss() {
  if (_isAuto || _isJudge) return;
  Live().OnNoteMiss(*this);
  _isJudge = true;
}

// --- The end ---

void NoteObject::EndNotes(bool isActive) {
  if (!isActive) EndTween();
  _notesLongLine->EndLongLine();
  if (_notesType == Kind::LongEnd || _longType != LongFlickType::Non) EndStartLongNotes();
  // The partner's line would follow this note into its next life.
  if (_isMultiNotes) EndMultiLines();
  _isMultiNotes = false;
  SetActive(isActive);
  // A copy, since the callback may start the next life and be replaced.
  if (const auto callback = _endCallBack) callback();
}

void NoteObject::EndStartLongNotes() {
  if (_startLongNotes) _startLongNotes->NoteLongLine().EndLongLine();
  StartLongNotesActiveFalse();
  ShowSprite(false);
}

void NoteObject::EndMultiLines() {
  _notesMultiLine->EndLongLine();
  if (_scoreData.multiId == 0) return;
  if (const Notes* partner = NotesSearch::MultiNotes(*this)) partner->NoteMultiLine().EndLongLine();
}

// --- As part of a long note ---

void NoteObject::SetTiny(Notes& endNotes) {
  const auto point = TinyNotesPosition(*this, endNotes);
  if (!point) return;
  _endNotesLine = endNotes.NoteLongLine();
  _positionX = point->x;
  PlaceAt(_positionX, Height());
  _isTinyMove = true;
}

void NoteObject::SetMiddleLine(std::span<const Ref<Node>> middleNotesPositions) {
  for (int i = 1; i + 1 < std::ssize(middleNotesPositions); ++i) {
    _notesLongLine->SetMiddlePosition(middleNotesPositions[i], i - 1);
  }
}

void NoteObject::SetTapSlide(bool isStart) {
  const Notes* start = NotesSearch::SlideStartNotes(LongId());
  if (!start) return;
  for (const auto& button : Live().NoteButtonList()) {
    if (button->Index() != start->LineId()) continue;
    if (isStart) {
      button->StartSlide(LongId());
    } else {
      button->EndSlide(LongId());
    }
  }
}

void NoteObject::SlideFlickCheck(Vec3 position) {
  const Vec3 own = GetNode().LocalPosition();
  if (_isJudge || !EndsWithFlick()) return;
  if (std::abs(position.x - own.x) > LONG_FLICK_RANGE || position.y <= own.y) return;
  _notesType = TypeConversion(_longType);
  Live().OnNotesJudge(*this, _notesType);
  EndMultiLines();
  _notesType = Kind::LongEnd;
}

}  // namespace ostrel
