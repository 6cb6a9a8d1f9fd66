// A note's behaviour: its moves down the lane, the crossing of the line, its miss and its end.
#pragma once

#include "live/notes/notes.h"

namespace ostrel {

class NoteObject : public Notes {
  OSTREL_COMPONENT(NoteObject, Notes)

 public:
  void Initialize(const ScoreData& scoreData, float positionX, float notesSpeed, float drawSpeed,
                  int lineId) override;
  void MixUpdate() override;
  void EndNotes(bool isActive) override;

  void Restart() override;
  void SetTiny(Notes& endNotes) override;
  void SetMiddleLine(std::span<const Ref<Node>> middleNotesPositions) override;
  void SetTapSlide(bool isStart) override;
  void SlideFlickCheck(Vec3 position) override;

 private:
  void SetFlickIcons();
  Tween MoveTo(float height, float seconds);
  void NotesAnimation(float drawSpeed);
  void SlideInitMove() override;
  void NotesExtension();
  void NotesMoveComplete();

  bool IsStartStillDue() const;
  void CheckHeldMiddle();
  Vec3 SlidePosition(Vec3 base) const;
  void FollowCurve();
  void CrossLine();
  void CrossLineAsLongEnd();
  void JudgeTinyNotes();
  void AutoJudge();
  void Miss();
  void EndStartLongNotes();
  void EndMultiLines();

  float _noteSpeed = 1;
  float _drawSpeed = 0;
  // For a tiny note, the line whose curve it follows.
  Ref<NotesLine> _endNotesLine;
};

}  // namespace ostrel
