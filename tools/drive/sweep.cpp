#include "tools/drive/sweep.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/core/engine.h"
#include "engine/text/strings.h"
#include "tools/drive/arguments.h"
#include "tools/drive/runner.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"
#include "tools/drive/target.h"

namespace ostrel::drive {
namespace {

// Long enough for the refusal to come back and its popup to open.
constexpr double kLeastSettleSeconds = 1;
// A loaded machine makes the game's own loads take more of the virtual clock.
constexpr double kSettleSeconds = 30;
constexpr int kIdleFrames = 20;
// How long a control or the back key has to show that it was heard.
constexpr double kAnswerSeconds = 3;
constexpr double kCloseSeconds = 2;
// Long enough for a story's line at the slowest speed.
constexpr double kTypingSeconds = 10;
constexpr int kMostClosings = 8;
// Pages that may follow one another by themselves before one is judged.
constexpr int kMostArrivals = 4;
constexpr std::size_t kMostControls = 24;
// Buttons ignore a press so soon after the last.
constexpr double kPressGuardSeconds = 0.25;
// What closes a popup and leaves the player where they were, before what leads to the title.
constexpr std::string_view kClosers[] = {"リトライ", "閉じる", "OK", "はい", "キャンセル", "戻る"};

// Where the header's controls lie.
constexpr std::string_view kHeader = "/appliheadermanager_prefab/";

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
}

// Whether `holds` came true within so many seconds of frames.
bool Within(Session& session, double seconds, const std::function<bool()>& holds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) {
    if (holds()) return true;
    session.RunFrames();
  }
  return holds();
}

// Until the game has rested a moment, or for as long as it may take to.
void Settle(Session& session) {
  session.RunSeconds(kLeastSettleSeconds);
  int idleFrames = 0;
  Within(session, kSettleSeconds, [&] {
    idleFrames = CurrentGameStatus().isIdle ? idleFrames + 1 : 0;
    return idleFrames > kIdleFrames;
  });
}

std::size_t RequestCount(Session& session) {
  return session.HasServer() ? session.Server().RequestCount() : 0;
}

enum class Answer { kNone, kOther, kOwn };

// Everything it does is an ordinary step, printed, so that a failure can be played again.
class Trial {
 public:
  explicit Trial(Session& session) : _session(session) {}

  void CloseAll() {
    for (int closing = 0; closing < kMostClosings; ++closing) {
      Settle(_session);
      const std::vector<std::string> popups = CurrentGameStatus().popups;
      if (popups.empty()) return;
      const auto hasClosed = [&] { return CurrentGameStatus().popups != popups; };
      Do("back");
      if (Within(_session, kCloseSeconds, hasClosed)) continue;
      if (const std::optional<Vec2> closer = Closer()) Tap(*closer);
      Within(_session, kCloseSeconds, hasClosed);
    }
  }

