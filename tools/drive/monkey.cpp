#include "tools/drive/monkey.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/asset/asset_address.h"
#include "engine/asset/content_folder.h"
#include "engine/core/scoped.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/template/template.h"
#include "shell/page/scene_context.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"
#include "tools/drive/unreached.h"

// Present only in a build with sanitizers.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace ostrel::drive {
namespace {

constexpr double kHangSeconds = 30;
// Where the player is, a fault is queued at so many steps in a hundred: most faults lead to the
// title, and the way back in takes many steps.
constexpr int kFaultPercent = 1;

// When its last presses on one page went to so few controls, it goes round among them: in a story,
// the next line and the line before, while the way out lies behind a menu that it never gets to
// use.
constexpr std::size_t kRoundPresses = 60;
constexpr std::size_t kRoundControls = 6;
// Then it takes its time over each press and goes for the controls that it has not pressed in the
// round, for so many moves or until the page changes.
constexpr int kLeavingMoves = 40;
constexpr int kLeavingRestFrames = 45;

constexpr std::string_view kOddTexts[] = {
    "あ",
    "テスト1号",
    "　 　",
    "<color=#FF0000>赤</color>",
    "<size=999>{0}{1",
    "a&b=c#d%00\"'\\",
    "😀👨‍👩‍👧𠮷",
    "長い長い長い長い長い長い長い長い長い長い長い長い長い長い長い長い長い長い長い長い名前",
    "-1",
    "../../x"};

// A code of each range that the client treats in a way of its own, answers that cannot be read,
// and what can befall any transfer.
constexpr std::string_view kFaults[] = {"/api/ code 100001",
                                        "/api/ code 200001",
                                        "/api/ code 300001",
                                        "/api/ code 400001",
                                        "/api/ code 500001",
                                        "/api/ code 600001",
                                        "/api/ code 700001",
                                        "/api/ code 700002",
                                        "/api/ code 800001",
                                        "/api/ answer {}",
                                        "/api/ answer garbage",
                                        "/api/ damage",
                                        "/ status 500",
                                        "/ status 404",
                                        "/ delay 1",
                                        "/ delay 8",
                                        "/ cut",
                                        "/ cut times 3"};

const std::map<UnreachedReason, std::string_view> kUnreachedHeadings = {
    {UnreachedReason::kUnopened, "nothing in the game opens these"},
    {UnreachedReason::kInside, "these show only inside another template"},
    {UnreachedReason::kRoad, "these lie behind a road that the journey named takes"},
    {UnreachedReason::kUnexplained, "these lie behind a door that no journey takes"}};

// Every move is made of ordinary steps, so what it did can be read, edited and played again.
class Monkey {
 public:
  Monkey(Session& session, const MonkeyOptions& options)
      : _session(session), _options(options), _dice(options.seed) {}

  void Play() {
    for (const std::string_view error : kTransferErrors) {
      if (_options.hasFaults) Do("allow error {}", error);
    }
    Do("wait frames 1");
    for (int step = 0; step < _options.steps; ++step) {
      Look();
      ++_stepsOnPage[_page];
      NoteStruck();
      if (_options.hasFaults && MayFault() && Chance(kFaultPercent)) {
        _pending = Pick(kFaults);
        ++_queued[_pending];
        Do("server fail {}", _pending);
      }
      if (_leavingMoves > 0) {
        Leave();
        Do("wait frames {}", kLeavingRestFrames);
        continue;
      }
      if (GoesRound()) {
        ++_rounds[_page];
        _roundKeys = {_presses.begin(), _presses.end()};
        _presses.clear();
        _leavingMoves = kLeavingMoves;
      }
      Move();
      // A short rest lands the next move in the middle of whatever this one began.
      Do("wait frames {}", Chance(25) ? Between(1, 8) : Between(14, 30));
    }
    NoteStruck();
    if (_options.hasFaults) Do("server mend");
  }

  // Where the steps went, and where it went round and left, the pages most played first.
  void PrintPages() const {
    const auto title = _stepsOnPage.find(PageName::kTitle);
    const int atTitle = title == _stepsOnPage.end() ? 0 : title->second;
    int steps = 0;
    for (const auto& [page, count] : _stepsOnPage) steps += count;
    fmt::print("The monkey spent {} of {} steps at the title ({:.0f} %).\n", atTitle, steps,
               steps ? 100.0 * atTitle / steps : 0.0);
    std::vector<std::pair<int, std::string>> pages;
    for (const auto& [page, steps] : _stepsOnPage) pages.emplace_back(-steps, page);
    std::ranges::sort(pages);
    if (_options.hasFaults) PrintFaults();
    fmt::print("The monkey's steps by page:\n");
    for (const auto& [steps, page] : pages) {
      const auto rounds = _rounds.find(page);
      fmt::print(
          "  {:6} {}{}\n", -steps, page.empty() ? "(none)" : page,
          rounds == _rounds.end() ? "" : fmt::format(", went round {} times", rounds->second));
    }
  }

