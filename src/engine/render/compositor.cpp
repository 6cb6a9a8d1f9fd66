/*
 * Keeps the running cameras and draw roots, and walks them in one back-to-front order both for
 * drawing and for finding what lies under a point. SortRoots fills a shared list that the drawing
 * and picking passes then read, so it must run before them. ForEachScreenCamera supplies the order
 * of the cameras, and for each one the roots that it shows are visited. Since both uses share
 * these steps, what is drawn on top is also found first.
 */
#include "engine/render/compositor.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_root.h"

namespace ostrel {
namespace {

template <class T>
bool IsRunning(const Ref<T>& component) {
  return component && component->IsActiveAndEnabled();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& known, T& component) {
  // A component that is disabled and enabled again before the next clean-up is still listed, and a
  // second entry would draw it twice.
  if (std::ranges::find(known, &component, &Ref<T>::Get) == known.end()) known.push_back(component);
}

int DepthOf(const Node* node) {
  int depth = 0;
  while ((node = node->ParentPointer())) ++depth;
  return depth;
}

// Orders two nodes as a walk of the tree meets them, parents before children. The deeper node
// first climbs to the other's level: with depths 4 and 2, `a` climbs two steps.
bool ComesFirstInTree(const Node* a, const Node* b) {
  const int deeper = DepthOf(a) - DepthOf(b);
  for (int step = 0; step < deeper; ++step) a = a->ParentPointer();
  for (int step = 0; step > deeper; --step) b = b->ParentPointer();
  // Meeting here means that one node is an ancestor of the other, and the shallower one comes
  // first. A node compared with itself gives false, as the sort requires.
  if (a == b) return deeper < 0;
  // Both climb until they are siblings, whose indices then decide. Nodes of separate trees stop at
  // their topmost nodes, where both parents are null.
  while (a->ParentPointer() != b->ParentPointer()) {
    a = a->ParentPointer();
    b = b->ParentPointer();
  }
  return a->SiblingIndex() < b->SiblingIndex();
}

// The node's own opacity is left out of the product; only what stands above it counts.
float AncestorsOpacity(const Node& node) {
  float opacity = 1;
  for (const Node* above = node.ParentPointer(); above; above = above->ParentPointer()) {
    opacity *= OpacityWithin(*above, *above);
  }
  return opacity;
}

void BeginPass(DrawList& list, const Texture* target, Vec2 size, Color clear) {
  list.BeginPass(target, static_cast<int>(size.x), static_cast<int>(size.y), clear);
}

}  // namespace

void Compositor::Add(Camera& camera) {
  AddOnce(_cameras, camera);
}

void Compositor::Add(DrawRoot& root) {
  AddOnce(_roots, root);
}

Ref<Camera> Compositor::MainCamera() const {
  // If several running cameras are marked as main, the one listed first wins.
  const auto found = std::ranges::find_if(
      _cameras, [](const Ref<Camera>& camera) { return IsRunning(camera) && camera->IsMain(); });
  return found == _cameras.end() ? nullptr : *found;
}

void Compositor::OnFrame(FramePhase phase) {
  // After input, so that updates see a new window size; after animation, for what they changed.
  if (phase != FramePhase::Input && phase != FramePhase::Animation) return;
  std::erase_if(_cameras, [](const auto& camera) { return !IsRunning(camera); });
  std::erase_if(_roots, [](const auto& root) { return !IsRunning(root); });
  for (const Ref<DrawRoot>& root : _roots) root->FitToTarget();
}

// The final call with null stands for the overlay, and is made even without a main camera. Only
// the main camera's own stack is followed, and a stacked camera with a target is passed over,
// since it draws into its texture instead.
template <class Call>
void Compositor::ForEachScreenCamera(Call call) const {
  if (const Ref<Camera> main = MainCamera()) {
    call(main.Get());
    for (const Ref<Camera>& stacked : main->Stack()) {
      if (IsRunning(stacked) && !stacked->Target()) call(stacked.Get());
    }
  }
  call(nullptr);
}

// The sorted list holds plain pointers, which do not notice a root's destruction, so it is built
// afresh for every use.
void Compositor::SortRoots() {
  _sorted.clear();
  for (const Ref<DrawRoot>& root : _roots) {
    if (IsRunning(root) && root->StandsAlone()) _sorted.push_back(root.Get());
  }
  std::ranges::sort(_sorted, [](const DrawRoot* a, const DrawRoot* b) {
    const int orderA = a->SortOrder();
    const int orderB = b->SortOrder();
    return orderA != orderB ? orderA < orderB : ComesFirstInTree(&a->GetNode(), &b->GetNode());
  });
}

void Compositor::DrawCamera(DrawList& list, const Camera* camera, Vec2 size) const {
  for (DrawRoot* root : _sorted) {
    if (!root->IsShownBy(camera)) continue;
    // Set anew for each root, because a root's drawing starts below ancestors that it does not
    // draw itself.
    list.SetOpacity(AncestorsOpacity(root->GetNode()));
    root->DrawTree(list, camera, size);
  }
}

void Compositor::BuildFrame(DrawList& list) {
  list.Clear();
  SortRoots();
  // Targets are drawn before the screen, so that the screen's pass can show this frame's textures
  // and not the last frame's.
  for (const Ref<Camera>& camera : _cameras) {
    if (!IsRunning(camera) || !camera->Target()) continue;
    BeginPass(list, camera->Target().get(), camera->PixelSize(), camera->Background());
    DrawCamera(list, camera.Get(), camera->PixelSize());
  }

  const Ref<Camera> main = MainCamera();
  const Color background = main ? main->Background() : Color::Rgb(0);
  // The screen is cleared opaque whatever alpha the background has; a camera's own target keeps
  // that alpha.
  BeginPass(list, nullptr, Screen::Size(), background.WithAlpha(1));
  ForEachScreenCamera([&](const Camera* camera) { DrawCamera(list, camera, Screen::Size()); });
  if (Screen::WindowSize() != Screen::Size()) {
    const Rect area = Screen::Area();
    const Vec2 window = Screen::WindowSize();
    list.SetLetterbox({.left = static_cast<int>(area.min.x),
                       .bottom = static_cast<int>(area.min.y),
                       .windowWidth = static_cast<int>(window.x),
                       .windowHeight = static_cast<int>(window.y)});
  }
}

void Compositor::BuildView(DrawList& list, const Camera& camera, Vec2 size) {
  list.Clear();
  SortRoots();
  BeginPass(list, nullptr, size, camera.Background());
  DrawCamera(list, &camera, size);
}

std::vector<Ref<DrawRoot>> Compositor::ScreenRoots() {
  SortRoots();
  std::vector<Ref<DrawRoot>> roots;
  ForEachScreenCamera([&](const Camera* camera) {
    for (DrawRoot* root : _sorted) {
      if (root->IsShownBy(camera)) roots.emplace_back(*root);
    }
  });
  return roots;
}

std::vector<Ref<Node>> Compositor::NodesAt(Vec2 screenPoint) {
  std::vector<Ref<Node>> hits;
  NodesAt(screenPoint, hits);
  return hits;
}

void Compositor::NodesAt(Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
  hits.clear();
  SortRoots();
  ForEachScreenCamera([&](const Camera* camera) {
    for (const DrawRoot* root : _sorted) {
      if (root->IsShownBy(camera)) root->Pick(screenPoint, camera, hits);
    }
  });
  // Roots were visited from back to front, but a touch wants the frontmost node first.
  std::ranges::reverse(hits);
}

}  // namespace ostrel
