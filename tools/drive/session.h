// One life of the client: its engine on the virtual clock, its embedded server, and its errors.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "server/server.h"
#include "tools/drive/error_watch.h"
#include "tools/drive/marks.h"
#include "tools/drive/rest.h"
#include "tools/drive/server_process.h"

namespace ostrel {
class Node;
}

namespace ostrel::drive {

struct SessionOptions {
  std::filesystem::path dataFolder;
  // Where the client keeps its data, if not in `dataFolder`: another device of the same world.
  std::filesystem::path deviceFolder;
  Vec2 screenSize{1280, 720};
  // Unset, the server makes a key of its own, which takes a while.
  std::filesystem::path serverKeyFile;
  // The steps that ask about requests need this. The log grows for as long as the server runs.
  bool logsRequests = true;
  // The server in a process of its own, as players have it, so that this process holds the
  // client alone. The steps that reach into the server then fail. Only before any thread exists.
  bool isServerApart = false;
  // Where each page, view and popup that comes to the front leaves a picture; empty for none.
  std::filesystem::path galleryFolder;
  // Prints the place of each step as it begins, so that a watcher can tell a slow run from a
  // stuck one.
  bool printsSteps = false;
};

// The game starts with the first frame, so steps before it set the scene.
class Session {
 public:
  explicit Session(const SessionOptions& options);
  // Leaves the process as it found it, for whatever runs in it next.
  ~Session();

  // These throw StepError as soon as the game reports an error that is not expected.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Also throws, with "`failure` after N s", when the condition does not come true in time.
  void RunUntil(const std::function<bool()>& condition, const std::string& failure);
  void SetTimeout(double seconds) { _timeoutSeconds = seconds; }
  // Stops the game and checks the errors one last time. The next session goes on at this date.
  void Finish();

  // An empty canvas over everything, for a template on its own. Asked for before the first frame,
  // it takes the game's place.
  Ref<Node> ClearStage();
  bool HasStage() const { return static_cast<bool>(_stage); }
  // Before the first frame: starts this in place of the game.
  void StartInstead(const std::function<void()>& start);

  // Throws StepError while it is stopped, and where it is apart.
  server::Server& Server();
  bool HasServer() const { return _server.has_value(); }
  bool IsServerApart() const { return _serverApart.has_value(); }
  void StopServer();
  void StartServer();

  ErrorWatch& Errors() { return _errors; }

  // Runs one frame. Whoever measures or watches frames puts their own in its place.
  std::function<void(Engine&)> runFrame = [](Engine& engine) { engine.Step(); };
  // Real time of the engine.
  double lastTouchTime = 0;
  // A turn of the mouse wheel over `point`, by so many notches, on the page, views and popups of
  // `place` (as a press's): a road takes it again there, as a player scrolls a list again to bring
  // a control into sight.
  struct Turn {
    Vec2 point;
    float notches = 0;
    std::string place;
    // How far the list under it stood scrolled at the press that came after it.
    std::optional<float> scrolled;
  };
  // The control that a finger last went down on, as `ControlKeyAt` names it, and where, or the
  // back key if it was pressed since; what could be pressed then, as `SceneOf` gives it without
  // lines, and when, in the engine's real time: a request that follows soon after was sent by it.
  // The cells of a list share a key, and only the place and what the control read, as
  // `ControlReadingAt` reads it, and what its cell read, as `CellReadingAt` reads it, tell them
  // apart.
  struct Press {
    std::string key;
    Vec2 point;
    std::string reading;
    std::string cellReading;
    bool isBackKey = false;
    std::string scene;
    double time = 0;
    // The page, views and popups open then, as `SceneOf` gives them without controls, and the
    // page, views and popups by their names.
    std::string place;
    std::string page;
    std::vector<std::string> views;
    std::vector<std::string> popups;
    // What was typed into the field that it opened or chose, before the next press, whether the
    // field was emptied first, and what the input method still composed at the end: a road taken
    // again empties, types and composes it again, as a player fills a form again.
    std::string typed;
    bool isErased = false;
    std::string composing;
    // A long press, as one that describes a reward, which a road takes again as long.
    bool isHold = false;
    // A drag, by the way that its finger went, and whether it was lifted on the move: a road drags
    // it again, as a player scrolls a list again, where a tap would press what lay under the
    // finger.
    std::optional<Vec2> way;
    bool isFling = false;
    // The turns of the wheel since the press before, as one that brought this press's control into
    // sight: a road turns them again, each where it was made, before it makes this press.
    std::vector<Turn> turns;
    // The game's dice as it was made. The sweep sets them back so as it makes the press again that
    // sent a refused request, so that what the press draws, as a live's bonus notes, is drawn as
    // it was then.
    std::string dice;
  };
  Press lastPress;
  // The dice that the next press is made with, where they are set: the sweep gives a step of the
  // journey the dice that its first press was made with where nothing was refused.
  std::string diceOfNextPress;
  // Every press of this life, the last of them last: the road that led to it, however long, which
  // can be taken again to reach a control inside a popup that has since closed, or on a page that
  // the player has since left.
  std::vector<Press> presses;
  // The pages that held something of their own to press when a press was made on them.
  std::set<std::string> pagesThatHeldPresses;
  // Fills in what the press was made on, and gives it the turns of the wheel since the last.
  void NotePress(Press press);
  // The turns of the wheel since the last press, which the next one takes.
  std::vector<Turn> turns;
  // Fills in where it was made.
  void NoteTurn(Turn turn);
  // The lines that have run in this life.
  std::vector<std::string> history;
  // The places in the server's log, from the first to before the last, of the requests that a
  // refusal of the sweep and its road back sent: the journey's own steps do not count them.
  std::pair<std::size_t, std::size_t> uncountedRequests;
  // What the checks after each step keep from one to the next: the marks that come and go and how
  // long the texts in sight have stood still, both watched after every frame once a script runs.
  std::optional<MarkWatch> marks;
  // Whether code-run steps watch marks. A benchmark plays a draw's ten reveals on by themselves,
  // and the frame between two of them, in which the draw's screen hides the one that ended before
  // the next begins, reads to the watch as marks that went and came back.
  bool watchesMarks = true;
  RestWatch rest;

 private:
  void RefuseIfApart() const;

  ErrorWatch _errors;
  std::filesystem::path _clockFile;
  server::ServerOptions _serverOptions;
  std::optional<server::Server> _server;
  std::optional<ServerProcess> _serverApart;
  std::optional<Engine> _engine;
  Ref<Node> _stage;
  bool _isStarted = false;
  double _timeoutSeconds = 60;
};

}  // namespace ostrel::drive
