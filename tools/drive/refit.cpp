#include "tools/drive/refit.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_status.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/geometry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lift.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroller.h"
#include "engine/ui/text.h"
#include "live/music_game_util.h"
#include "live/music_ingame_base.h"
#include "tools/drive/cover.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Fainter than this, a picture hides nothing of what lies behind it.
constexpr float kFaintestBackdrop = 0.15f;
// How far past the screen's edge a rectangle may reach from rounding alone.
constexpr float kSlack = 1;
// Enough for layout to settle, and for whatever follows a size to follow it.
constexpr int kSettleFrames = 3;
// Part of the smaller of two boxes that the other must reach into, either way, to lie over it.
constexpr float kReachInto = 0.25f;
// Part of a panel's shorter side by which what lies on it may stand past its edge and still count
// as lying on it.
constexpr float kPanelSlack = 0.02f;
// Past these, the rest of what one shape finds is only counted.
constexpr std::size_t kMostMisfitsNamed = 4;

// Larger than this share of the screen, a panel is a page's ground rather than a plate that what
// lies on it belongs to.
constexpr float kLargestPanel = 1.0f / 3;

struct Standing {
  // Pictures that covered the whole screen: the backdrops of what is open.
  std::vector<Ref<Node>> backdrops;
  // Texts and controls that lay wholly on the screen, in no list or mask that could scroll them
  // out of sight.
  std::vector<Ref<Node>> onScreen;
  // Of those, each two that lay apart, and each that lay on a panel, with the panel.
  std::vector<std::pair<Ref<Node>, Ref<Node>>> apart;
  struct OnPanel {
    Ref<Node> node;
    Ref<Node> panel;
    // How far it stood past the panel's edges, as a button on a pill's end may.
    float overhang = 0;
  };
  std::vector<OnPanel> onPanels;
};

Rect TheScreen() {
  return {{}, Screen::Size()};
}

bool Spans(const Rect& outer, const Rect& inner) {
  return outer.Grown(kSlack).Intersection(inner) == inner;
}

// Whether the two reach into each other by more than the edges of their boxes, which may hold a
// little room around what they draw.
bool Overlap(const Rect& one, const Rect& other) {
  const Rect shared = one.Intersection(other);
  if (shared.IsEmpty()) return false;
  const auto reaches = [&](int axis) {
    const float smaller = std::min(one.Size()[axis], other.Size()[axis]);
    return shared.Size()[axis] > std::max(2 * kSlack, smaller * kReachInto);
  };
  return reaches(0) && reaches(1);
}

// A picture or a panel that hides what lies behind it; not a text, nor a clear catcher of touches.
bool IsOpaquePicture(const Node& node) {
  const Ref<Graphic> graphic = node.GetComponent<Graphic>();
  if (!graphic || !graphic->IsActiveAndEnabled() || graphic->IsAdditive()) return false;
  if (dynamic_cast<const TouchArea*>(graphic.Get()) || dynamic_cast<const Text*>(graphic.Get())) {
    return false;
  }
  return graphic->Alpha() >= kFaintestBackdrop;
}

bool IsReadOrPressed(const Node& node) {
  return !ReadingOf(node).empty() || IsControl(node, Gesture::Press);
}

// Where a text stands, its words count, not the box that holds them.
Rect ShownRect(const Node& node) {
  const Ref<Text> text = node.GetComponent<Text>();
  if (!text) return ScreenRect(node);
  return BoundsOf(text->InkRect(), [&](Vec2 corner) { return LocalToScreen(node, corner); });
}

// A panel drawn as a bar, a card or a plate, on which what it holds lies; not a picture, as a
// member's figure, which a name may pass over.
bool IsPanel(const Node& node, const Rect& screen) {
  if (!node.GetComponent<Panel>() || !IsOpaquePicture(node) || ClipOf(node) != screen) return false;
  // One that runs across the screen or past its edges, as a beam of light or a band, is scenery.
  const Rect rect = ScreenRect(node);
  if (rect.Width() >= screen.Width() || rect.Height() >= screen.Height()) return false;
  if (!Spans(screen, rect)) return false;
  return rect.Width() * rect.Height() <= screen.Width() * screen.Height() * kLargestPanel;
}

// The canvas of the page, view or popup that the node belongs to: for one lifted above the others,
// that of the place that it keeps.
const Canvas* CanvasOfPlace(const Node& node) {
  if (const Ref<LiftedNode> lifted = node.GetComponentInParent<LiftedNode>()) {
    if (lifted->StandIn()) return Canvas::Of(*lifted->StandIn());
  }
  return Canvas::Of(node);
}

