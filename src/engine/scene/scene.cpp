/*
 * Opens, closes and searches scenes without state of its own, since SceneSystem holds both the
 * names and the top-level nodes that the searches walk.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/scene_system.h"

namespace ostrel::Scene {
namespace {

void CollectTagged(Node& node, std::string_view tag, std::vector<Ref<Node>>& found) {
  // Leaves out the whole branch, active children included.
  if (!node.ActiveSelf()) return;
  if (node.Tag() == tag) found.emplace_back(node);
  for (const auto& child : node.ChildList()) CollectTagged(*child, tag, found);
}

}  // namespace

Ref<Node> Load(const std::string& name, std::shared_ptr<Node> root, LoadMode mode) {
  auto& system = GetSystem<SceneSystem>();
  if (mode == LoadMode::Replace) {
    // A copy, since CloseScene erases from the list being walked.
    for (const std::string& loaded : std::vector(system.Scenes())) system.CloseScene(loaded);
  }
  // Opened before attaching, so that the root belongs to this scene, now the newest.
  system.OpenScene(name);
  return Node::Attach(std::move(root));
}

void Unload(const std::string& name) {
  GetSystem<SceneSystem>().CloseScene(name);
}

bool IsLoaded(std::string_view name) {
  return std::ranges::count(GetSystem<SceneSystem>().Scenes(), name) > 0;
}

std::span<const std::shared_ptr<Node>> Roots() {
  return GetSystem<SceneSystem>().Roots();
}

std::vector<Ref<Node>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Node>> found;
  for (const auto& root : Roots()) CollectTagged(*root, tag, found);
  return found;
}

Ref<Node> FindWithTag(std::string_view tag) {
  const auto found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

}  // namespace ostrel::Scene
