// The whole game, played by script, with each measured frame built as the window would build
// it. Only the graphics driver is left out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/session.h"

namespace ostrel {
class Renderer;
}

namespace ostrel::server {
class Call;
}  // namespace ostrel::server

namespace ostrel::bench {

inline constexpr const char* kToMusicSelection =
    "tap OnClickQuest\nwait page quest_music_list\nwait idle";
// Past whatever the page presents on a first visit.
inline constexpr const char* kBackHome =
    "tap until mypage_main_content OK 閉じる OnClickClose OnClickSkip OnClickBack "
    "OnClickBackButton\nsettle home";
// A new login, which brings the client all that the server has changed.
inline constexpr const char* kToTitleAndBack =
    "tap OnClickMenu\ntap タイトルへ\nwait page top_main_content\n"
    "include tests/journeys/common/start.steps";

// What each of a run of frames has cost the main thread.
struct Frames {
  std::vector<double> milliseconds;
  // How long each lasted for the player: a frame of the display, or as long as it really took when
  // the graphics driver draws, with whatever the workers and the server kept it waiting for.
  std::vector<double> seconds;
  std::vector<double> drawCalls;
  std::vector<double> allocations;
};

double Sum(const std::vector<double>& values);
double Mean(const std::vector<double>& values);

// Begins with a new player.
class Game {
 public:
  enum class Server {
    // Its steps can reach into it.
    Within,
    // What the process holds is the client's alone.
    Apart,
  };

  enum class Start {
    // On the home page, with the tutorial done.
    Home,
    // On the title page, whose next tap begins the tutorial.
    Tutorial,
  };

  // What the server's world holds before the game first starts, written by a server of its own.
  using World = std::function<void(server::Call&)>;

  explicit Game(Server server = Server::Within, const World& world = {}, Start start = Start::Home);

  drive::Session& Session() { return _session; }
  // Measured frames are then drawn by the graphics driver too, as the window would draw them, and
  // each is told how long the last one lasted, as the window's loop tells it.
  void DrawWithDriver();
  // Runs lines of a drive script.
  void Play(const std::string& steps);
  // The frames that `action` runs. What it does between them is not counted.
  Frames Measure(const std::function<void()>& action);
  Frames Measure(const std::string& steps);

 private:
  void RunFrame(Engine& engine);

  TemporaryFolder _folder;
  // Before the session, whose server may be a process of its own.
  bool _isWorldWritten;
  drive::Session _session;
  DrawList _list;
  Renderer* _renderer = nullptr;
  double _lastFrameSeconds = Engine::kFrameSeconds;
  Frames* _measured = nullptr;
};

}  // namespace ostrel::bench