// What can run into another: words, or a control that draws itself, not the clear catcher of
// touches over a figure.
bool IsDrawnInSight(const Node& node) {
  return !ReadingOf(node).empty() || IsOpaquePicture(node);
}

// How far `inner` stands past the edges of the panel, in the panel's own units, which do not
// change with the screen's scale.
float Overhang(const Node& panel, const Rect& inner) {
  const Rect outer = ScreenRect(panel);
  const float perUnit = panel.Size().x > 0 ? outer.Width() / panel.Size().x : 1;
  const float most = std::max({outer.min.x - inner.min.x, outer.min.y - inner.min.y,
                               inner.max.x - outer.max.x, inner.max.y - outer.max.y, 0.0f});
  return most / std::max(perUnit, 1e-3f);
}

bool AreKin(const Node& one, const Node& other) {
  return one.IsWithin(other) || other.IsWithin(one);
}

Standing Measure() {
  Standing standing;
  const Rect screen = TheScreen();
  // In the order in which they are drawn: a text lies on a panel drawn before it, and beneath one
  // drawn after it.
  std::vector<std::pair<Ref<Node>, std::size_t>> panels;
  std::vector<std::size_t> order;
  const std::vector<Ref<Node>> visible = VisibleNodes();
  for (std::size_t index = 0; index < visible.size(); ++index) {
    const Ref<Node>& node = visible[index];
    // What comes and goes by itself over every page keeps a place of its own.
    if (IsPassingOver(*node)) continue;
    if (IsOpaquePicture(*node) && Spans(VisibleRect(*node), screen)) {
      standing.backdrops.push_back(node);
    }
    if (IsPanel(*node, screen)) panels.emplace_back(node, index);
    if (IsReadOrPressed(*node) && ClipOf(*node) == screen && Spans(screen, ScreenRect(*node))) {
      standing.onScreen.push_back(node);
      order.push_back(index);
    }
  }
  const std::vector<Ref<Node>>& shown = standing.onScreen;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Rect rect = ShownRect(*shown[i]);
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      // What lies in another layer, as a page beneath a popup, may lie under it anywhere.
      if (CanvasOfPlace(*shown[i]) != CanvasOfPlace(*shown[j]) || AreKin(*shown[i], *shown[j]) ||
          !IsDrawnInSight(*shown[i]) || !IsDrawnInSight(*shown[j])) {
        continue;
      }
      if (!Overlap(rect, ShownRect(*shown[j]))) {
        standing.apart.emplace_back(shown[i], shown[j]);
      }
    }
    for (const auto& [panel, index] : panels) {
      if (index > order[i] || CanvasOfPlace(*panel) != CanvasOfPlace(*shown[i])) continue;
      const Vec2 size = panel->Size();
      const float overhang = Overhang(*panel, rect);
      if (overhang <= std::min(size.x, size.y) * kPanelSlack) {
        standing.onPanels.push_back({shown[i], panel, overhang});
      }
    }
  }
  return standing;
}

std::string Describe(const Rect& rect) {
  const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", topLeft.x, topLeft.y, rect.Width(),
                     rect.Height());
}

std::string NameOf(const Node& node) {
  const std::string reading = ReadingOf(node);
  return reading.empty() ? node.Path() : fmt::format("「{}」", reading);
}

