// MusicGameController: which note a touch takes, and what a judgement does.
#include <utility>

#include "live/controller/music_game_controller.h"
#include "live/hud/music_ui_controller.h"
#include "live/lanes/music_lane_layout.h"
#include "live/notes/note_links.h"
#include "live/notes/note_rules.h"
#include "live/notes/notes_search.h"
#include "live/notes/notes_slide_controller.h"
#include "shell/device/appli_vibration_manager.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;

// The lane's own note, or else the first of these kinds beside the touched half of it.
Notes* FindTarget(int index, int laneSplitIndex, std::initializer_list<NotesType> sideKinds) {
  // A note in the lane itself wins over any neighbour, even one whose kind is not in sideKinds, so
  // callers still have to check the kind of what they get.
  if (Notes* own = NotesSearch::TapNotes(index)) return own;
  // The order of the list is the priority: for a tap, LongStart is looked for beside the lane only
  // once no Tap was found there.
  for (const NotesType kind : sideKinds) {
    if (Notes* beside = NotesSearch::SideNotes(index, laneSplitIndex, kind)) return beside;
  }
  return nullptr;
}

}  // namespace

void MusicGameController::OnTap(int index, int laneSplitIndex) {
  // Re-arms the lane, since OnFlick accepts one flick between two taps.
  _hasFlicked[index] = false;
  TapEffects(index);
  LongResumedMidway(index);
  Notes* target = FindTarget(index, laneSplitIndex, {NotesType::Tap, NotesType::LongStart});
  if (!target) {
    AppliSoundManager::instance->PlayInGameOther("se_ingame_lane_tap");
    return;
  }
  // A flick note leaves before _isTapFlick is set; otherwise the tap that starts the swipe would
  // make OnFlick turn the note down.
  if (target->IsJudge() || IsFlick(target->NotesType())) return;
  _isTapFlick[index] = true;
  if (target->NotesType() == NotesType::LongStart) BeginHold(*target, index, laneSplitIndex);
  JudgeProcess(*target, TapNotes::GetNotesType(*target));
}

void MusicGameController::OnFlick(int index, int laneSplitIndex, NotesType notesType) {
  // The flag is set even if this flick then finds no note, so when one touch reports UpFlick and
  // then LeftFlick, the second is dropped. Auto play is exempt.
  if (std::exchange(_hasFlicked[index], true) && !_isAuto) return;
  using enum NotesType;
  Notes* target =
      FindTarget(index, laneSplitIndex, {UpFlick, DownFlick, RightFlick, LeftFlick, AllFlick});
  if (!target || target->IsJudge() || _isTapFlick[index] || target->EndsWithFlick()) return;
  const NotesType direction = FlickRangeType(notesType, target->NotesType());
  if (!IsFlick(direction)) return;
  // An AllFlick note is passed its own kind, because JudgeProcess refuses a kind that differs from
  // the note's and would reject the actual direction.
  JudgeProcess(*target, target->NotesType() == AllFlick ? AllFlick : direction);
}

void MusicGameController::OnNotesJudge(Notes& notes, NotesType notesType) {
  JudgeProcess(notes, notesType);
}

// Judges by time, if the touch is of the note's own kind.
void MusicGameController::JudgeProcess(Notes& target, NotesType notesType) {
  if (!_isAuto && notesType != target.NotesType()) return;
  const JudgeType judgeType = JudgeByTime(target.AbsoluteTimeDiff(), target.NotesType());
  // Max means that no judgement applies at this time: nothing is marked or booked, and the note
  // stays open to a later touch.
  if (judgeType == JudgeType::Max) return;

  if (const auto [isCounted, count] = SetBonusCount(target.BonusType()); isCounted) {
    MusicUIController::instance->SetBonusNotes(count, target.BonusType(), target.LineId());
  }
  const bool opensChance = target.GetScoreData().isChorusStart;
  JudgeCommon(target, judgeType,
              opensChance ? EffectType::ChanceNotes : GetEffectJudgeType(target.NotesType()));
  // Comes last, because it resets the note's data, which JudgeCommon still reads.
  TargetActive(target);
}

