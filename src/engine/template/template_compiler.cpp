/*
 * Expands a template and the fragments it uses into one TemplatePlan, and packs that as JSON bytes
 * together with the places where assets are named. Elements pass through ExpandNode, which merges
 * styles, fills in values, expands the children and then, for any tag but a plain node, has
 * ExpandFragment build the fragment, which calls ExpandNode again for its root. Each fragment gets
 * a scope of its own, and origins carry that scope so that the builder can tell a widget's
 * settings from its user's. The plan and the asset list grow through the whole run, while Context
 * carries what differs between expansions.
 */
#include "engine/template/template_compiler.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/scene/field_value.h"
#include "engine/template/template_plan.h"

namespace ostrel {
namespace {

// Bounds the nesting of fragments and, counted apart, of styles. The outermost has depth 0, so
// depth 64 still expands and 65 fails. Without the bound, a template that includes itself would
// recurse until the stack ran out.
constexpr int kMaxDepth = 64;

using Attributes = std::vector<Element::Attribute>;
// The nodes written inside a tag, by the slot that they ask for; "" is the unnamed one.
using Slots = std::map<std::string, std::vector<NodePlan>, std::less<>>;

// What the elements of one expansion see.
struct Context {
  const TemplateFile* file;
  // A copy for each fragment and each repeat round, so a value set in one is not seen by its
  // neighbours.
  TemplateValues values;
  // Points at the `content` parameter of the running ExpandFragment. Repeat rounds copy the
  // pointer and not the map, so they all draw on the same nodes.
  Slots* slots;
  // Index into _plan.outerScopes, whose entry is the scope of whoever uses the fragment.
  int scope;
  int depth;
};

// What the elements inside a tag come to.
struct Content {
  Slots nodes;
  std::vector<ComponentPlan> components;
};

template <class T>
void Append(std::vector<T>& list, std::vector<T> more) {
  std::ranges::move(more, std::back_inserter(list));
}

// Removes every attribute of that name and returns the last one's value.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
  std::optional<std::string> value;
  std::erase_if(attributes, [&](const Element::Attribute& attribute) {
    if (attribute.name == name) value = attribute.value;
    return attribute.name == name;
  });
  return value;
}

// ref="_hint" names its node "hint".
std::string NameFromRef(std::string_view refs) {
  const auto words = SplitWords(refs);
  const std::string_view first = words.empty() ? "" : words.front();
  return std::string(first.substr(first.starts_with('_') ? 1 : 0));
}

// Looks at all direct children before going deeper, so a direct child wins over a match inside an
// earlier sibling. The node itself is not considered, and null means that no descendant has the
// alias.
NodePlan* FindInner(NodePlan& node, std::string_view name) {
  for (NodePlan& child : node.children) {
    if (std::ranges::count(child.aliases, name, &Setting::value) > 0) return &child;
  }
  for (NodePlan& child : node.children) {
    if (NodePlan* found = FindInner(child, name)) return found;
  }
  return nullptr;
}

// Serves one Compile: the plan, its scopes and the asset uses are never reset.
class Compiler {
 public:
  explicit Compiler(const TemplateSources& sources) : _library(sources) {}

  std::optional<CompiledTemplate> Compile(const std::string& path) {
    const TemplateFile& file = _library.Load(path);
    const std::string* bundlePath = file.root.Find("path");
    if (!bundlePath) return std::nullopt;

    Attributes none;
    _plan.root = ExpandFragment({&file.root, &file}, none, {}, kNoScope, 0);
    // With path="ui/menus/pause" and no name, the root is called "pause". A path without a slash
    // is used whole, since npos + 1 is 0.
    if (!file.root.Find("name")) _plan.root.name = bundlePath->substr(bundlePath->rfind('/') + 1);
    return CompiledTemplate{*bundlePath, ToBytes(ToJson(_plan)), std::move(_assetUses)};
  }

