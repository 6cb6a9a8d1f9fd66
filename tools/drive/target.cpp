/*
 * Turns a name from a script into a node and a point to press. FindTarget strips an ordinal such
 * as "[3]" and has FindAll gather the visible, reachable nodes that bear the name in the surest
 * way found. AwaitTarget repeats that search through the session's RunUntil until one node has
 * held still long enough.
 */
#include "tools/drive/target.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "tools/drive/session.h"

namespace ostrel::drive {
namespace {

// Buttons ignore a press within 0.2 s of the last.
constexpr double kPressGuardSeconds = 0.25;
constexpr int kRestFrames = 4;
// Some controls never rest: they blink or bob to be noticed.
constexpr int kPatienceFrames = 120;

// The ways in which a node can bear a name, the surest first.
enum class Match { Handler, ControlName, Label, ContainerName, None };

Match MatchOf(const Node& node, std::string_view name, Gesture gesture) {
  for (const std::string& handler : HandlersOf(node)) {
    // A bare "OnClickTab" matches "OnClickTab(2)" and any other argument, while "OnClickTab(2)"
    // matches that one alone.
    if (handler == name || handler.substr(0, handler.find('(')) == name) return Match::Handler;
  }
  if (node.Name() == name) {
    return IsControl(node, gesture) ? Match::ControlName : Match::ContainerName;
  }
  return ReadingOf(node) == name ? Match::Label : Match::None;
}

bool LiesBelow(const Node& node, std::string_view scope) {
  const Node* parent = node.ParentPointer();
  // An ancestor at any height will do, but the node itself does not count.
  return parent && (parent->Name() == scope || LiesBelow(*parent, scope));
}

std::vector<Target> FindAll(std::string_view scope, std::string_view name, Gesture gesture) {
  std::vector<Target> targets;
  Match best = Match::None;
  for (const Ref<Node>& node : VisibleNodes()) {
    const Match match = MatchOf(*node, name, gesture);
    if (match == Match::None || match > best) continue;
    if (!scope.empty() && !LiesBelow(*node, scope)) continue;
    const std::optional<Vec2> point = ReachablePoint(*node, gesture);
    if (!point) continue;
    // The best match rises only once a node proves reachable, so a covered handler cannot shut out
    // a visible label. A surer match drops the weaker ones gathered so far.
    if (std::exchange(best, match) != match) targets.clear();
    targets.push_back({node, *point});
  }
  // Recycled cells lie in the tree in no order.
  std::ranges::stable_sort(targets, {}, [](const Target& target) {
    const Vec2 center = ScreenRect(*target.node).Center();
    // Larger y comes first, then smaller x. Rounding puts centers at 499.8 and 500.2 in one row,
    // so x decides between them.
    return std::pair(-std::lround(center.y), center.x);
  });
  return targets;
}

// A label may itself hold a slash, so the whole name is tried first.
std::vector<Target> FindAll(std::string_view name, Gesture gesture) {
  std::vector<Target> targets = FindAll("", name, gesture);
  const std::size_t slash = name.find('/');
  if (!targets.empty() || slash == name.npos) return targets;
  // Only the first slash splits: "a/b/c" seeks "b/c" below "a".
  return FindAll(name.substr(0, slash), name.substr(slash + 1), gesture);
}

auto AppearanceOf(const Node& node) {
  return std::tuple(ScreenRect(node), CanvasGroup::AlphaOf(node));
}

}  // namespace

std::optional<Target> FindTarget(std::string_view name, Gesture gesture) {
  int ordinal = 1;
  if (const std::size_t bracket = name.rfind('['); bracket != name.npos && name.ends_with(']')) {
    // Brackets that hold no integer stay part of the name.
    if (const auto number = ParseInt(name.substr(bracket + 1, name.size() - bracket - 2))) {
      ordinal = *number;
      name = name.substr(0, bracket);
    }
  }
  const std::vector<Target> targets = FindAll(name, gesture);
  // The ordinal counts from 1 and is checked before it becomes an index.
  if (name.empty() || ordinal < 1 || ordinal > std::ssize(targets)) return std::nullopt;
  return targets[ordinal - 1];
}

Target AwaitTarget(Session& session, const std::string& name, Gesture gesture) {
  std::optional<Target> target;
  std::tuple<Rect, float> appearance;
  int framesThere = 0;
  int framesAtRest = 0;
  const auto isReady = [&] {
    const std::optional<Target> before = std::exchange(target, FindTarget(name, gesture));
    // The counters may keep old values here: the next sighting has no target before it, which sets
    // both to 0.
    if (!target) return false;
    const bool isSame = before && before->node == target->node;
    const auto now = AppearanceOf(*target->node);
    const bool hasMoved = std::exchange(appearance, now) != now;
    framesThere = isSame ? framesThere + 1 : 0;
    // The first sighting counts 0, so rest takes four more unchanged ones in a row. A change of
    // alpha counts as movement.
    framesAtRest = isSame && !hasMoved ? framesAtRest + 1 : 0;
    return (framesAtRest >= kRestFrames || framesThere >= kPatienceFrames) &&
           Time::Now(Clock::Real) - session.lastTouchTime >= kPressGuardSeconds;
  };
  session.RunUntil(isReady, fmt::format("no visible, uncovered control is named \"{}\"", name));
  return *target;
}

}  // namespace ostrel::drive
