/*
 * Drives a component through its life by flags: SetEnabled and Dispose change one, then
 * SyncWithNode compares the state wanted with the state running and calls the hook for the
 * difference.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/element.h"
#include "engine/scene/register.h"
#include "engine/scene/scene_system.h"

namespace ostrel {

const ComponentType& Component::StaticType() {
  static const ComponentType type = DescribeComponent<Component>(
      "Component", nullptr, {DescribeMember<Component, &Component::_isEnabled>("enabled")});
  return type;
}

void Component::Configure(const Element& element, FieldContext&) {
  if (!element.children.empty()) element.children.front().Fail(element.name + " holds no elements");
}

void Component::SetEnabled(bool isEnabled) {
  if (std::exchange(_isEnabled, isEnabled) != isEnabled) _node->MarkLayoutDirty();
  SyncWithNode();
}

// Any hook may deactivate or destroy the node, so the state is read anew after each.
void Component::SyncWithNode() {
  // Awake does not wait for `_isEnabled`. The flag is set before the hook, so a nested call cannot
  // run it twice.
  if (!_isAwake && !_isDisposed && _node->ActiveInHierarchy()) {
    _isAwake = true;
    RunGuarded([this] { Awake(); });
  }
  const bool shouldRun = _isAwake && _isEnabled && !_isDisposed && _node->ActiveInHierarchy();
  // Stored before the hook runs, for the same reason.
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  if (shouldRun) GetSystem<SceneSystem>().Schedule(*this);
  RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Remove() {
  _node->MarkLayoutDirty();
  Dispose();
}

void Component::Dispose() {
  if (std::exchange(_isDisposed, true)) return;
  // With `_isDisposed` set this can only stop the component, so OnDisable comes before OnDestroy.
  SyncWithNode();
  if (_isAwake) RunGuarded([this] { OnDestroy(); });
  MarkDestroyed();
}

}  // namespace ostrel