 private:
  // Takes the fragment's parameters out of `arguments`, and puts `content` into its slots.
  NodePlan ExpandFragment(Fragment fragment, Attributes& arguments, Slots content, int outerScope,
                          int depth) {
    Element root = *fragment.element;
    if (depth > kMaxDepth) root.Fail("the template includes itself");
    // The scope number is the size before the push below, so it is the index of the entry which
    // that push adds. Numbers therefore grow inward: a fragment expanded inside another gets the
    // higher one. The builder sorts settings by descending scope and relies on this to apply the
    // user's settings last.
    Context context{fragment.file, fragment.file->values, &content,
                    static_cast<int>(_plan.outerScopes.size()), depth + 1};
    _plan.outerScopes.push_back(outerScope);

    for (const Element& child : root.children) {
      if (child.name != "param") continue;
      for (const auto& [name, fallback] : child.attributes) {
        // Taking the argument out of the user's attributes keeps it from being set on the node as
        // well. Parameters are handled in the order written, so a default may use an earlier one:
        // with size="12" before label="${size}px", label falls back to "12px".
        const auto given = Take(arguments, name);
        context.values[name] = given ? *given : Evaluate(fallback, child, context);
      }
    }
    std::erase_if(root.children, [](const Element& child) { return child.name == "param"; });
    Take(root.attributes, "path");
    // With base="button" the fragment is built on top of another one, and its root's attributes
    // become the arguments of that one. Without a base the root is a plain node.
    root.name = Take(root.attributes, "base").value_or("node");

    NodePlan node = ExpandNode(std::move(root), context);
    // The <slot> elements pulled their nodes out of the map during ExpandNode, so what is left
    // found no slot. Unnamed nodes become the last children of the root, while a named group that
    // nobody took is an error.
    for (auto& [slot, nodes] : content) {
      if (!slot.empty()) fragment.element->Fail(fmt::format("there is no slot \"{}\"", slot));
      Append(node.children, std::move(nodes));
    }
    return node;
  }

  NodePlan ExpandNode(Element element, const Context& context) {
    if (element.name == "include") {
      element.name = Evaluate(element.Require("template"), element, context);
      Take(element.attributes, "template");
    }
    ApplyStyles(element, element.name, context, 0);
    for (auto& attribute : element.attributes) {
      attribute.value = Evaluate(attribute.value, element, context);
    }
    Content content;
    // The children belong to whoever wrote them, so they are expanded with this context and handed
    // to the fragment ready-made. They see the values and scope of this place and not the
    // parameters of the widget around them.
    ExpandChildren(element.children, context, content);

    NodePlan node;
    if (element.name == "node") {
      for (auto& [slot, nodes] : content.nodes) {
        if (!slot.empty()) element.Fail("a plain node has no slots");
        node.children = std::move(nodes);
      }
    } else {
      const Fragment fragment = _library.FindFragment(element.name, *context.file, element);
      node = ExpandFragment(fragment, element.attributes, std::move(content.nodes), context.scope,
                            context.depth);
    }
    // A node without an alias is called after its tag, unless an attribute below names it. A
    // fragment root that named itself keeps its name here.
    if (node.aliases.empty()) node.name = element.name;
    // What the fragment took as parameters is gone from the list by now. The rest is set on the
    // fragment's root node, with the user's scope as its origin.
    for (const auto& [name, value] : element.attributes) Set(node, name, value, element, context);
    // These go after the fragment's components because the builder gives a plain field name to the
    // first component that has it, and a "_field" to the last.
    Append(node.components, std::move(content.components));
    return node;
  }

  // A style's attributes and children go before the element's own, which therefore win.
  void ApplyStyles(Element& element, std::string_view tag, const Context& context, int depth) {
    if (depth > kMaxDepth) element.Fail("the style includes itself");
    const std::string names =
        Evaluate(Take(element.attributes, "style").value_or(""), element, context);
    Element merged;
    for (const std::string_view name : SplitWords(names)) {
      Element style = _library.FindStyle(name, tag, *context.file, element);
      // Theme values are filled in before the recursion, which reads the style's own `style`
      // attribute, and before the merge, after which an attribute no longer shows which file it
      // came from.
      if (style.file == _library.Theme().root.file) BindThemeValues(style);
      ApplyStyles(style, tag, context, depth + 1);
      Append(merged.attributes, std::move(style.attributes));
      Append(merged.children, std::move(style.children));
    }
    Append(merged.attributes, std::move(element.attributes));
    Append(merged.children, std::move(element.children));
    element.attributes = std::move(merged.attributes);
    element.children = std::move(merged.children);
  }

