#include "tools/drive/cover.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/compositor.h"
#include "engine/render/draw_root.h"
#include "engine/render/geometry.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "tools/drive/sight.h"

namespace ostrel::drive {
namespace {

// Fainter than this, a drawing hides nothing.
constexpr float kFaintestCover = 0.15f;
// Part of a text's height that a drawing must reach into, either way, to lie over its words: the
// soft edge of a pill that touches a line does not.
constexpr float kReachIntoText = 0.25f;

struct Drawn {
  const Node* node = nullptr;
  // On the screen, as far as the masks above it let it show.
  Rect rect;
  // Empty for a drawing that is not a text.
  std::string reading;
  // Whether what it crosses lies beneath it whole: a shade, a curtain or a blocker that keeps the
  // player's fingers from the page below.
  bool isLayer = false;
  // Sparks cover where they fly, never whole.
  bool isSparks = false;
  // Carried by an animation on its way, as a strip that slides off: it passes over what it crosses.
  bool isPassing = false;
};

bool Spans(const Rect& outer, const Rect& inner) {
  return outer.Intersection(inner) == inner;
}

bool SpansASide(const Rect& rect, const Rect& screen) {
  return rect.Width() >= screen.Width() || rect.Height() >= screen.Height();
}

Rect OnScreen(const Node& node, const Rect& local) {
  return BoundsOf(local, [&](Vec2 corner) { return LocalToScreen(node, corner); });
}

// What the node's own visuals draw: its words for a text, where its sparks can fly for sparks, its
// rectangle for the rest; empty where it draws nothing that hides.
std::optional<Drawn> DrawingOf(const Node& node, float opacity, const Rect& clip) {
  bool hidesOwn = false;
  ForEachVisual(
      node, [&](const Visual& visual) { hidesOwn |= visual.IsEnabled() && visual.HidesOwnNode(); });
  if (hidesOwn) return std::nullopt;
  std::optional<Drawn> drawn;
  ForEachVisual(node, [&](const Visual& visual) {
    const auto* drawable = dynamic_cast<const Drawable*>(&visual);
    if (drawn || !drawable || !drawable->IsEnabled() || drawable->IsAdditive()) return;
    float alpha = opacity * drawable->Alpha();
    // A frame without a fill, as the ring under a finger, hides nothing of what it frames.
    if (const auto* panel = dynamic_cast<const Panel*>(drawable)) {
      alpha *= std::max(panel->GetFill().from.a, panel->GetFill().to.a);
    }
    const auto* graphic = dynamic_cast<const Graphic*>(drawable);
    const Rect screen{{}, Screen::Size()};
    // A blocker over the whole screen, however clear, leaves the page below it out of reach.
    if (graphic && graphic->TakesTouches() && Spans(ScreenRect(node), screen)) {
      drawn = Drawn{.node = &node, .rect = screen, .isLayer = true};
      return;
    }
    if (alpha < kFaintestCover) return;
    Rect rect;
    std::string reading;
    const auto* sparks = dynamic_cast<const ParticleSystem*>(drawable);
    if (sparks) {
      if (sparks->ParticleCount() == 0) return;
      rect = OnScreen(node, sparks->Reach());
    } else if (const auto* text = dynamic_cast<const Text*>(drawable)) {
      reading = ReadingOf(node);
      if (reading.empty()) return;
      rect = OnScreen(node, text->InkRect());
    } else if (graphic && !dynamic_cast<const TouchArea*>(graphic)) {
      rect = ScreenRect(node);
    } else {
      return;
    }
    rect = rect.Intersection(clip);
    if (rect.IsEmpty()) return;
    const bool isLayer = reading.empty() && !sparks && SpansASide(rect, screen);
    drawn = Drawn{&node, rect, std::move(reading), isLayer, sparks != nullptr};
  });
  return drawn;
}

// In the order in which a canvas draws them: its tree's, each node before its children, leaving
// out what is faded out, masked away or sorted on its own.
void Collect(const Node& node, const Node& root, float opacity, Rect clip, bool isPassing,
             std::vector<Drawn>& drawn) {
  opacity *= OpacityWithin(node, root);
  if (opacity < kFaintestCover || clip.IsEmpty()) return;
  if (const Ref<Animator> animator = node.GetComponent<Animator>()) {
    isPassing |= animator->IsUnderWay();
  }
  if (std::optional<Drawn> own = DrawingOf(node, opacity, clip)) {
    own->isPassing = isPassing;
    drawn.push_back(std::move(*own));
  }
  if (const Ref<Mask> mask = node.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled()) {
    clip = clip.Intersection(ScreenRect(node));
  }
  for (const auto& child : node.ChildList()) {
    if (child->ActiveSelf()) Collect(*child, root, opacity, clip, isPassing, drawn);
  }
}

std::string Describe(const Drawn& drawn) {
  const Vec2 topLeft = FlipY({drawn.rect.min.x, drawn.rect.max.y});
  const std::string what =
      drawn.reading.empty() ? drawn.node->Path() : fmt::format("「{}」", drawn.reading);
  return fmt::format("{} at {:.0f},{:.0f} {:.0f}x{:.0f}", what, topLeft.x, topLeft.y,
                     drawn.rect.Width(), drawn.rect.Height());
}

}  // namespace

std::vector<std::string> CoveredTextsInSight() {
  std::vector<Drawn> drawn;
  const Rect screen{{}, Screen::Size()};
  for (const Ref<DrawRoot>& root : GetSystem<Compositor>().ScreenRoots()) {
    // Only a canvas holds texts; a world draws by orders of its own.
    if (!dynamic_cast<const Canvas*>(root.Get())) continue;
    Collect(root->GetNode(), root->GetNode(), 1, screen, false, drawn);
  }
  std::vector<std::string> covered;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& text = drawn[i];
    if (text.reading.empty()) continue;
    const float reach = text.rect.Height() * kReachIntoText;
    const Drawn* first = nullptr;
    bool isBeneathALayer = false;
    for (std::size_t j = i + 1; j < drawn.size() && !isBeneathALayer; ++j) {
      const Drawn& over = drawn[j];
      // What a text holds, as a picture among its words, is part of it.
      if (over.node->IsWithin(*text.node) || IsPassingOver(*over.node)) continue;
      if (over.isPassing && !over.isLayer) continue;
      // A copy of the words, as an outline or a shadow, writes the same.
      if (over.reading == text.reading) continue;
      const Rect shared = over.rect.Intersection(text.rect);
      if (shared.IsEmpty() || shared.Width() < reach || shared.Height() < reach) continue;
      // One that spans the words whole is a layer that the text lies beneath, as a page beneath a
      // popup, a button beneath the shade of being disabled or a header beneath a banner; and
      // what lies over the text beneath a layer is out of sight with it.
      isBeneathALayer = over.isLayer || (!over.isSparks && Spans(over.rect, text.rect));
      if (!first) first = &over;
    }
    if (first && !isBeneathALayer) {
      covered.push_back(fmt::format("「{}」 lies beneath {}", text.reading, Describe(*first)));
    }
  }
  return covered;
}

}  // namespace ostrel::drive
