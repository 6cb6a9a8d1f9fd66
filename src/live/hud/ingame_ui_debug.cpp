/*
 * Collects what a live reports and writes it to the texts only while the panel is open. The
 * voltage and the log are stored in either case, so SetOnOff can bring both up to date when it
 * opens the panel.
 */
#include "live/hud/ingame_ui_debug.h"

#include <array>
#include <iterator>

#include <fmt/format.h>

#include "engine/scene/register.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Indexed by the value of NotesType, so the names must keep the order of that enum; a value beyond
// the list makes `at` throw.
constexpr std::array kNotesTypeNames{"Tap",       "UpFlick",  "DownFlick", "RightFlick",
                                     "LeftFlick", "AllFlick", "LongStart", "LongMiddle",
                                     "LongEnd",   "LongTiny", "Non"};
// Of one judgement's lines, with room to spare.
constexpr std::size_t kLogEntryRoom = 96;
constexpr std::array kJudgeNames{"Perfect", "Great", "Good", "Bad", "Miss", "Max"};

}  // namespace

OSTREL_REGISTER(IngameUIDebug, _voltage, _notesData, _scrollRect, _parent, _time, _voltagePercent);

void IngameUIDebug::SetVoltageText(int voltage, float percent) {
  _lastChange = voltage;
  _lastPercent = percent;
  if (_parent->ActiveSelf()) ShowVoltage();
}

void IngameUIDebug::ReserveLog(int notesCount) {
  // Added to the present size, as the log may already hold text. For 500 notes this makes room for
  // 48,000 more characters.
  _notesDataTexts.reserve(_notesDataTexts.size() +
                          static_cast<std::size_t>(notesCount) * kLogEntryRoom);
}

void IngameUIDebug::SetNotesData(const NotesData& data) {
  fmt::format_to(std::back_inserter(_notesDataTexts),
                 "============= \nID:{0} Type:{1} Judge:{2} Score:{3}\n=============",
                 data._notesId, kNotesTypeNames.at(static_cast<int>(data._notesType)),
                 kJudgeNames.at(static_cast<int>(data._judge)), data._score);
  if (_parent->ActiveSelf()) ShowLog();
}

// The time is not stored, so a panel that has just been opened shows it from the next call on.
void IngameUIDebug::SetTime(float time) {
  if (_parent->ActiveSelf()) _time->SetFormatText("{0}", time);
}

void IngameUIDebug::SetOnOff(bool isOn) {
  _parent->SetActive(isOn);
  if (!isOn) return;
  ShowVoltage();
  ShowLog();
}

void IngameUIDebug::ShowVoltage() {
  _voltagePercent->SetFormatText("{0}%", _lastPercent);
  _voltage->SetText(_lastChange);
}

void IngameUIDebug::ShowLog() {
  _notesData->SetText(_notesDataTexts);
  // The scroll position is relative to the height of the content, so the new text has to be laid
  // out before the position is set.
  Layout::Rebuild(_scrollRect->GetNode());
  _scrollRect->SetVerticalNormalizedPosition(0);
}

}  // namespace ostrel
