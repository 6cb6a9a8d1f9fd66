#include "engine/template/template.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/core/worker.h"
#include "engine/json/json.h"
#include "engine/scene/component_type.h"
#include "engine/template/node_attributes.h"
#include "engine/template/template_builder.h"
#include "engine/template/template_plan.h"

namespace ostrel {
namespace {

TemplatePlan ReadPlan(ByteView bytes) {
  TemplatePlan plan;
  try {
    plan = FromJson<TemplatePlan>(AsText(bytes));
  } catch (const std::exception& error) {
    throw AssetError(fmt::format("the template is damaged: {}", error.what()));
  }
  bool isSound = !plan.outerScopes.empty();
  for (int scope = 0; const int outer : plan.outerScopes)
    isSound &= outer >= kNoScope && outer < scope++;
  if (!isSound) throw AssetError("the template is damaged: its scopes do not nest");
  return plan;
}

std::size_t CountNodes(const NodePlan& node) {
  std::size_t count = 1;
  for (const NodePlan& child : node.children) count += CountNodes(child);
  return count;
}

}  // namespace

AssetPtr<Template> Template::Decode(const AssetSource& source) {
  return std::make_shared<const Template>(source);
}

// Which kind an address must have is known only to the field that takes it, and components are made
// on the main thread alone. So every kind that answers to the address is loaded now.
Template::Template(const AssetSource& source)
    : Asset(source.name),
      _plan(std::make_unique<TemplatePlan>(ReadPlan(source.bytes))),
      _nodeCount(CountNodes(_plan->root)) {
  for (const std::string& address : _plan->assets) {
    for (const AssetKind& kind : FieldAssetKinds()) {
      if (auto asset = source.dependencies.Resolve(address, kind)) {
        _assets[{address, kind.name}] = std::move(asset);
      }
    }
  }
}

// A page's plan is thousands of small blocks, and freeing them would fall in the frame that opens
// the next page.
Template::~Template() {
  DisposeOnWorker(std::move(_plan));
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
  return Node::Attach(InstantiateDetached(), parent);
}

std::shared_ptr<Node> Template::InstantiateDetached() const {
  return BuildNodes(*_plan, _assets);
}

Task<std::shared_ptr<Node>> Template::InstantiateGradually(const AssetPtr<Template>& source,
                                                           CancellationToken token) {
  return BuildNodesGradually({source, source->_plan.get()}, {source, &source->_assets},
                             std::move(token));
}

Vec2 Template::Size() const {
  const auto root = Node::CreateDetached(Name());
  NodeAttributes attributes(*root);
  for (const Setting& setting : _plan->root.settings) attributes.Set(setting.name, setting.value);
  attributes.Apply();
  return root->Size();
}

void Template::ThrowMissing(const std::type_info& component) const {
  throw AssetError(fmt::format("the root of {} has no {}", Name(), TypeName(component)));
}

}  // namespace ostrel