  // Those that met a request, of those that were queued, by kind; the last may still wait.
  void PrintFaults() const {
    int queued = 0;
    int struck = 0;
    for (const auto& [fault, count] : _queued) queued += count;
    for (const auto& [fault, count] : _struck) struck += count;
    fmt::print("The monkey's faults struck {} of {} queued:\n", struck, queued);
    for (const auto& [fault, count] : _queued) {
      const auto hits = _struck.find(fault);
      fmt::print("  {:4} of {:4} {}\n", hits == _struck.end() ? 0 : hits->second, count, fault);
    }
  }

  void PrintScript() const {
    fmt::print(stderr, "This script repeats the failure:\n");
    for (const std::string& line : _before) fmt::print(stderr, "{}\n", line);
    for (const std::string& line : _script) fmt::print(stderr, "{}\n", line);
  }

  // Sorted by why each one was missed, so that a door which random play misses and no journey
  // takes stands out.
  void PrintUnreached() const {
    std::map<UnreachedReason, std::vector<std::string>> missed;
    const std::vector<std::string> addresses = ContentFolder().ListAssets(Template::kKind);
    const std::size_t templates = addresses.size();
    for (const std::string& address : addresses) {
      const std::string_view path = AssetAddress::Parse(address).bundle;
      if (_seenNames.contains(path.substr(path.rfind('/') + 1))) continue;
      const UnreachedEntry* entry = ExplainUnreached(path);
      if (!entry || (entry->reason == UnreachedReason::kRoad && entry->journey.empty())) {
        missed[UnreachedReason::kUnexplained].emplace_back(path);
      } else if (entry->reason == UnreachedReason::kRoad) {
        missed[entry->reason].push_back(fmt::format("{} (journey {})", path, entry->journey));
      } else if (!entry->because.empty()) {
        missed[entry->reason].push_back(fmt::format("{} ({})", path, entry->because));
      } else {
        missed[entry->reason].emplace_back(path);
      }
    }
    std::size_t count = 0;
    for (const auto& [reason, paths] : missed) count += paths.size();
    fmt::print("The monkey reached {} of {} templates.\n", templates - count, templates);
    fmt::print("The monkey never reached:\n");
    for (const auto& [reason, paths] : missed) {
      fmt::print("  {}:\n", kUnreachedHeadings.at(reason));
      for (const std::string& path : paths) fmt::print("    {}\n", path);
    }
  }

 private:
  template <class... Args>
  void Do(fmt::format_string<Args...> format, Args&&... args) {
    _script.push_back(fmt::format(format, std::forward<Args>(args)...));
    ReadStep({.text = _script.back()})(_session);
  }

  void Look() {
    const GameStatus status = CurrentGameStatus();
    if (std::exchange(_page, status.page) != status.page) {
      _presses.clear();
      _leavingMoves = 0;
    }
    _controls = ReachableControls(Gesture::Press);
    for (const auto& root : Scene::Roots()) NoteNames(*root);

    const std::string scene = SceneOf(_controls);
    if (std::exchange(_scene, scene) != scene) {
      _changeTime = Time::Now(Clock::Real);
      _untriedSinceChange = _controls.size() + 1;
    } else if (QuietSeconds() > kHangSeconds && _untriedSinceChange == 0) {
      throw StepError(
          fmt::format("the game hangs: no control has answered for {} s", kHangSeconds));
    }
  }

  void Move() {
    // Before it calls a quiet screen a hang, it tries every control and the back key.
    if (QuietSeconds() > kHangSeconds / 2 && _untriedSinceChange > 0) {
      Do("wait frames 15");
      return --_untriedSinceChange < _controls.size()
                 ? Press(_controls[_untriedSinceChange].point, 2)
                 : Back();
    }
    if (Input::TextEntryArea() && Chance(60)) return Do("type {}", Pick(kOddTexts));

    const int roll = Between(1, 100);
    if (roll <= 5) return Back();
    if (roll <= 7) return Minimise();
    if (roll <= 17) return Drag();
    if (roll <= 20 || _controls.empty()) return Press(AnyPoint(), 2);
    const Control& chosen = Choose(_controls);
    const Vec2 point = chosen.point;
    PressControl(chosen, roll <= 28 ? Between(15, 45) : 2);
    if (roll > 90) {
      Do("wait frames {}", Between(1, 16));
      Press(Chance(50) ? point : Pick(_controls).point, 2);
    }
  }

  // A fault strikes where the player is: not at the title, where most faults lead and from where
  // every request on the way back in would meet one, and not while another is still to strike.
  bool MayFault() const {
    if (_page.empty() || _page == PageName::kTitle) return false;
    return !_session.HasServer() || !_session.Server().HasFaultsLeft();
  }

  // The fault queued last has struck once the server holds none.
  void NoteStruck() {
    if (_pending.empty() || !_session.HasServer() || _session.Server().HasFaultsLeft()) return;
    ++_struck[std::exchange(_pending, {})];
  }