  // A widget's parameter "label" must not capture the theme's type size of that name.
  void BindThemeValues(Element& style) {
    for (auto& attribute : style.attributes) {
      attribute.value =
          style.Blame([&] { return Substitute(attribute.value, {}, _library.Theme().values); });
    }
  }

  void ExpandChildren(const std::vector<Element>& children, const Context& context,
                      Content& content) {
    for (Element child : children) {
      if (!IsWanted(child, context)) continue;
      // Taken out early so that Set and ExpandComponent do not store it as a field, and Rounds
      // does not mistake it for a list.
      const std::string slot = Take(child.attributes, "slot").value_or("");
      if (child.name == "repeat") {
        for (const Context& round : Rounds(child, context))
          ExpandChildren(child.children, round, content);
      } else if (child.name == "slot") {
        const std::string* name = child.Find("name");
        // extract removes the nodes from the map, which is how ExpandFragment later sees what was
        // left over. Nodes can thus be placed only once: a second <slot> of that name, or the next
        // round of a repeat, shows its own children instead. A `slot` attribute on the <slot>
        // itself passes the nodes on to that slot of the enclosing tag.
        if (auto given = context.slots->extract(name ? *name : "")) {
          Append(content.nodes[slot], std::move(given.mapped()));
        } else {
          ExpandChildren(child.children, context, content);
        }
      } else if (std::isupper(static_cast<unsigned char>(child.name.front()))) {
        content.components.push_back(ExpandComponent(std::move(child), context));
      } else {
        content.nodes[slot].push_back(ExpandNode(std::move(child), context));
      }
    }
  }

  // if="$label" keeps an element when the text is neither empty nor "false"; unless is the reverse.
  bool IsWanted(Element& element, const Context& context) {
    const auto holds = [&](const std::string& condition) {
      const std::string value = Evaluate(condition, element, context);
      return !value.empty() && value != "false";
    };
    const auto needed = Take(element.attributes, "if");
    const auto barred = Take(element.attributes, "unless");
    return (!needed || holds(*needed)) && (!barred || !holds(*barred));
  }

  // <repeat count="3"> counts $i from 0 and $n from 1. Any other attribute is a list of words, of
  // which each round gets one.
  std::vector<Context> Rounds(const Element& repeat, const Context& context) {
    std::vector<Context> rounds;
    // With label="Yes No" there are two rounds: $label is Yes, $i is 0 and $n is 1 in the first,
    // then No, 1 and 2. Several lists advance side by side, so lists of 2 and 3 words fail. A
    // negative count gives no rounds.
    for (const auto& [name, text] : repeat.attributes) {
      const std::string list = Evaluate(text, repeat, context);
      const auto words = SplitWords(list);
      const std::size_t count =
          name == "count" ? repeat.Blame([&] { return std::max(0, ParseValue<int>(list)); })
                          : words.size();
      if (!rounds.empty() && count != rounds.size()) repeat.Fail("the lists differ in length");
      rounds.resize(count, context);
      for (std::size_t i = 0; i < count; ++i) {
        rounds[i].values["i"] = std::to_string(i);
        rounds[i].values["n"] = std::to_string(i + 1);
        if (name != "count") rounds[i].values[name] = words[i];
      }
    }
    return rounds;
  }

  ComponentPlan ExpandComponent(Element element, const Context& context) {
    element = ExpandBody(std::move(element), context);
    ComponentPlan component{element.name, OriginOf(element, context)};
    for (const auto& [name, value] : element.attributes) {
      component.settings.push_back({name, value, component.origin});
    }
    // Only a component with children gets a body, which the builder hands to Configure. The
    // element goes in whole, attributes included, and is moved last because the loop above still
    // reads it.
    if (!element.children.empty()) component.body.push_back(std::move(element));
    return component;
  }

