// The keyboard and the input method: typing, composing, the back key, and single keys.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Names are matched without regard to case. A key of one character needs no entry, as ReadKey
// makes it from the character itself before it looks here.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"space", Key::Space}, {"escape", Key::Escape},       {"enter", Key::Enter},
    {"tab", Key::Tab},     {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left},   {"right", Key::Right},         {"up", Key::Up},
    {"down", Key::Down},   {"home", Key::Home},           {"end", Key::End},
    {"shift", Key::Shift}};

Key ReadKey(Arguments& words) {
  const std::string word = words.Word();
  // The upper case makes "a" and "A" the same Key{'A'}, while "7" stays Key{'7'}. This test comes
  // first, so a one-character word never reaches the table.
  if (word.size() == 1) return Key{ToUpper(word).front()};
  for (const auto& [name, key] : kKeyNames) {
    if (EqualsIgnoreCase(word, name)) return key;
  }
  throw StepError("there is no key " + word);
}

// Takes the event by value and sets isDown itself, so callers fill in only the key and its
// modifiers. Frames run after each half, which keeps the press and the release from arriving
// together.
void Strike(Session& session, KeyEvent event) {
  for (const bool isDown : {true, false}) {
    event.isDown = isDown;
    Input::Push(event);
    session.RunFrames();
  }
}

// Text sent while no field is open would have nowhere to go, so each step that enters or erases
// text waits here first.
void AwaitField(Session& session) {
  session.RunUntil([] { return Input::TextEntryArea().has_value(); }, "no field takes text");
}

Action Type(Arguments& words) {
  return [text = words.Text()](Session& session) {
    AwaitField(session);
    Input::Push(TextEvent{text});
    // The session's record of the last press gathers what was typed since, piece by piece: "ab"
    // and then "c" leave "abc". With no press yet there is no record to add to.
    if (!session.presses.empty()) session.presses.back().typed += text;
    session.RunFrames();
  };
}

// The input method shows a composition, with its cursor at the end, as the window hears of it.
Action Compose(Arguments& words) {
  return [text = words.Text()](Session& session) {
    AwaitField(session);
    // The cursor counts code points, not bytes: "né" takes three bytes in UTF-8, but its end is at
    // 2.
    WindowInput::SendComposition(text, static_cast<int>(ToUtf32(text).size()));
    // Assigned, not appended, because each composition replaces the one before it. It stays out of
    // typed until Commit.
    if (!session.presses.empty()) session.presses.back().composing = text;
    session.RunFrames();
  };
}

Action Commit(Arguments& words) {
  return [text = words.Text()](Session& session) {
    AwaitField(session);
    WindowInput::SendCommit(text);
    if (!session.presses.empty()) {
      session.presses.back().typed += text;
      // The confirmed text has just moved into typed, so leaving it in composing as well would
      // count it twice.
      session.presses.back().composing.clear();
    }
    session.RunFrames();
  };
}

Action Erase(Arguments&) {
  return [](Session& session) {
    AwaitField(session);
    // Control and A select the whole text, so that the single Backspace after it removes
    // everything. The order matters: Backspace alone would not empty a longer text.
    Strike(session, {.key = Key{'A'}, .control = true});
    Strike(session, {Key::Backspace});
    if (!session.presses.empty()) {
      Session::Press& press = session.presses.back();
      press.typed.clear();
      press.composing.clear();
      // Tells a field that was emptied on purpose from one in which nothing has been typed, as
      // typed is empty in both cases.
      press.isErased = true;
    }
  };
}

// What the back key sends is its own, not that of the control that a finger pressed before.
Action Back(Arguments&) {
  return [](Session& session) {
    // Noted before the strike, so that whatever the key sets off in the frames of Strike already
    // finds this press as the latest.
    session.NotePress({.isBackKey = true, .time = Time::Now(Clock::Real)});
    Strike(session, {Key::Escape});
  };
}

Action SingleKey(Arguments& words) {
  const Key key = ReadKey(words);
  // The name alone gives a whole strike, down and up with frames after each. A further word asks
  // for one half only.
  if (words.IsEmpty()) return [key](Session& session) { Strike(session, {key}); };
  const bool isDown = words.Accept("down");
  if (!isDown && !words.Accept("up")) throw StepError("a key goes down or up");
  // Runs no frame, so the half waits for the frames of a later step. Several halves in a row can
  // thus arrive together, and a key sent down stays down until a step sends it up.
  return [key, isDown](Session&) { Input::Push(KeyEvent{key, isDown}); };
}

const StepFamily kSteps{
    {"type", "TEXT", "Types into the field that was tapped.", Type},
    {"compose", "TEXT", "The input method shows TEXT, not yet confirmed, in that field.", Compose},
    {"commit", "TEXT", "The input method confirms TEXT, which ends its composition.", Commit},
    {"erase", "", "Empties that field.", Erase},
    {"back", "", "Presses and releases the back key.", Back},
    {"key", "NAME [down|up]", "Strikes a key, or sends one half for the next frame.", SingleKey},
};

}  // namespace
}  // namespace ostrel::drive
