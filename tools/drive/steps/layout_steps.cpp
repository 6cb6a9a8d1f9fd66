// Checking how what the screen shows stands against each other: a badge over a word, a pill over
// an icon, a name run into a button.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/geometry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

struct Footprint {
  std::string what;
  Rect rect;
};

bool LiesBelow(const Node& node, std::string_view scope) {
  for (const Node* above = node.ParentPointer(); above; above = above->ParentPointer()) {
    if (above->Name() == scope) return true;
  }
  return false;
}

bool Answers(const Node& node, std::string_view name) {
  if (node.Name() == name || ReadingOf(node) == name) return true;
  const std::vector<std::string> handlers = HandlersOf(node);
  return std::ranges::find(handlers, name) != handlers.end();
}

// Where a text stands, its words count, not the node that holds them.
Rect ShownRect(const Node& node) {
  const Ref<Text> text = node.GetComponent<Text>();
  if (!text) return VisibleRect(node);
  const Rect ink =
      BoundsOf(text->InkRect(), [&](Vec2 corner) { return LocalToScreen(node, corner); });
  return ink.Intersection(VisibleRect(node));
}

// Each visible node that a script's name stands for, as `tap` reads it: a node's name, a whole
// text or a bound handler, and "scope/name" only below a node named "scope".
std::vector<Footprint> FootprintsOf(std::string_view name) {
  const size_t slash = name.find('/');
  const std::string_view scope = slash == std::string_view::npos ? "" : name.substr(0, slash);
  const std::string_view leaf = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::vector<Footprint> found;
  for (const Ref<Node>& node : VisibleNodes()) {
    if (!Answers(*node, leaf) || (!scope.empty() && !LiesBelow(*node, scope))) continue;
    const Rect rect = ShownRect(*node);
    if (!rect.IsEmpty()) found.push_back({std::string(name), rect});
  }
  if (found.empty()) throw StepError(fmt::format("nothing visible is called {}", name));
  return found;
}

std::string Describe(const Rect& rect) {
  const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", topLeft.x, topLeft.y, rect.Width(),
                     rect.Height());
}

Action Apart(Arguments& words) {
  const std::string first = words.Word();
  const std::string second = words.Word();
  const float gap = words.IsEmpty() ? 0 : static_cast<float>(words.Number());
  words.ExpectEnd();
  return [=](Session& session) {
    session.RunFrames();
    const std::vector<Footprint> ones = FootprintsOf(first);
    const std::vector<Footprint> others = FootprintsOf(second);
    for (std::size_t i = 0; i < ones.size(); ++i) {
      for (std::size_t j = 0; j < others.size(); ++j) {
        const Footprint& one = ones[i];
        const Footprint& other = others[j];
        // With one name twice, each is held apart from the others of that name, not from itself.
        if (first == second && i == j) continue;
        // Two rectangles that only touch lie apart.
        if (!one.rect.Grown(gap).Intersection(other.rect).IsEmpty()) {
          throw StepError(fmt::format("{} at {} lies {} {} at {}", one.what, Describe(one.rect),
                                      gap > 0 ? fmt::format("less than {} px from", gap) : "over",
                                      other.what, Describe(other.rect)));
        }
      }
    }
  };
}

Action Near(Arguments& words) {
  const std::string first = words.Word();
  const std::string second = words.Word();
  const auto gap = static_cast<float>(words.Number());
  words.ExpectEnd();
  return [=](Session& session) {
    session.RunFrames();
    const std::vector<Footprint> others = FootprintsOf(second);
    for (const Footprint& one : FootprintsOf(first)) {
      const bool isNear = std::ranges::any_of(others, [&](const Footprint& other) {
        return !one.rect.Grown(gap).Intersection(other.rect).IsEmpty();
      });
      if (!isNear) {
        throw StepError(fmt::format("{} at {} lies {} px or more from every {}", one.what,
                                    Describe(one.rect), gap, second));
      }
    }
  };
}

const StepFamily kSteps{
    {"expect apart", "A B [GAP]",
     "That no visible A lies over a visible B, nor within GAP pixels of one; with A twice, that "
     "no two As do. Each is a node's name, a whole text or a handler, as `tap` names them; a text "
     "counts where its words stand.",
     Apart},
    {"expect near", "A B GAP",
     "That each visible A lies within GAP pixels of a visible B, as a badge beside what it marks. "
     "They are named as for `expect apart`.",
     Near},
};

}  // namespace
}  // namespace ostrel::drive
