// The asset from which pages, views, popups, cells and other node trees are made.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

struct TemplatePlan;

// Holds every asset that it names, so instantiating never waits. A field, handler, node or asset
// that does not resolve throws TemplateError, with the file and the line.
class Template : public Asset {
 public:
  // By address and kind.
  using Assets = std::map<std::pair<std::string_view, std::string_view>, AssetPtr<Asset>>;

  static constexpr std::string_view kKind = "template";
  static AssetPtr<Template> Decode(const AssetSource& source);

  explicit Template(const AssetSource& source);
  ~Template() override;

  // Under `parent`, or at the top of the scene. Whatever is active has woken on return.
  Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;

  // The same, returning the root's T.
  template <class T>
  Ref<T> Instantiate(const Ref<Node>& parent = {}) const {
    std::shared_ptr<Node> root = InstantiateDetached();
    const Ref<T> component = root->GetComponent<T>();
    if (!component) ThrowMissing(typeid(T));
    Node::Attach(std::move(root), parent);
    return component;
  }

  // Outside the scene, with nothing awake yet. See Node::Attach.
  std::shared_ptr<Node> InstantiateDetached() const;
  // The same, with a large template spread over several frames, so that none of them stutters.
  // Several built at once share those frames. A cancelled `token` stops the work and drops what
  // was made.
  static Task<std::shared_ptr<Node>> InstantiateGradually(const AssetPtr<Template>& source,
                                                          CancellationToken token = {});

  // The size that the root is given.
  Vec2 Size() const;
  // How many nodes each copy has: a measure of what it costs to make one.
  std::size_t NodeCount() const { return _nodeCount; }

 private:
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;

  std::unique_ptr<const TemplatePlan> _plan;
  Assets _assets;
  std::size_t _nodeCount = 0;
};

}  // namespace ostrel