  // How the page answered: by a control of its own (`kOwn`), or only by one of the header or by
  // the back key. `answerer` is what answered.
  Answer Try(std::string& answerer) {
    // A page that leads to another by itself, as a movie that plays to its end leads to the
    // story after it, is judged on the page that it leads to.
    bool isRestless = false;
    bool areLinesRestless = false;
    for (int arrival = 0; arrival < kMostArrivals; ++arrival) {
      const std::string page = Arrive();
      // A page that changes by itself, as a carousel does, is judged by its page, views and
      // popups, and by its lines unless they change by themselves too.
      const std::string before = Pressable();
      const std::vector<std::string> linesBefore = CurrentGameStatus().lines;
      _session.RunSeconds(kAnswerSeconds);
      InReach();
      isRestless = Pressable() != before;
      areLinesRestless = CurrentGameStatus().lines != linesBefore;
      if (CurrentGameStatus().page == page) break;
    }
    const auto look = [&] {
      return SceneOf(isRestless ? std::vector<Control>{} : ReachableControls(Gesture::Press),
                     !areLinesRestless);
    };

    std::vector<Control> controls = ReachableControls(Gesture::Press);
    const auto others = std::ranges::stable_partition(controls, IsOwn).begin();
    const std::size_t own = others - controls.begin();
    std::string before = look();
    const std::size_t requests = RequestCount(_session);
    const auto hasAnswered = [&] { return look() != before || RequestCount(_session) > requests; };
    // A page that holds nothing to press, as one that is only read, answers by the back key. One
    // whose controls are covered, hidden or gone is judged as any other.
    if (own == 0 && HoldsNothingToPress()) {
      Do("back");
      answerer = "the back key, the page having nothing else";
      if (Within(_session, kAnswerSeconds, hasAnswered)) return Answer::kOwn;
      before = look();
    }
    for (std::size_t index = 0; index < std::min(controls.size(), kMostControls); ++index) {
      Tap(controls[index].point);
      if (!Within(_session, kAnswerSeconds, hasAnswered)) continue;
      answerer = controls[index].key;
      return index < own ? Answer::kOwn : Answer::kOther;
    }
    Do("back");
    answerer = "the back key";
    return Within(_session, kAnswerSeconds, hasAnswered) ? Answer::kOther : Answer::kNone;
  }

  void PrintSteps() const {
    fmt::print("These steps followed the refusal:\n");
    for (const std::string& line : _steps) fmt::print("  {}\n", line);
  }

 private:
  template <class... Args>
  void Do(fmt::format_string<Args...> format, Args&&... args) {
    _steps.push_back(fmt::format(format, std::forward<Args>(args)...));
    RunSteps(_session, _steps.back());
  }

  void Tap(Vec2 point) {
    Do("wait seconds {}", kPressGuardSeconds);
    Do("touch 0 down {:.1f} {:.1f}", point.x, FlipY(point).y);
    Do("wait frames 2");
    Do("touch 0 up {:.1f} {:.1f}", point.x, FlipY(point).y);
    Do("wait frames 1");
  }

  // Until the page has come in, and returns which it is.
  std::string Arrive() {
    Settle(_session);
    // A line that is typed out is judged once it is whole; a sample that types itself again and
    // again never is.
    Within(_session, kTypingSeconds, [] { return !CurrentGameStatus().isTyping; });
    // A page that is still on its way, behind the curtain, has nothing to press yet.
    Within(_session, kSettleSeconds, [] { return !ReachableControls(Gesture::Press).empty(); });
    AwaitArrival();
    return CurrentGameStatus().page;
  }

  static std::string Pressable() { return SceneOf(ReachableControls(Gesture::Press), false); }

  // Waits for something to press: a download's indicator, for one, covers the page a moment.
  void InReach() {
    Within(_session, kAnswerSeconds, [] { return !ReachableControls(Gesture::Press).empty(); });
  }

  // A page that is still coming in, as a draw's intro does, brings new kinds of controls in reach
  // as it comes; it is tried once they hold. A carousel only moves the same kinds about.
  void AwaitArrival() {
    for (double waited = 0; waited < kSettleSeconds; waited += kAnswerSeconds) {
      const std::set<std::string> kinds = KindsInReach();
      _session.RunSeconds(kAnswerSeconds);
      InReach();
      if (KindsInReach() == kinds) return;
    }
  }

  // The handlers of the controls in reach, wherever they lie and however many there are.
  static std::set<std::string> KindsInReach() {
    std::set<std::string> kinds;
    for (const Control& control : ReachableControls(Gesture::Press)) {
      for (const std::string& word : Split(control.key, " ")) {
        if (word.starts_with("On") && !Contains(word, "/")) kinds.emplace(word);
      }
    }
    return kinds;
  }

  // Whether it lies in the page or in one of its views or popups, rather than in the header that
  // every page shares.
  static bool IsOwn(const Control& control) { return !Contains(control.key, kHeader); }

  static bool HoldsNothingToPress() {
    const GameStatus status = CurrentGameStatus();
    return !status.hasPresses && status.views.empty() && status.popups.empty();
  }

