// A node of the scene tree: a name, a place, children, and components that give it behaviour.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layout_state.h"

namespace ostrel {

class Component;

// A parent owns its children and a node its components; everybody else holds a Ref. Memory is only
// freed at the end of a frame, so a plain pointer or reference is safe until the next wait.
//
// Every node has a rectangle. Its anchors are fractions of the parent's rectangle, its size is the
// anchors' span plus `SizeDelta`, and its pivot lies `AnchoredPosition` from the anchors. In the 3D
// world sizes are zero, and that leaves a plain position.
class Node final : public Object {
 public:
  // Under `parent`, or at the top of the scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
  // Outside the scene: nothing on it wakes until it is attached, so it can be filled in first.
  static std::shared_ptr<Node> CreateDetached(std::string name);
  static Ref<Node> Attach(std::shared_ptr<Node> detached, const Ref<Node>& parent = {});

  ~Node() override;

  // Copies the subtree with its registered fields. References into it point into the copy.
  Ref<Node> Clone(const Ref<Node>& parent) const;
  std::shared_ptr<Node> CloneDetached() const;

  // At the end of the frame.
  void Destroy();
  void DestroyNow();
  // The children leave at once, so that a layout or a count never sees old and new ones together.
  void DestroyChildren();
  // Keeps a top-level node when its scene is unloaded.
  void SurviveSceneLoads() { _scene.clear(); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // The names from the top down, for messages.
  std::string Path() const;

  bool ActiveSelf() const { return _isActiveSelf; }
  // Active itself, under active parents, in the scene, and not destroyed.
  bool ActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  // --- The tree ---

  Ref<Node> Parent() const { return _parent; }
  // An empty `parent` means the top of the scene. Moving under a destroyed node destroys this one.
  void SetParent(const Ref<Node>& parent, bool keepWorldPlace = false);
  // True for the node itself, too.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<Node> Child(int index) const { return _children.at(index); }
  // A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const { return {_children.begin(), _children.end()}; }
  // The first descendant of that name, depth first.
  Ref<Node> Find(std::string_view name) const;

  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // For walks that run every frame and change nothing.
  Node* ParentPointer() const { return _parent; }
  std::span<const std::shared_ptr<Node>> ChildList() const { return _children; }
  // Includes components that have been destroyed.
  std::span<const std::shared_ptr<Component>> ComponentList() const { return _components; }

  // --- Components. T may be any base class or interface; see component.h for the definitions. ---

  template <class T>
  Ref<T> AddComponent();
  void AddComponent(std::shared_ptr<Component> component);

  template <class T>
  Ref<T> GetComponent() const;
  // These three look at the node itself first. Inactive children count only when asked for.
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

  // --- The place ---

  Vec2 AnchorMin() const { return _place.anchorMin; }
  Vec2 AnchorMax() const { return _place.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _place.pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return _place.position.Xy(); }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _place.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  // The lower left and upper right corners, measured from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  // Anchors the node to all four edges of its parent.
  void Stretch(Insets insets = {});

  // With what layout has made of it.
  Vec2 Size() const;
  // Whatever the anchors are.
  void SetSize(Vec2 size);
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const;

  // The pivot, measured from the parent's.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  // In degrees; see Mat4::Compose.
  Vec3 LocalRotation() const { return _place.rotation; }
  void SetLocalRotation(Vec3 rotation);
  Vec3 LocalScale() const { return _place.scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }

  const Mat4& WorldMatrix() const;
  Vec3 WorldPosition() const { return WorldMatrix().Translation(); }
  void SetWorldPosition(Vec3 position);
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix().TransformPoint(localPoint); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Stands where `other` stands, at its size, turned and scaled as it is, whatever the two parents:
  // for a node drawn in one part of the tree that keeps a place in another.
  void TakePlaceOf(const Node& other);

  // --- Layout; see engine/ui/layout.h ---

  // For a component whose preferred size has changed. The node's own changes do it themselves.
  void MarkLayoutDirty();
  bool IsStretched(int axis) const { return _place.anchorMin[axis] != _place.anchorMax[axis]; }
  // False for a length of 0, unless the node shrank to it while it was in the scene.
  bool HasOwnLength(int axis) const;
  void SetLayoutPlace(const LayoutPlace& place);
  LayoutState& GetLayoutState() const { return _layoutState; }

 private:
  friend class SceneSystem;

  struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    std::array<bool, 2> isCollapsed{};

    bool operator==(const Place&) const = default;
  };

  explicit Node(std::string name);

  std::vector<std::shared_ptr<Node>>& Siblings() const;
  void Link(std::shared_ptr<Node> self, Node* parent);
  std::shared_ptr<Node> Unlink();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void CollectSubtree(std::vector<Node*>& nodes);
  std::shared_ptr<Node> CopyStructure(class CloneMap& map) const;

  // Every change of place comes through here.
  template <class T>
  void Change(T& field, T value);
  void InvalidateWorld();
  bool IsInScene() const { return _parent ? _parent->IsInScene() : _isTopLevel; }
  Vec2 AnchorPoint() const;
  Mat4 WorldRotation() const;
  Vec3 WorldScale() const;
  void SetWorldPlace(Vec3 position, const Mat4& rotation, Vec3 scale);

  std::string _name;
  std::string _tag;
  // The scene that a top-level node is unloaded with.
  std::string _scene;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Place _place;
  LayoutPlace _layoutPlace;
  mutable LayoutState _layoutState;
  mutable Mat4 _world;
  mutable bool _isWorldStale = true;
  bool _isTopLevel = false;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isDying = false;
};

}  // namespace ostrel
