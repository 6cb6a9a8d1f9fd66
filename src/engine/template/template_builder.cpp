#include "engine/template/template_builder.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <limits>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/wait.h"
#include "engine/core/worker.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_value.h"
#include "engine/template/node_attributes.h"
#include "engine/template/template_plan.h"

namespace ostrel {
namespace {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
  throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// One component, with every place that asks for it. When one asks for a class and another for a
// class derived from it, the node gets the derived one alone: that is how a screen extends a
// widget.
struct Part {
  const ComponentType* type;
  std::vector<const ComponentPlan*> plans;
  Component* component = nullptr;

  bool IsIn(int scope) const {
    return std::ranges::any_of(plans, [scope](auto* plan) { return plan->origin.scope == scope; });
  }
  Field FindField(std::string_view path) const { return type->FindField(*component, path); }
};

struct Site {
  const NodePlan& plan;
  Node& node;
  const Site* parent;
  std::vector<Part> parts;
};

// What a node is called in one scope.
struct Alias {
  int scope;
  std::string_view name;
  Node* node;
};

class Builder : FieldContext {
 public:
  // Everything exists before anything is set, so an attribute may name what is written after it.
  Builder(const TemplatePlan& plan, const Template::Assets& assets) : _plan(plan), _assets(assets) {
    _root = Create(plan.root, nullptr);
  }

  // Returns whether there is more to do after at most `steps` steps, of which a node takes two.
  bool Advance(std::size_t steps) {
    const std::size_t count = _sites.size();
    for (; steps > 0 && _step < 2 * count; --steps, ++_step) {
      _step < count ? SetFields(_sites[_step]) : Finish(_sites[_step - count]);
    }
    return _step < 2 * count;
  }

  std::size_t NodeCount() const { return _sites.size(); }
  const std::shared_ptr<Node>& Root() const { return _root; }
  std::shared_ptr<Node> TakeRoot() { return std::move(_root); }

 private:
  std::shared_ptr<Node> Create(const NodePlan& plan, const Site* parent) {
    std::shared_ptr<Node> node = Node::CreateDetached(plan.name);
    Site& site = _sites.emplace_back(Site{plan, *node, parent});
    for (const Setting& alias : plan.aliases) {
      _aliases.push_back({alias.origin.scope, alias.value, node.get()});
    }
    for (const ComponentPlan& component : plan.components) {
      At(site, component.origin, [&] { AddPart(site, component); });
    }
    for (Part& part : site.parts) {
      At(site, part.plans.back()->origin, [&] {
        const std::shared_ptr<Component> component = part.type->Create();
        part.component = component.get();
        node->AddComponent(component);
      });
    }
    for (const NodePlan& child : plan.children) Node::Attach(Create(child, &site), node);
    return node;
  }

  static void AddPart(Site& site, const ComponentPlan& plan) {
    const ComponentType* type = ComponentType::Find(plan.type);
    if (!type) Refuse("there is no component {}", plan.type);
    for (Part& part : site.parts) {
      if (type->DerivesFrom(*part.type)) part.type = type;
      if (part.type->DerivesFrom(*type)) return part.plans.push_back(&plan);
    }
    site.parts.push_back({type, {&plan}});
  }

  // From the innermost widget outward, so that its user has the last word.
  void SetFields(const Site& site) {
    struct Entry {
      const Setting* setting;
      const Part* part;
    };
    std::vector<Entry> entries;
    for (const Setting& setting : site.plan.settings) entries.push_back({&setting, nullptr});
    for (const Part& part : site.parts) {
      for (const ComponentPlan* plan : part.plans) {
        for (const Setting& setting : plan->settings) entries.push_back({&setting, &part});
      }
    }
    std::ranges::stable_sort(entries, std::greater(),
                             [](const Entry& entry) { return entry.setting->origin.scope; });

    NodeAttributes attributes(site.node);
    for (const Entry& entry : entries) {
      const auto& [name, value, origin] = *entry.setting;
      At(site, origin, [&] {
        if (!entry.part && attributes.Set(name, value)) return;
        if (!entry.part && name == "ref") return LinkRefs(value);
        const Field field = entry.part ? entry.part->FindField(name) : FindOwnField(site, name);
        if (!field) Refuse("nothing here has a field \"{}\"", name);
        field.type->Parse(field.address, value, *this);
      });
    }
    attributes.Apply();
  }

  // "Type.field" says whose field is meant. Otherwise "_field" goes to the last component that has
  // it, which is the controller, and "field" to the first, which is the tag's own.
  static Field FindOwnField(const Site& site, std::string_view name) {
    const auto dot = name.find('.');
    const ComponentType* named =
        dot == name.npos ? nullptr : ComponentType::Find(name.substr(0, dot));
    Field result;
    for (const Part& part : site.parts) {
      if (named && !part.type->DerivesFrom(*named)) continue;
      const Field field = part.FindField(named ? name.substr(dot + 1) : name);
      if (field && (!result || name.starts_with('_'))) result = field;
    }
    return result;
  }

  // The nearest component from `start` upward that `matches`, looking scope by scope.
  template <class Predicate>
  const Part* FindEnclosing(const Site* start, Predicate matches) const {
    for (int scope = _scope; scope != kNoScope; scope = _plan.outerScopes.at(scope)) {
      for (const Site* site = start; site; site = site->parent) {
        for (const Part& part : site->parts | std::views::reverse) {
          if (part.IsIn(scope) && matches(part)) return &part;
        }
      }
    }
    return nullptr;
  }