// What of `before` no longer stands as it should at the screen's present shape. What has gone
// from sight, as a layout of this shape may leave something out, is not asked about.
std::vector<std::string> Misfits(const Standing& before) {
  std::vector<std::string> found;
  const Rect screen = TheScreen();
  for (const Ref<Node>& node : before.backdrops) {
    if (!node || !node->ActiveInHierarchy() || !IsOpaquePicture(*node)) continue;
    const Rect covered = VisibleRect(*node);
    if (!Spans(covered, screen)) {
      found.push_back(fmt::format("the backdrop {} covers only {} of the screen", node->Path(),
                                  Describe(covered)));
    }
  }
  for (const Ref<Node>& node : before.onScreen) {
    if (!node || !node->ActiveInHierarchy() || !IsReadOrPressed(*node)) continue;
    const Rect rect = ScreenRect(*node);
    if (!Spans(screen, rect)) {
      found.push_back(
          fmt::format("{} stands at {}, outside the screen", NameOf(*node), Describe(rect)));
    }
  }
  const auto isShown = [](const Ref<Node>& node) {
    return node && node->ActiveInHierarchy() && IsReadOrPressed(*node);
  };
  for (const auto& [one, other] : before.apart) {
    if (!isShown(one) || !isShown(other)) continue;
    const Rect rect = ShownRect(*one);
    const Rect otherRect = ShownRect(*other);
    if (Overlap(rect, otherRect)) {
      found.push_back(fmt::format("{} at {} runs into {} at {}", NameOf(*one), Describe(rect),
                                  NameOf(*other), Describe(otherRect)));
    }
  }
  for (const Standing::OnPanel& on : before.onPanels) {
    const Ref<Node>& panel = on.panel;
    if (!isShown(on.node) || !panel || !panel->ActiveInHierarchy() || !IsOpaquePicture(*panel)) {
      continue;
    }
    const Rect rect = ShownRect(*on.node);
    if (Overhang(*panel, rect) > on.overhang + kSlack) {
      found.push_back(fmt::format("{} at {} has left the panel {} at {} that it lay on",
                                  NameOf(*on.node), Describe(rect), panel->Path(),
                                  Describe(ScreenRect(*panel))));
    }
  }
  for (std::string& covered : CoveredTextsInSight()) found.push_back(std::move(covered));
  return found;
}

std::string ShapeOf(Vec2 size) {
  return fmt::format("{:.0f}x{:.0f}", size.x, size.y);
}

// Gives the window back its shape, and the session its watchers, however the resizes end.
class Resizing {
 public:
  explicit Resizing(Session& session)
      : _session(session),
        _window(Screen::WindowSize()),
        // Frames in which no time passes: the game goes on afterwards as if the window had kept
        // its shape, with the same clock and answers. What watches the frames of a step, as the
        // marks that come and go, is not told of them, since everything moves as the shape changes.
        _runFrame(std::exchange(session.runFrame, [](Engine& engine) { engine.Step(0); })) {}
  Resizing(const Resizing&) = delete;
  Resizing& operator=(const Resizing&) = delete;
  ~Resizing() {
    Screen::Resize(_window);
    RunGuarded([&] { _session.RunFrames(kSettleFrames); });
    _session.runFrame = std::move(_runFrame);
  }

 private:
  Session& _session;
  Vec2 _window;
  std::function<void(Engine&)> _runFrame;
};

}  // namespace

std::vector<std::string> RefitFaults(Session& session, const std::vector<Vec2>& shapes) {
  const Standing before = Measure();
  std::vector<std::string> faults;
  const Resizing resizing(session);
  for (const Vec2 shape : shapes) {
    Screen::Resize(shape);
    session.RunFrames(kSettleFrames);
    const std::vector<std::string> misfits = Misfits(before);
    for (std::size_t i = 0; i < std::min(misfits.size(), kMostMisfitsNamed); ++i) {
      faults.push_back(fmt::format("at {}: {}", ShapeOf(shape), misfits[i]));
    }
    if (misfits.size() > kMostMisfitsNamed) {
      faults.push_back(
          fmt::format("at {}: {} more", ShapeOf(shape), misfits.size() - kMostMisfitsNamed));
    }
  }
  return faults;
}

void RefitWatch::Look(Session& session) {
  if (!Engine::Exists()) return;
  // The live goes on in frames in which no time passes, so its own check looks at its refit.
  if (MusicIngameBase::exists() && MusicGameUtil::IsPlaying()) return;
  const GameStatus status = CurrentGameStatus();
  if (status.page.empty() || !status.isIdle) return;
  // A list on its way somewhere is not yet at rest; it is looked at after a later step.
  const auto isMoving = [](const Ref<Scroller>& list) {
    return list->IsActiveAndEnabled() && list->IsMoving();
  };
  if (std::ranges::any_of(Scene::FindAll<Scroller>(), isMoving)) return;
  std::vector<std::string> open{status.page};
  open.insert(open.end(), status.views.begin(), status.views.end());
  open.insert(open.end(), status.popups.begin(), status.popups.end());
  if (std::ranges::all_of(open, [&](const std::string& one) { return _looked.contains(one); })) {
    return;
  }
  _looked.insert(open.begin(), open.end());
  // From the usual 16:9: wider, 4:3 and upright.
  const std::vector<std::string> faults =
      RefitFaults(session, {{2560, 1080}, {1024, 768}, {720, 1280}});
  if (faults.empty()) return;
  throw StepError(fmt::format("resized with {} open, from {}: {}", open.back(),
                              ShapeOf(Screen::WindowSize()), fmt::join(faults, "; ")));
}

}  // namespace ostrel::drive
