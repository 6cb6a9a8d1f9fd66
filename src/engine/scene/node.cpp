/*
 * Keeps the scene tree consistent while nodes are attached, moved, shown and destroyed. Link and
 * Unlink change who owns a node, and RefreshActivity then works out which nodes are active and
 * tells their components. Destruction marks the whole subtree as dying before any hook runs, and
 * hands its memory to SceneSystem at the end. Hooks may change the tree again at any of these
 * points, so the order of steps within each method matters.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene_system.h"

namespace ostrel {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  // A child can outlive its parent if somebody else shares it, and `_parent` is a plain pointer.
  for (const auto& child : _children) child->_parent = nullptr;
}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  return Attach(CreateDetached(std::move(name)), parent);
}

std::shared_ptr<Node> Node::CreateDetached(std::string name) {
  return std::shared_ptr<Node>(new Node(std::move(name)));
}

Ref<Node> Node::Attach(std::shared_ptr<Node> detached, const Ref<Node>& parent) {
  Node& node = *detached;
  if (node._parent || node._isTopLevel) throw std::logic_error(node.Path() + " is not detached");
  Node* target = parent == Ref<Node>() ? nullptr : &*parent;
  node.Link(std::move(detached), target);
  if (target && target->_isDying) {
    // Nothing may join a dying subtree, whose nodes have already been collected, so the newcomer
    // is destroyed at once. The caller still gets a Ref to it.
    node.DestroyNow();
  } else {
    node.RefreshActivity();
  }
  return node;
}

std::string Node::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) == isActive) return;
  MarkLayoutDirty();
  RefreshActivity();
}

// The whole subtree takes its new state before any hook runs, so that every hook sees the truth.
void Node::RefreshActivity() {
  // One list for all calls, so that showing a node allocates nothing. A hook that shows another
  // node adds to its end, and takes that off again.
  static thread_local std::vector<Component*> affected;
  // Suppose five components are affected and the hook of the second shows a node with two more.
  // The inner call starts at 5, handles 5 and 6, and cuts the list back to 5, and the outer loop
  // goes on with the third. Indices are used because that growth can move the list.
  const std::size_t first = affected.size();
  SpreadActivity(affected);
  for (std::size_t i = first; i < affected.size(); ++i) affected[i]->SyncWithNode();
  affected.resize(first);
}

// Children come first: a controller that wakes finds its widgets awake.
void Node::SpreadActivity(std::vector<Component*>& affected) {
  // Reads the parent's stored state, so a parent must be updated before its children. A detached
  // node has no parent and is not top-level, so it stays inactive.
  const bool isActive =
      _isActiveSelf && !_isDying && (_parent ? _parent->_isActiveInHierarchy : _isTopLevel);
  // If this node's state stays the same, nothing below it can change either, and the walk stops.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& child : _children) child->SpreadActivity(affected);
  for (const auto& component : _components) affected.push_back(component.get());
}

void Node::Destroy() {
  if (!_isDying) GetSystem<SceneSystem>().DestroyAtEndOfFrame(*this);
}

void Node::DestroyNow() {
  if (_isDying) return;
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  // With the flag set, a hook that destroys or moves one of these nodes again has no effect, so
  // the pointers in `nodes` stay good through the loops below.
  for (Node* node : nodes) node->_isDying = true;
  RefreshActivity();
  for (Node* node : nodes) {
    // By index, since a hook may add a component.
    for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->Dispose();
  }
  // Comes after every Dispose, so that the hooks still find all nodes of the subtree undestroyed.
  for (Node* node : nodes) node->MarkDestroyed();
  GetSystem<SceneSystem>().Bury(Unlink());
}

void Node::DestroyChildren() {
  // Walks a snapshot, since DestroyNow takes each child out of `_children`.
  for (const Ref<Node>& child : Children()) child->DestroyNow();
}

// Parents come first: a controller that is destroyed can still use its widgets.
void Node::CollectSubtree(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : _children) child->CollectSubtree(nodes);
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPlace) {
  if (_isDying) return;
  Node* target = parent == Ref<Node>() ? nullptr : &*parent;
  // A detached node has no parent either, but it is not top-level, so an empty `parent` still
  // moves it into the scene.
  if (target == _parent && (target || _isTopLevel)) return;
  if (target && target->IsWithin(*this)) throw std::logic_error(Path() + " cannot hold itself");
  if (target && target->_isDying) return DestroyNow();

  // Measured before the move, because all four depend on the old parent.
  const Vec3 position = WorldPosition();
  const Mat4 rotation = WorldRotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();
  Link(Unlink(), target);
  if (keepWorldPlace) {
    SetSize(size);
    SetWorldPlace(position, rotation, scale);
  }
  // Comes last, so that hooks see the node in its final place.
  RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// For a detached node this gives the top-level list, which does not hold it, so callers rule that
// case out or set the new state first.
std::vector<std::shared_ptr<Node>>& Node::Siblings() const {
  return _parent ? _parent->_children : GetSystem<SceneSystem>().Roots();
}

void Node::Link(std::shared_ptr<Node> self, Node* parent) {
  _parent = parent;
  _isTopLevel = !parent;
  if (_isTopLevel) _scene = GetSystem<SceneSystem>().NewestScene();
  Siblings().push_back(std::move(self));
  // The corner was measured from the former parent and means nothing under the new one.
  _layoutPlace.corner.reset();
  MarkLayoutDirty();
  InvalidateWorld();
}

std::shared_ptr<Node> Node::Unlink() {
  // This pointer keeps the node alive when the list lets go of its own.
  auto self = std::static_pointer_cast<Node>(shared_from_this());
  if (_parent || _isTopLevel) std::erase(Siblings(), self);
  // Must come before `_parent` is cleared, while the former parent can still be reached.
  MarkLayoutDirty();
  _parent = nullptr;
  _isTopLevel = false;
  InvalidateWorld();
  return self;
}

Ref<Node> Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child;
    // A match deep below an earlier child wins over a later direct child.
    if (Ref<Node> found = child->Find(name)) return found;
  }
  return {};
}

int Node::SiblingIndex() const {
  if (!_parent && !_isTopLevel) return 0;
  const auto& siblings = Siblings();
  return std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  if (!_parent && !_isTopLevel) return;
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  // The clamp lets SetAsLastSibling pass the largest int.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from != to) MarkLayoutDirty();
  if (from < to) {
    // Both rotations keep the order of the others. In a b c d, moving index 0 to 2 gives b c a d;
    // below, moving 3 to 1 gives a d b c.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::AddComponent(std::shared_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  // Set before the calls below, whose hooks may ask for the node.
  added._node = this;
  MarkLayoutDirty();
  if (_isDying) {
    added.Dispose();
  } else {
    added.SyncWithNode();
  }
}

}  // namespace ostrel
