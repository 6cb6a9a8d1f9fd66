// Scenes, and searches over everything in them. A scene is a name for the top-level nodes that were
// made while it was the newest one loaded.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel::Scene {

enum class LoadMode { Replace, Additive };

// Attaches `root` as the scene `name`. Replacing unloads all others, but for their survivors.
Ref<Node> Load(const std::string& name, std::shared_ptr<Node> root, LoadMode mode);
void Unload(const std::string& name);
bool IsLoaded(std::string_view name);

// Do not keep the span while the tree changes.
std::span<const std::shared_ptr<Node>> Roots();

// The searches see active nodes only, in tree order.
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
Ref<Node> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const auto& root : Roots()) {
    if (!root->ActiveSelf()) continue;
    const auto found = root->template GetComponentsInChildren<T>();
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

template <class T>
Ref<T> Find() {
  for (const auto& root : Roots()) {
    if (!root->ActiveSelf()) continue;
    if (Ref<T> found = root->template GetComponentInChildren<T>()) return found;
  }
  return {};
}

}  // namespace ostrel::Scene
