/*
 * Keeps the state of a pooled note between lives and works its sprite, flick icons, tweens and
 * links to the other parts of its long. DataReset clears the flags and links for the next life,
 * while pausing, resuming and killing the tweens are separate calls. For a slide, SlideProcess
 * detaches the head from the note, MoveSprite then shifts it along the next part's curve, and
 * HideSlideSprite gives it back.
 */
#include "live/notes/notes.h"

#include <cmath>
#include <limits>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "live/music_ingame_base.h"
#include "live/notes/notes_line.h"
#include "live/notes/notes_slide_controller.h"
#include "live/notes/tiny_notes.h"

namespace ostrel {

OSTREL_REGISTER(Notes, _notesSprite, _notesLongLine, _notesMultiLine, _flickIcons);

void Notes::SetSize(float size) {
  _notesSprite->SetSize({size, size, 0});
}

void Notes::SetRotate(float degrees) {
  _notesSprite->SetRotate(degrees);
}

void Notes::SetFlickArrow(std::span<const AssetPtr<Sprite>> arrows) {
  // The shorter list sets the limit, so icons without an arrow keep their sprite.
  for (std::size_t i = 0; i < std::min(arrows.size(), _flickIcons.size()); ++i) {
    _flickIcons[i]->SetSprite(arrows[i]);
  }
}

void Notes::ReserveLongParts(int mostParts) {
  _notesLongLine->Reserve(mostParts);
  // Two notes at once are joined by a band of two parts.
  _notesMultiLine->Reserve(2);
}

void Notes::DataReset() {
  PlaceAt(0, MusicGameUtil::NOTES_INIT_POSITION);
  _isJudge = _isBorderLine = _isMultiNotes = _isMiddleNotes = _isTinyMove = _isWidthSlide = false;
  _startLongNotes = _nextSlideNotes = nullptr;
  _slideNotesTimeDiff = 0;
  _longType = MusicGameUtil::LongFlickType::Non;
  _bonusNotesType = MusicGameUtil::BonusNotesType::Non;
  // Searches for a kind such as LongStart now pass this note over, while ById still finds it.
  _notesType = Kind::Non;
}

void Notes::MoveFinish(std::function<void()> endCallBack) {
  _notesType = Kind::Tap;
  _endCallBack = std::move(endCallBack);
}

void Notes::PauseTween() {
  _moveNotesTweener.Pause();
  _slideExtensionTweener.Pause();
}

void Notes::PlayTween() {
  _moveNotesTweener.Resume();
  _slideExtensionTweener.Resume();
}

void Notes::EndTween() {
  _moveNotesTweener.Kill();
  _slideExtensionTweener.Kill();
}

float Notes::AbsoluteTimeDiff() const {
  // The timing setting shifts the moment before the sign is dropped: a difference of -0.05 with a
  // timing of 0.02 gives 0.03. The largest float makes a note off screen lose to those on screen.
  return IsOnScreen() ? std::abs(_timeDiff + _timing) : std::numeric_limits<float>::max();
}

void Notes::SetNotesSprite(AssetPtr<Sprite> sprite) {
  _notesSprite->SetSprite(std::move(sprite));
}

void Notes::ShowSprite(bool isEnable) {
  _notesSprite->IsShow(isEnable);
}

void Notes::FlickIconEnable(bool isEnable) {
  for (const auto& icon : _flickIcons) icon->SetActive(isEnable);
}

void Notes::StartLongNotesActiveFalse() {
  if (_startLongNotes) _startLongNotes->SetActive(false);
  // Dropping the link makes a second call do nothing, so a start that has been reused is not
  // switched off.
  _startLongNotes = nullptr;
}

void Notes::StartLongEffect(int index) {
  if (_notesType == Kind::LongStart) MusicIngameBase::instance->StartLongSE(index);
  if (_notesType == Kind::LongStart || _notesType == Kind::LongMiddle) _notesSprite->LongStart();
}

void Notes::ResetTinyNotes() {
  for (const auto& marker : _tinyNotesList) marker->isTapNotes = true;
}

void Notes::SlideProcess(Notes& nextNotes) {
  _notesSprite->SetIndex(_lineId);
  Node& head = _notesSprite->GetNode();
  // Under the pool's parent the head no longer moves with this note, and height 0 keeps it on the
  // judgement line.
  head.SetParent(MusicIngameBase::instance->ObjectPoolParent());
  head.SetLocalPosition({_positionX, 0, 0});
  _nextSlideNotes = nextNotes;
  _isWidthSlide = true;
}

void Notes::MoveSprite() {
  // SlideProcess sets the flag and the next part together, so past this test there is a part to
  // follow.
  if (!_isWidthSlide) return;
  const NotesLine& line = _nextSlideNotes->NoteLongLine();
  const int onTheLine = line.NearestCurveIndex(0);
  // A curve that has not been computed yet is all zeros.
  const float x = onTheLine < 0 ? 0 : line.CurvePositions()[onTheLine].x;
  if (x != 0) _notesSprite->GetNode().SetLocalPosition({x, 0, 0});
}

void Notes::HideSlideSprite() {
  _isWidthSlide = false;
  Node& head = _notesSprite->GetNode();
  // Tests the parent and not the flag, so the head also comes back after DataReset has cleared the
  // flag.
  if (head.ParentPointer() != &GetNode()) head.SetParent(GetNode());
  head.SetLocalPosition({});
  _notesSprite->LongEnd();
  ShowSprite(false);
}

}  // namespace ostrel
