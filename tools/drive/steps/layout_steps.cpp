// Checking how what the screen shows stands against each other: a badge over a word, a pill over
// an icon, a name run into a button.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/geometry.h"
#include "engine/render/particle_system.h"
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
  const Node* node = nullptr;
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

// Where a text stands, its words count, not the node that holds them; and where sparks fly, all
// that they can reach in their lives, as far as the masks above them let them show.
Rect ShownRect(const Node& node) {
  if (const Ref<ParticleSystem> sparks = node.GetComponent<ParticleSystem>()) {
    if (!sparks->IsActiveAndEnabled() || !sparks->IsPlaying()) return {};
    const Rect reach =
        BoundsOf(sparks->Reach(), [&](Vec2 corner) { return LocalToScreen(node, corner); });
    return reach.Intersection(ClipOf(node));
  }
  const Ref<Text> text = node.GetComponent<Text>();
  if (!text) return VisibleRect(node);
  const Rect ink =
      BoundsOf(text->InkRect(), [&](Vec2 corner) { return LocalToScreen(node, corner); });
  return ink.Intersection(VisibleRect(node));
}

// Each visible node that a script's name stands for, as `tap` reads it: a node's name, a whole
// text or a bound handler, and "scope/name" only below a node named "scope".
std::vector<Footprint> FindFootprints(std::string_view name) {
  const size_t slash = name.find('/');
  const std::string_view scope = slash == std::string_view::npos ? "" : name.substr(0, slash);
  const std::string_view leaf = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::vector<Footprint> found;
  for (const Ref<Node>& node : VisibleNodes()) {
    if (!Answers(*node, leaf) || (!scope.empty() && !LiesBelow(*node, scope))) continue;
    const Rect rect = ShownRect(*node);
    if (!rect.IsEmpty()) found.push_back({std::string(name), rect, node.Get()});
  }
  return found;
}

std::vector<Footprint> FootprintsOf(std::string_view name) {
  std::vector<Footprint> found = FindFootprints(name);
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

Action Hidden(Arguments& words) {
  const std::string name = words.Word();
  words.ExpectEnd();
  return [=](Session& session) {
    session.RunFrames();
    const std::vector<Footprint> found = FindFootprints(name);
    if (!found.empty()) {
      throw StepError(fmt::format("{} shows at {}", name, Describe(found.front().rect)));
    }
  };
}

// A mark that is stamped stays: none that has shown goes, or shrinks to less than half the length
// that it had when it first showed, as one that a swing takes through nothing would.
Action Kept(Arguments& words) {
  const std::string name = words.Word();
  const double seconds = words.Number();
  words.ExpectEnd();
  return [=](Session& session) {
    std::map<const Node*, float> firstLengths;
    const int frames = static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
    for (int frame = 0; frame <= frames; ++frame) {
      session.RunFrames();
      std::map<const Node*, float> lengths;
      for (const Footprint& shown : FindFootprints(name)) {
        lengths[shown.node] = std::max(shown.rect.Width(), shown.rect.Height());
        firstLengths.try_emplace(shown.node, lengths[shown.node]);
      }
      for (const auto& [node, first] : firstLengths) {
        const auto now = lengths.find(node);
        if (now == lengths.end() || now->second < first / 2) {
          throw StepError(fmt::format("a {} that had shown {} after {:.2f} s", name,
                                      now == lengths.end() ? "went" : "shrank to less than half",
                                      frame * Engine::kFrameSeconds));
        }
      }
    }
  };
}

Action Count(Arguments& words) {
  const std::string name = words.Word();
  const int count = words.Integer();
  words.ExpectEnd();
  return [=](Session& session) {
    session.RunFrames();
    const size_t found = FindFootprints(name).size();
    if (std::cmp_not_equal(found, count)) {
      throw StepError(fmt::format("{} visible {} in place of {}", found, name, count));
    }
  };
}

const StepFamily kSteps{
    {"expect apart", "A B [GAP]",
     "That no visible A lies over a visible B, nor within GAP pixels of one; with A twice, that "
     "no two As do. Each is a node's name, a whole text or a handler, as `tap` names them; a text "
     "counts where its words stand, and sparks all that they can reach.",
     Apart},
    {"expect hidden", "X",
     "That nothing visible is called X, covered or not: what a page must not show even beneath "
     "its own. It is named as for `expect apart`.",
     Hidden},
    {"expect kept", "X SECONDS",
     "That for SECONDS no visible X that has shown goes again, or shrinks to less than half its "
     "size: a mark that is stamped stays. X is named as for `expect apart`.",
     Kept},
    {"expect count", "X N",
     "That exactly N visible things are called X, named as for `expect apart`.", Count},
    {"expect near", "A B GAP",
     "That each visible A lies within GAP pixels of a visible B, as a badge beside what it marks. "
     "They are named as for `expect apart`.",
     Near},
};

}  // namespace
}  // namespace ostrel::drive
