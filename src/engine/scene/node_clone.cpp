// Copying a subtree: first its nodes and empty components, then the fields, which may point
// anywhere into it.
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace ostrel {

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
  return Attach(CloneDetached(), parent);
}

std::shared_ptr<Node> Node::CloneDetached() const {
  CloneMap map;
  std::shared_ptr<Node> root = CopyStructure(map);
  for (const auto& [original, copy] : map.Components()) {
    original->Type().CopyFields(*copy, *original, map);
    copy->CopyFrom(*original, map);
  }
  for (const auto& [original, copy] : map.Components()) copy->OnBuilt();
  return root;
}

std::shared_ptr<Node> Node::CopyStructure(CloneMap& map) const {
  std::shared_ptr<Node> copy = CreateDetached(_name);
  copy->_tag = _tag;
  copy->_place = _place;
  copy->_isActiveSelf = _isActiveSelf;
  map.Add(*this, *copy);

  for (const auto& component : _components) {
    // What was removed stays out, but a subtree that was destroyed whole can still be copied.
    if (component->IsDestroyed() && !_isDying) continue;
    const Component& original = *component;
    std::shared_ptr<Component> twin = original.Type().Create();
    if (const Component& made = *twin; typeid(made) != typeid(original)) {
      throw std::logic_error(TypeName(typeid(original)) + " must be registered to be cloned");
    }
    map.Add(original, *twin);
    copy->AddComponent(std::move(twin));
  }
  for (const auto& child : _children) Attach(child->CopyStructure(map), copy);
  return copy;
}

}  // namespace ostrel