  bool GoesRound() const {
    if (_presses.size() < kRoundPresses) return false;
    return std::set<std::string_view>(_presses.begin(), _presses.end()).size() <= kRoundControls;
  }

  // Each press comes to rest before the next, so that what it opens can be pressed in turn.
  void Leave() {
    --_leavingMoves;
    std::vector<Control> others;
    std::ranges::copy_if(_controls, std::back_inserter(others),
                         [&](const Control& control) { return !_roundKeys.contains(control.key); });
    if (!others.empty()) return PressControl(Choose(others), 2);
    if (_controls.empty() || Chance(20)) return Back();
    Press(Pick(_controls).point, 2);
  }

  void Back() {
    NotePress("back");
    Do("back");
  }

  void NotePress(std::string_view key) {
    _presses.emplace_back(key);
    if (_presses.size() > kRoundPresses) _presses.pop_front();
  }

  void PressControl(const Control& control, int frames) {
    NotePress(control.key);
    Press(control.point, frames);
  }

  void Press(Vec2 point, int frames) {
    Touch("down", point, frames);
    Touch("up", point, 1);
  }

  void Drag() {
    const std::vector<Control> scrollers = ReachableControls(Gesture::Drag);
    Vec2 point = scrollers.empty() ? AnyPoint() : Choose(scrollers).point;
    const Vec2 stride{static_cast<float>(Between(-80, 80)), static_cast<float>(Between(-80, 80))};
    Touch("down", point, 1);
    for (int moves = Between(1, 6); moves > 0; --moves) Touch("move", point += stride, 1);
    Touch("up", point, 1);
  }

  void Minimise() {
    Do("pause");
    Do("wait seconds {}", Between(1, 5));
    Do("resume");
  }

  // A drag that would leave the screen stops at its edge, as a finger on a real one does.
  void Touch(std::string_view action, Vec2 point, int frames) {
    const Vec2 size = Screen::Size();
    point = {std::clamp(point.x, 0.0f, size.x), std::clamp(point.y, 0.0f, size.y)};
    Do("touch 0 {} {:.1f} {:.1f}", action, point.x, FlipY(point).y);
    Do("wait frames {}", frames);
  }

  // Mostly one of those that were tried least.
  const Control& Choose(const std::vector<Control>& controls) {
    const Control* choice = &Pick(controls);
    for (int draws = Chance(75) ? std::ssize(controls) * 2 : 0; draws > 0; --draws) {
      const Control& other = Pick(controls);
      if (_tries[other.key] < _tries[choice->key]) choice = &other;
    }
    ++_tries[choice->key];
    return *choice;
  }

  // A template's root is named after its path.
  void NoteNames(const Node& node) {
    if (!node.ActiveSelf()) return;
    _seenNames.insert(node.Name());
    for (const auto& child : node.ChildList()) NoteNames(*child);
  }

  double QuietSeconds() const { return Time::Now(Clock::Real) - _changeTime; }
  int Between(int low, int high) { return low + static_cast<int>(_dice() % (high - low + 1)); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  Vec2 AnyPoint() {
    return Screen::Size() * Vec2{Between(0, 999) / 1000.0f, Between(0, 999) / 1000.0f};
  }

  template <class List>
  const std::ranges::range_value_t<List>& Pick(const List& list) {
    return list[Between(0, static_cast<int>(std::size(list)) - 1)];
  }

  Session& _session;
  MonkeyOptions _options;
  std::mt19937 _dice;
  std::vector<std::string> _before = _session.history;
  std::vector<std::string> _script;
  std::vector<Control> _controls;
  std::map<std::string, int> _tries;
  std::set<std::string, std::less<>> _seenNames;
  std::string _scene;
  double _changeTime = 0;
  std::size_t _untriedSinceChange = 0;
  std::string _page;
  std::map<std::string, int> _stepsOnPage;
  // The controls pressed last on this page, the oldest first.
  std::deque<std::string> _presses;
  // Those of the round that it is leaving.
  std::set<std::string, std::less<>> _roundKeys;
  int _leavingMoves = 0;
  std::map<std::string, int> _rounds;
  // The fault that is still to strike, and how many of each kind were queued and struck.
  std::string_view _pending;
  std::map<std::string_view, int> _queued;
  std::map<std::string_view, int> _struck;
};

const Monkey* playing = nullptr;

void PrintScriptOfCrash() {
  if (playing) playing->PrintScript();
}

}  // namespace

void RunMonkey(Session& session, const MonkeyOptions& options) {
  Monkey monkey(session, options);
  playing = &monkey;
  const ScopeExit stop([] { playing = nullptr; });
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(PrintScriptOfCrash);
  try {
    monkey.Play();
  } catch (const std::exception&) {
    monkey.PrintScript();
    // Where it had been, to weigh what a failed run tried.
    monkey.PrintPages();
    throw;
  }
  monkey.PrintPages();
  monkey.PrintUnreached();
}

}  // namespace ostrel::drive