  // Inside a component the elements are its own to read, but styles, values and repeats work.
  Element ExpandBody(Element element, const Context& context) {
    ApplyStyles(element, element.name, context, 0);
    for (auto& attribute : element.attributes) {
      attribute.value = Evaluate(attribute.value, element, context);
      NoteAssets(attribute.value, element);
    }
    for (Element& child : std::exchange(element.children, {})) {
      if (!IsWanted(child, context)) continue;
      if (child.name != "repeat") {
        element.children.push_back(ExpandBody(std::move(child), context));
        continue;
      }
      for (const Context& round : Rounds(child, context)) {
        // The children are wrapped in a nameless element so that one ExpandBody call expands them
        // all, nested repeats included. The wrapper is then dropped and they join the siblings in
        // place of the <repeat>.
        Append(element.children, ExpandBody({.children = child.children}, round).children);
      }
    }
    return element;
  }

  void Set(NodePlan& node, const std::string& name, const std::string& value,
           const Element& element, const Context& context) {
    // title:text="Hi" sets `text` on the descendant with the alias "title". Only the first colon
    // is split off, so for "row:title:text" the recursion looks for title inside row.
    if (const auto colon = name.find(':'); colon != name.npos) {
      NodePlan* inner = FindInner(node, name.substr(0, colon));
      if (!inner)
        element.Fail(fmt::format("<{}> holds no \"{}\"", element.name, name.substr(0, colon)));
      return Set(*inner, name.substr(colon + 1), value, element, context);
    }

    const Origin origin = OriginOf(element, context);
    if (name == "controller" || name == "with") {
      for (const std::string_view type : SplitWords(value)) {
        node.components.push_back({std::string(type), origin});
      }
      return;
    }
    // A ref names the node only when the element has no name of its own. Unlike a name, it is also
    // stored as a setting below, because the builder has to link it.
    if (name == "name" || (name == "ref" && !value.empty() && !element.Find("name"))) {
      node.name = name == "ref" ? NameFromRef(value) : value;
      node.aliases.push_back({"name", node.name, origin});
    }
    if (name == "name") return;

    const auto& implied = _library.Theme().impliedComponents;
    if (const auto found = implied.find(name); found != implied.end()) {
      // kNoScope keeps an implied component out of the builder's search for refs and handlers,
      // which ends where it meets that scope.
      node.components.push_back({found->second, {kNoScope, origin.file, origin.line}});
    }
    NoteAssets(value, element);
    node.settings.push_back({name, value, origin});
  }

  void NoteAssets(std::string_view value, const Element& element) {
    for (const std::string_view word : SplitWords(value)) {
      if (!word.starts_with('@') || word.find('/') == word.npos) continue;
      // An animator's keys end in semicolons.
      const std::string address(word.substr(1, word.find(';') - 1));
      // An address is listed once, with the place of its first use.
      if (std::ranges::count(_plan.assets, address) > 0) continue;
      _plan.assets.push_back(address);
      _assetUses.push_back({address, element.file, element.line});
    }
  }

  std::string Evaluate(std::string_view text, const Element& element, const Context& context) {
    return element.Blame([&] { return Substitute(text, context.values, _library.Theme().values); });
  }

  Origin OriginOf(const Element& element, const Context& context) {
    // Taken before the push, so for a new file it equals the old size, which is the position the
    // file then gets.
    const auto index = std::ranges::find(_plan.files, element.file) - _plan.files.begin();
    if (index == std::ssize(_plan.files)) _plan.files.push_back(element.file);
    return {context.scope, static_cast<int>(index), element.line};
  }

  TemplateLibrary _library;
  TemplatePlan _plan;
  std::vector<CompiledTemplate::AssetUse> _assetUses;
};

}  // namespace

std::optional<CompiledTemplate> CompileTemplate(const std::string& file,
                                                const TemplateSources& sources) {
  return Compiler(sources).Compile(file);
}

}  // namespace ostrel