  static std::optional<Vec2> Closer() {
    for (const std::string_view name : kClosers) {
      if (const std::optional<Target> target = FindTarget(name, Gesture::Press)) {
        return target->point;
      }
    }
    const std::vector<Control> controls = ReachableControls(Gesture::Press);
    if (controls.empty()) return std::nullopt;
    return controls.front().point;
  }

  Session& _session;
  std::vector<std::string> _steps;
};

}  // namespace

Refusal ReadRefusal(std::string_view text) {
  Arguments words(text);
  Refusal refusal;
  refusal.life = words.Integer();
  refusal.path = words.Word();
  refusal.passes = words.Integer();
  refusal.fault = words.Text();
  if (refusal.life < 0 || refusal.passes < 0 || refusal.fault.empty()) {
    throw StepError("a refusal is LIFE PATH PASSES FAULT");
  }
  // So that a mistyped fault shows before anything runs.
  ReadStep({.text = fmt::format("server fail {} {}", refusal.path, refusal.fault)});
  return refusal;
}

SweepWatch::SweepWatch(Session& session, const SweepOptions& options, int life)
    : _session(session), _options(options), _life(life) {
  if (_session.IsServerApart()) return;
  if (IsRefusing()) {
    for (const std::string_view error : kTransferErrors) _session.Errors().Allow(error.data());
    const Refusal& refusal = *_options.refusal;
    RunSteps(_session, fmt::format("server fail {} {} after {}", refusal.path, refusal.fault,
                                   refusal.passes));
  }
  if (!IsRefusing() && _options.requestsFile.empty()) return;
  _session.runFrame = [this, frame = _session.runFrame](Engine& engine) {
    frame(engine);
    LookAtRequests();
  };
}

SweepWatch::~SweepWatch() {
  if (_listing.empty()) return;
  std::ofstream(_options.requestsFile, std::ios::app) << _listing;
}

bool SweepWatch::IsRefusing() const {
  return _options.refusal && _options.refusal->life == _life;
}

void SweepWatch::LookAtRequests() {
  if (!_session.HasServer()) return;
  const server::Server& server = _session.Server();
  // A server started again keeps a log of its own.
  if (&server != _server || server.RequestCount() < _seen) {
    _server = &server;
    _seen = 0;
  }
  const std::vector<std::string> paths = server.RequestPaths(_seen);
  if (paths.empty()) return;
  _seen += paths.size();
  const std::string page = CurrentGameStatus().page;
  for (const std::string& path : paths) {
    if (!_options.requestsFile.empty()) {
      _listing += fmt::format("{} {} {}\n", _life, page.empty() ? "-" : page, path);
    }
    if (IsRefusing() && path.find(_options.refusal->path) != std::string::npos) ++_matching;
  }
  if (IsRefusing() && !_isRefused && _matching > _options.refusal->passes) {
    _isRefused = true;
    fmt::print("sweep: refused {} on {}\n", _options.refusal->path, page.empty() ? "-" : page);
    std::fflush(stdout);
    throw Refused{};
  }
}

bool SweepWatch::GoesOn() {
  Trial trial(_session);
  trial.CloseAll();
  std::string answerer;
  const Answer answer = trial.Try(answerer);
  const std::string page = CurrentGameStatus().page;
  switch (answer) {
    case Answer::kOwn:
      fmt::print("sweep: answers on {}: {}\n", page, answerer);
      return true;
    case Answer::kOther:
      fmt::print("sweep: deaf: only {} answers on {}\n", answerer, page);
      break;
    case Answer::kNone:
      fmt::print("sweep: stuck: nothing answers on {}\n", page);
      break;
  }
  trial.PrintSteps();
  return false;
}

void SweepWatch::ReportUnrefused() const {
  if (IsRefusing() && !_isRefused) fmt::print("sweep: never refused\n");
}

}  // namespace ostrel::drive
