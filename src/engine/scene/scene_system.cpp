#include "engine/scene/scene_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/layout.h"

namespace ostrel {
namespace {

// Its parent, or the graveyard, holds a node once; any other holder is a pin.
bool IsPinned(const std::shared_ptr<Node>& node) {
  return node.use_count() > 1 || std::ranges::any_of(node->ChildList(), IsPinned);
}

}  // namespace

void SceneSystem::OpenScene(const std::string& name) {
  std::erase(_scenes, name);
  _scenes.push_back(name);
}

void SceneSystem::CloseScene(const std::string& name) {
  if (std::erase(_scenes, name) == 0) return;
  for (const auto& root : std::vector(_roots)) {
    if (root->_isTopLevel && root->_scene == name) root->DestroyNow();
  }
}

void SceneSystem::Schedule(Component& component) {
  if (component._isScheduled || (component._isStarted && !component._wantsUpdate)) return;
  component._isScheduled = true;
  _starting.emplace_back(component);
}

void SceneSystem::OnFrame(FramePhase phase) {
  // Whatever appeared since the updates starts before it is laid out and drawn.
  if (phase == FramePhase::Update || phase == FramePhase::Animation ||
      phase == FramePhase::Layout) {
    StartComponents();
  }
  if (phase == FramePhase::Update) UpdateComponents();
  if (phase == FramePhase::Layout) {
    Layout::RebuildAll();
    // A list makes its cells while it is laid out.
    StartComponents();
    Layout::RebuildAll();
  }
  if (phase == FramePhase::End) EndFrame();
}

void SceneSystem::StartComponents() {
  // By index, since a Start may enable more components.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Get();
    if (!component) continue;
    if (!component->_isRunning) {
      component->_isScheduled = false;
      continue;
    }
    if (!std::exchange(component->_isStarted, true)) RunGuarded([&] { component->Start(); });
    _updating.emplace_back(component);
  }
  _starting.clear();
}

void SceneSystem::UpdateComponents() {
  for (const Ref<Component>& entry : _updating) {
    Component* component = entry.Get();
    if (component && component->_isRunning) RunGuarded([&] { component->Update(); });
  }
  std::erase_if(_updating, [](const Ref<Component>& entry) {
    if (!entry) return true;
    entry->_isScheduled = entry->_isRunning && entry->_wantsUpdate;
    return !entry->_isScheduled;
  });
}

void SceneSystem::EndFrame() {
  while (!_doomed.empty()) {
    for (const Ref<Node>& node : std::exchange(_doomed, {})) {
      if (node) node->DestroyNow();
    }
  }
  if (_graveyard.empty()) return;
  for (auto& root : std::exchange(_graveyard, {})) {
    if (IsPinned(root)) _graveyard.push_back(std::move(root));
  }
}

void SceneSystem::OnApplicationPause(bool isPaused) {
  for (const auto& root : std::vector(_roots)) {
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
      if (!component || !component->_node->ActiveInHierarchy()) continue;
      RunGuarded([&] { component->OnApplicationPause(isPaused); });
    }
  }
}

// Newest first: screens go before the managers that they rely on.
void SceneSystem::OnShutdown() {
  while (!_roots.empty()) _roots.back()->DestroyNow();
}

}  // namespace ostrel
