// The application as a whole: its pause, its calendar, its player and its errors.
#include <chrono>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "app/start_game.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/os/folder_lock.h"
#include "engine/os/folders.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

using namespace std::chrono;

seconds ReadUnit(Arguments& words) {
  std::string unit = words.Word();
  // Drops one final "s", so that "1 hour" and "2 hours" both work.
  if (unit.ends_with('s')) unit.pop_back();
  if (unit == "second") return 1s;
  if (unit == "minute") return 1min;
  if (unit == "hour") return 1h;
  if (unit == "day") return 24h;
  throw StepError("time is skipped in seconds, minutes, hours or days");
}

Action Skip(Arguments& words) {
  const int count = words.Integer();
  // The unit is read after the count, in the order of the words. The span is worked out while the
  // script is read, so a wrong unit fails before anything runs: "skip 2 hours" holds 7200 seconds.
  return [span = count * ReadUnit(words)](Session&) { Time::SkipWallClock(span); };
}

Action SetPaused(bool isPaused) {
  return [isPaused](Session& session) {
    // The game starts with the first frame, so running one before the push makes sure that it has
    // started when the event comes.
    session.RunFrames();
    Input::Push(PauseEvent{isPaused});
  };
}

void WatchPlayer(Session& session) {
  // Wraps the frame function that was there instead of replacing it, so earlier watchers keep
  // working. The known id starts empty: a player who already exists is printed after the next
  // frame, while having none prints nothing.
  session.runFrame = [frame = session.runFrame, known = std::string()](Engine& engine) mutable {
    frame(engine);
    const std::string& player = LocalSavePlayerInfo::Instance().playerId;
    // Stores the new id and compares it with the old one in a single step, so each change is
    // printed once.
    if (player == std::exchange(known, player)) return;
    fmt::print("player {}\n", player);
    // Output to a pipe or file may be held in a buffer; flushing lets a watcher see the line at
    // once.
    std::fflush(stdout);
  };
}

// Constructing this registers the steps, so nothing has to call into this file.
const StepFamily kSteps{
    {"watch player", "", "From now on, prints the player's id whenever it changes.",
     [](Arguments&) -> Action { return WatchPlayer; }},
    {"say", "TEXT", "Prints the text, for whoever watches the run to know how far it has come.",
     [](Arguments& words) -> Action {
       return [text = words.Text()](Session&) {
         fmt::print("{}\n", text);
         std::fflush(stdout);
       };
     }},
    {"expect player", "[ID]", "The device plays as that player; without one, as none.",
     [](Arguments& words) -> Action {
       return [id = words.IsEmpty() ? std::string() : words.Word()](Session&) {
         const std::string& player = LocalSavePlayerInfo::Instance().playerId;
         if (player != id) throw StepError(fmt::format("the player is \"{}\"", player));
       };
     }},
    {"start as a second game", "HOLDER",
     "As the first step: the game starts on a data folder that the drive holds, which says that "
     "the process HOLDER holds it, as a second game on a folder that another holds.",
     [](Arguments& words) -> Action {
       return [holder = words.Word()](Session& session) {
         // The holder names itself in the lock's file, as another game would: in place, since
         // the lock is the file's own.
         std::ofstream(PersistentDataFolder() / FolderLock::kFileName) << holder << '\n';
         session.StartInstead([&] {
           std::optional<FolderLock> lock;
           // Asks for the folder as a game would. The answer names the holder when another has it,
           // and the game is then started with that answer.
           const std::optional<FolderInUse> heldByAnother = HoldDataFolder(lock);
           // Getting the lock means that the drive did not hold the folder, so the case this step
           // sets up would not exist.
           if (lock) throw StepError("the game holds a data folder that the drive holds");
           StartGameOn(heldByAnother);
         });
         session.RunFrames();
       };
     }},
    {"expect quit", "", "The game has asked to end, as when its window is closed.",
     [](Arguments&) -> Action {
       return [](Session& session) {
         // Gives the game a frame to act on what the steps before did, such as a press that asks
         // it to end.
         session.RunFrames();
         if (!Engine::Current().IsQuitRequested()) throw StepError("the game goes on");
       };
     }},
    {"pause", "", "Minimises the window.", [](Arguments&) { return SetPaused(true); }},
    {"resume", "", "Restores it, or gives it the keyboard back.",
     [](Arguments&) { return SetPaused(false); }},
    {"unfocus", "", "Another window takes the keyboard and the mouse.",
     [](Arguments&) -> Action {
       return [](Session& session) {
         session.RunFrames();
         Input::Push(FocusLostEvent{});
       };
     }},
    {"skip", "N seconds|minutes|hours|days", "Moves the date on, for client and server.", Skip},
    {"allow error", "TEXT", "Such errors may come until the end or the next restart.",
     [](Arguments& words) -> Action {
       // Has to come before the step that causes the error, because running frames throws as soon
       // as an error comes that is not expected.
       return [text = words.Text()](Session& session) { session.Errors().Allow(text); };
     }},
    {"expect error", "TEXT", "Such an error has to come before the end or the next restart.",
     [](Arguments& words) -> Action {
       // Like `allow error`, this goes before the step that causes the error, but here a run
       // without the error fails.
       return [text = words.Text()](Session& session) { session.Errors().Expect(text); };
     }},
};

}  // namespace
}  // namespace ostrel::drive
