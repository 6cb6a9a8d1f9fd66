// A piece of behaviour on a node, with hooks for each stage of its life.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"

// First in the body of a component that templates use or that is cloned. OSTREL_REGISTER, in its
// source file, lists its fields and handlers.
#define OSTREL_COMPONENT(Name, BaseName)                 \
 public:                                                 \
  using Self = Name;                                     \
  using Base = BaseName;                                 \
  static const ::ostrel::ComponentType& StaticType();    \
  const ::ostrel::ComponentType& Type() const override { \
    return StaticType();                                 \
  }                                                      \
                                                         \
 private:

namespace ostrel {

class CloneMap;
class ComponentType;
class FieldContext;
class Visual;
struct Element;

// A reference field that a template may leave unset. Any other must be bound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

// What a hook throws is reported and ends only that hook. A hook that must wait starts a task.
class Component : public Object {
 public:
  static const ComponentType& StaticType();
  virtual const ComponentType& Type() const { return StaticType(); }

  Node& GetNode() const { return *_node; }
  void SetActive(bool isActive) { _node->SetActive(isActive); }

  template <class T>
  Ref<T> GetComponent() const {
    return _node->GetComponent<T>();
  }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _isRunning; }

  // Destroys this component at once and leaves its node.
  void Remove();

  // A component keeps its node, and with it the subtree.
  std::shared_ptr<const void> Pin() const override { return _node->Pin(); }

  // Takes the elements written inside the component's own in a template, once all nodes exist.
  virtual void Configure(const Element& element, FieldContext& context);
  // Copies to a clone what the registered fields do not cover. `original` has this one's type.
  virtual void CopyFrom(const Component& /*original*/, const CloneMap&) {}
  // Once a template or a copy has set all its fields. Its node may be inactive and wake much later,
  // as in a pool: what is made here is not made in the frame that first shows it.
  virtual void OnBuilt() {}
  // A registered field was written by name, as an animator does.
  virtual void OnFieldChanged() {}
  // Drawing asks every component in every frame, which is too often for a dynamic_cast.
  virtual Visual* AsVisual() { return nullptr; }

 protected:
  // Once, when the node is first active. Template values are set, and the children are awake.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update and before the first frame is drawn.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only after an Awake. References to the component and to its children still test true.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}

 private:
  friend class Node;
  friend class SceneSystem;

  // Every frame while active and enabled. A component that does not override it costs no more
  // calls.
  virtual void Update() { _wantsUpdate = false; }

  void SyncWithNode();
  void Dispose();

  Node* _node = nullptr;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isRunning = false;
  bool _isStarted = false;
  bool _isDisposed = false;
  bool _isScheduled = false;
  bool _wantsUpdate = true;
};

// Copies the node of `original` under `parent` and returns the copy's component.
template <class T>
Ref<T> Clone(const Ref<T>& original, const Ref<Node>& parent) {
  return original->GetNode().Clone(parent)->template GetComponent<T>();
}

template <class T>
Ref<T> Node::AddComponent() {
  auto component = std::make_shared<T>();
  AddComponent(component);
  return component;
}

template <class T>
Ref<T> Node::GetComponent() const {
  for (const auto& component : _components) {
    if (component->IsDestroyed() && !_isDying) continue;
    if (T* found = dynamic_cast<T*>(component.get())) return {*component, found};
  }
  return {};
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->_parent) {
    if (Ref<T> found = node->GetComponent<T>()) return found;
  }
  return {};
}

template <class T>
Ref<T> Node::GetComponentInChildren(bool includeInactive) const {
  if (Ref<T> found = GetComponent<T>()) return found;
  for (const auto& child : _children) {
    if (!includeInactive && !child->_isActiveSelf) continue;
    if (Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> all;
  const auto collect = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) {
      T* found = dynamic_cast<T*>(component.get());
      if (found && !component->IsDestroyed()) all.emplace_back(*component, found);
    }
    for (const auto& child : node._children) {
      if (includeInactive || child->_isActiveSelf) self(self, *child);
    }
  };
  collect(collect, *this);
  return all;
}

}  // namespace ostrel