  void LinkRefs(std::string_view paths) {
    for (const std::string_view path : SplitWords(paths)) {
      const auto hasField = [path](const Part& part) {
        return static_cast<bool>(part.FindField(path));
      };
      const Part* holder = FindEnclosing(_site->parent, hasField);
      if (!holder) holder = FindEnclosing(_site, hasField);
      if (!holder) Refuse("no controller around this has a field \"{}\"", path);
      const Field field = holder->FindField(path);
      field.type->Link(field.address, _site->node);
    }
  }

  void Finish(const Site& site) {
    for (const Part& part : site.parts) {
      for (const ComponentPlan* plan : part.plans) {
        for (const Element& body : plan->body) {
          At(site, plan->origin, [&] { part.component->Configure(body, *this); });
        }
      }
      for (const FieldInfo& field : part.type->Fields()) {
        if (!field.type->IsUnbound(field.address(part.component))) continue;
        At(site, part.plans.back()->origin,
           [&] { Refuse("{}::{} is not bound", part.type->Name(), field.name); });
      }
      part.component->OnBuilt();
    }
  }

  // Of several nodes with one name, as in a repeat, the nearest is meant. "a/b" goes on inside a.
  Node& FindNode(std::string_view path) override {
    const auto slash = path.rfind('/');
    if (slash != path.npos) {
      const Ref<Node> inner = FindNode(path.substr(0, slash)).Find(path.substr(slash + 1));
      if (!inner) Refuse("there is no node \"{}\"", path);
      return *inner;
    }
    if (path == ".") return _site->node;
    if (path.starts_with('_')) path.remove_prefix(1);
    for (int scope = _scope; scope != kNoScope; scope = _plan.outerScopes.at(scope)) {
      std::vector<Node*> named;
      for (const Alias& alias : _aliases) {
        if (alias.scope == scope && alias.name == path) named.push_back(alias.node);
      }
      for (const Site* around = _site; around; around = around->parent) {
        for (Node* node : named) {
          if (node->IsWithin(around->node)) return *node;
        }
      }
    }
    Refuse("there is no node \"{}\"", path);
  }

  HandlerBinding FindHandler(std::string_view call) override {
    const auto open = call.find('(');
    const std::string_view name = call.substr(0, open);
    const Part* holder =
        FindEnclosing(_site, [name](const Part& part) { return part.type->FindHandler(name); });
    if (!holder) Refuse("no controller around this has a handler \"{}\"", name);

    HandlerBinding binding{holder->component, holder->type->FindHandler(name)};
    if (open != call.npos) {
      if (!call.ends_with(')')) Refuse("\"{}\" lacks its closing parenthesis", call);
      binding.argument = call.substr(open + 1, call.size() - open - 2);
      binding.handler->checkArgument(*binding.argument);
    }
    return binding;
  }

  AssetPtr<Asset> FindAsset(std::string_view address, const AssetKind& kind) override {
    if (!address.starts_with('@')) Refuse("an asset is written \"@{}\"", address);
    const auto found = _assets.find({address.substr(1), kind.name});
    if (found == _assets.end()) Refuse("there is no {} {}", kind.name, address);
    return found->second;
  }

  // Runs `step` with names looked up from there, and blames that place for what it throws.
  template <class Step>
  void At(const Site& site, Origin origin, Step step) {
    _site = &site;
    _scope = origin.scope;
    try {
      step();
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& error) {
      const bool isKnown = origin.file >= 0 && origin.file < std::ssize(_plan.files);
      throw TemplateError(isKnown ? _plan.files[origin.file] : "?", origin.line,
                          fmt::format("{} (at {})", error.what(), site.node.Path()));
    }
  }

  const TemplatePlan& _plan;
  const Template::Assets& _assets;
  std::shared_ptr<Node> _root;
  std::deque<Site> _sites;
  std::vector<Alias> _aliases;
  std::size_t _step = 0;
  const Site* _site = nullptr;
  int _scope = 0;
};

}  // namespace

std::shared_ptr<Node> BuildNodes(const TemplatePlan& plan, const Template::Assets& assets) {
  Builder builder(plan, assets);
  builder.Advance(std::numeric_limits<std::size_t>::max());
  return builder.Root();
}

Task<std::shared_ptr<Node>> BuildNodesGradually(std::shared_ptr<const TemplatePlan> plan,
                                                std::shared_ptr<const Template::Assets> assets,
                                                CancellationToken token) {
  // About two milliseconds of work. It is counted and not timed, so that a run is repeatable.
  constexpr std::size_t kStepsPerFrame = 500;
  token.ThrowIfCancelled();
  auto builder = std::make_unique<Builder>(*plan, *assets);
  const bool isLarge = 2 * builder->NodeCount() > kStepsPerFrame;
  // Making the nodes and waking them are a frame's work each.
  do {
    if (isLarge) co_await NextFrame(token);
  } while (builder->Advance(kStepsPerFrame));
  if (isLarge) co_await NextFrame(token);
  std::shared_ptr<Node> root = builder->TakeRoot();
  // What the builder kept of every node would be freed in the frame that shows the result.
  if (isLarge) DisposeOnWorker(std::move(builder));
  co_return root;
}

}  // namespace ostrel
