// Owns the top of the scene tree and runs the components' frame hooks. Game code uses scene.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/component.h"

namespace ostrel {

class SceneSystem : public System {
 public:
  std::vector<std::shared_ptr<Node>>& Roots() { return _roots; }

  void OpenScene(const std::string& name);
  void CloseScene(const std::string& name);
  const std::vector<std::string>& Scenes() const { return _scenes; }
  std::string NewestScene() const { return _scenes.empty() ? "" : _scenes.back(); }

  // Gives a component that has been enabled its Start and its Updates.
  void Schedule(Component& component);
  void DestroyAtEndOfFrame(Node& node) { _doomed.emplace_back(node); }
  // Keeps a destroyed subtree until the end of a frame in which no task pins any part of it.
  void Bury(std::shared_ptr<Node> root) { _graveyard.push_back(std::move(root)); }

  void OnFrame(FramePhase phase) override;
  void OnApplicationPause(bool isPaused) override;
  void OnShutdown() override;

 private:
  void StartComponents();
  void UpdateComponents();
  void EndFrame();

  std::vector<std::shared_ptr<Node>> _roots;
  std::vector<std::shared_ptr<Node>> _graveyard;
  std::vector<std::string> _scenes;
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Node>> _doomed;
};

}  // namespace ostrel