// Does not look at the timing: played by hand the note counts as Perfect, and in auto play it gets
// the judgement held in _isAutoJudge.
void MusicGameController::OnPerfectNotesJudge(Notes& notes) {
  // In auto play a tiny note has been marked already, as one that no finger held.
  if (notes.IsJudge() && !_isAuto) return;
  if (notes.NotesType() == NotesType::LongMiddle) {
    // The sparkle goes on from the part before, and does not come back once it is put out.
    const Notes* front = NotesSearch::FrontSlideNotes(notes);
    if (front && front->NoteSprite().IsLongEffect()) notes.StartLongEffect(notes.LineId());
    PlaySE(NotesSEType::LongMiddle, JudgeType::Perfect);
  }
  // Changed before JudgeCommon, so that the sound and the effect are chosen for the new type.
  if (_isAuto && notes.EndsWithFlick()) notes.NotesTypeChange(NotesTypeConvert(notes.LongType()));
  JudgeCommon(notes, _isAuto ? _isAutoJudge : JudgeType::Perfect,
              GetEffectJudgeType(notes.NotesType()));
  if (_isAuto) TargetActive(notes);
}

// Goes straight to Book, so a missed note gets no hit effect or sound and is not marked as judged
// here. The skill check may answer with something other than Miss, and that answer is then what
// scores and counts.
void MusicGameController::OnNoteMiss(Notes& notes) {
  Book(notes, _ingameSkillManager.SkillPerfectCheck(JudgeType::Miss));
  if (notes.NotesType() == NotesType::LongEnd) notes.StartLongNotesActiveFalse();
}

void MusicGameController::JudgeCommon(Notes& target, JudgeType judgeType, EffectType effectType) {
  // OnTap and OnFlick pass over a marked note, which keeps it from being booked twice.
  target.SetJudgeNotes();
  // Both tests are needed, as auto play may already have changed the type of an end that flicks.
  if (target.NotesType() == NotesType::LongEnd || target.EndsWithFlick()) FinishLong(target);
  ShowHit(target, judgeType, target.EndsWithFlick() ? EffectType::FlickNotes : effectType);
  target.FlickIconEnable(false);
  // Before the booking, so that the note which opens chance time already scores more.
  if (target.GetScoreData().isChorusStart) {
    _isChanceTime = true;
    ChorusPart(true, judgeType);
  }
  Book(target, judgeType);
}

void MusicGameController::ShowHit(const Notes& target, JudgeType judgeType, EffectType effectType) {
  if (_context->isVibration && !_isAuto) {
    AppliVibrationManager::PlayVibration(AppliVibrationManager::VibrationType::MediumImpact);
  }
  if (_context->isShowFastOrSlow && !_isAuto) TempoJudge(judgeType, target.Height());
  PlaySE(GetOtherJudgeSeType(target, GetJudgeSeType(target.NotesType())), judgeType);
  // Tiny notes still sound and vibrate, but show no effect.
  if (target.NotesType() == NotesType::LongTiny) return;
  // The effect appears at the lane's pad, not where the note happens to be.
  const Vec3 pad = _laneLayout->GetLineList()[target.LineId()]->WorldPosition();
  HitEffect(pad, effectType, target.NotesType());
}

// The combo moves first, because the score depends on it.
void MusicGameController::Book(const Notes& notes, JudgeType judgeType) {
  MusicUIController& hud = *MusicUIController::instance;
  hud.ComboUp(judgeType, [this] { _ingameSkillManager.ResetComboSkill(); });
  // A miss never reaches GetScore, so TakeSkillScore is not called for it.
  const int score = judgeType == JudgeType::Miss ? 0 : GetScore(judgeType, notes);
  _score += score;
  SetJudgeCount(judgeType);
  _judge.JudgeCountUp(judgeType);
  // After the score, so this note's own Perfect is not yet counted when its points are worked out.
  if (judgeType == JudgeType::Perfect) _ingameSkillManager.SetPerfectSkillCount();
  JudgeEffect(judgeType);
  hud.JudgeCalculation(score, judgeType, notes.GetScoreData());
}

int MusicGameController::GetScore(JudgeType judgeType, const Notes& notes) {
  return ScoreCalculation(_context->baseScore, judgeType, notes.NotesType(), _isChanceTime,
                          _ingameSkillManager.TakeSkillScore());
}

// A note that IsVanishNotes turns down keeps its data and stays as it is. For the others this must
// be the last use of the note.
void MusicGameController::TargetActive(Notes& target) {
  if (!IsVanishNotes(target)) return;
  target.DataReset();
  target.EndTween();
  target.SetActive(false);
}

}  // namespace ostrel
