// MusicGameController: each frame's work, from reading the music's clock to spawning notes.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "live/controller/music_game_controller.h"
#include "live/hud/music_ui_controller.h"
#include "live/notes/note_links.h"
#include "live/notes/notes_line.h"
#include "live/notes/notes_search.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;

constexpr float kMaxDriftSeconds = 0.2f;
// Longer than this, a frame is the game standing still rather than a slow frame.
constexpr float kLongestFrameSeconds = 0.25f;

NotesType KindOf(const ScoreData& record) {
  return static_cast<NotesType>(record.notesType);
}

float Fraction(int percent) {
  return static_cast<float>(percent) / 100;
}

}  // namespace

void MusicGameController::Update() {
  const AppliSoundManager& sound = *AppliSoundManager::instance;
  if (sound.IsIOSError()) PauseMusic(/*isIosError=*/true);
  if (!IsPlaying()) return;
  if (Time::Delta() > kLongestFrameSeconds) return StandStill();

  _musicCurrentTime = sound.GetMusicTimeSec();
  if (HasDrifted()) RestartMusicAtFrameClock();
  MusicUIController::instance->SetDebugTime(_musicCurrentTime);
  UpdateNotes();
  SpawnNotes();
  CheckSoloPart();
  CheckChorusPart();
  _ingameSkillManager.ShowSkill(Time::Delta(), [this](int deckNo) { FireSkill(deckNo); });
  if (_musicCurrentTime != 0) _previousTime = _musicCurrentTime;
  if (sound.IsMusicEnd() && !_isEndGame) EndOfMusic();
}

// A frame that comes late, after the game stood still, would carry every note of the wait past
// the line at once while the song played on: notes that the player was never given, counted as
// missed. The live pauses as if the player had left, before the notes move, and goes on with the
// song where the notes stand.
void MusicGameController::StandStill() {
  _isSongAhead = true;
  PauseForAbsence();
}

// Notes move by frame time and are judged by the music's, so the two must not part.
bool MusicGameController::HasDrifted() {
  if (_musicCurrentTime <= 0) return false;
  _inTime += Time::Delta();
  return _inTime >= MAX_DRAWING_SPEED && std::abs(_inTime - _musicCurrentTime) > kMaxDriftSeconds;
}

// The song is loaded, so this ends within the call and the frame's notes still spawn.
Task<> MusicGameController::RestartMusicAtFrameClock() {
  AppliSoundManager& sound = *AppliSoundManager::instance;
  _ingameStatus = IngameStatus::Pause;
  sound.StopBgm();
  sound.SetStartMusicTime(_inTime);
  co_await sound.PlayMusic(_playedVersionId);
  _ingameStatus = IngameStatus::Play;
}

void MusicGameController::UpdateNotes() {
  _activeNotesList.clear();
  for (const Ref<Notes>& notes : _noteObjectPool) {
    if (notes->IsOnScreen()) _activeNotesList.push_back(notes.Get());
  }
  for (Notes* notes : _activeNotesList) notes->MixUpdate();
}

void MusicGameController::SpawnNotes() {
  if (_musicCurrentTime == 0 || _previousTime == 0 || !IsPlaying()) return;
  const float drawSpeed = DrawSpeed(_context->speed);
  const float timingOffset = static_cast<float>(_context->timing) * kTimingStep;
  for (const ScoreData& record : _songScoreData->ScoreDataList) {
    const float spawnTime = record.time - drawSpeed + timingOffset;
    if (spawnTime <= _previousTime || spawnTime > _musicCurrentTime) continue;
    // A note that is on screen already either waits for this moment, or the music has jumped back.
    if (Notes* known = NotesSearch::ById(record.id)) {
      if (IsLongFollower(KindOf(record))) known->Restart();
    } else if (KindOf(record) == NotesType::LongStart) {
      SetUpLong(record, drawSpeed);
    } else if (!IsLongFollower(KindOf(record))) {
      SetUpNotes(record, drawSpeed, 0);
    }
  }
}

// A long comes on screen whole, so that its band can be drawn.
void MusicGameController::SetUpLong(const ScoreData& start, float drawSpeed) {
  _longFollowers.clear();
  for (const ScoreData& record : _songScoreData->ScoreDataList) {
    if (record.longId == start.longId && IsLongFollower(KindOf(record)))
      _longFollowers.push_back(&record);
  }
  // In time, and parts of one time in the chart's order: a stable sort would take a buffer.
  std::ranges::sort(_longFollowers, [](const ScoreData* a, const ScoreData* b) {
    return a->time != b->time ? a->time < b->time : a < b;
  });
  SetUpNotes(start, drawSpeed, 0);
  for (const ScoreData* record : _longFollowers) SetUpNotes(*record, drawSpeed, start.time);
}

void MusicGameController::SetUpNotes(const ScoreData& record, float drawSpeed,
                                     float slideNotesTime) {
  const auto free =
      std::ranges::find_if(_noteObjectPool, [](const auto& notes) { return !notes->IsOnScreen(); });
  if (free == _noteObjectPool.end()) {
    ReportWarning(fmt::format("Note {} is left out: the chart shows too many at once", record.id));
    return;
  }
  Notes& notes = **free;
  const int lane = _context->mirrorModeIndex != 0 ? MirrorModeLaneId(record.lineId) : record.lineId;
  notes.NoteLongLine().EndLongLine();
  notes.NoteMultiLine().EndLongLine();
  notes.SlideNotesStartTimeSetting(slideNotesTime);
  notes.Initialize(record, _lanePositionList.at(lane), _context->speed, drawSpeed, lane);
  DressNotes(notes);
  LinkNotes(notes);
}

void MusicGameController::DressNotes(Notes& notes) {
  const ScoreData& record = notes.GetScoreData();
  const bool isFlickEnd = notes.NotesType() == NotesType::LongEnd && notes.EndsWithFlick();
  const NotesType look = isFlickEnd ? TypeConversion(notes.LongType()) : notes.NotesType();
  notes.SetNotesSprite(record.isChorusStart ? _chanceTimeNotes
                                            : GetNotesSprite(look, _notesSpriteList));
  for (int colour = 0; colour < std::ssize(_bonusNotesIds); ++colour) {
    if (std::ranges::count(_bonusNotesIds[colour], record.id) == 0) continue;
    notes.SetBonusNotes(BonusNotesType{colour});
    notes.SetNotesSprite(_bonusNotes);
  }
}

void MusicGameController::LinkNotes(Notes& notes) {
  if (notes.LongId() != 0) notes.StartLongNotes(*NotesSearch::PartsOf(notes.LongId()).front());

  Notes* partner = notes.GetScoreData().multiId != 0 ? NotesSearch::MultiNotes(notes) : nullptr;
  if (partner && !partner->IsMultiNotes()) {
    partner->SetMultiNotes();
    notes.SetMultiNotes();
    TapNotes::MultiNotesLineSetting(notes, *partner, Fraction(_context->sameTapLineAlpha));
  }
  SlideNotes::SlideNoteLineSetting(notes, Color{}.WithAlpha(Fraction(_context->longLineAlphe)));
}

}  // namespace ostrel
