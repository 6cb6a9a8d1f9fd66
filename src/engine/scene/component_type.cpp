/*
 * Finds component classes by name, and their fields and handlers within them, and copies fields
 * from one component to another. Register stores a function that returns the type, which Find
 * calls on a match. During a copy, CloneMap pairs originals with their copies, so that references
 * can be turned towards the copies.
 */
#include "engine/scene/component_type.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace ostrel {
namespace {

// Built on first use, so it is ready even for a call made while other static objects are being set
// up. The keys are views: the text of a name must outlive the registry.
auto& Registry() {
  static std::unordered_map<std::string_view, const ComponentType& (*)()> registry;
  return registry;
}

std::vector<AssetKind>& AssetKinds() {
  static std::vector<AssetKind> kinds;
  return kinds;
}

// Whether `written` is `field` without its underscore, or that with dashes for capitals.
bool IsSpellingOf(std::string_view written, std::string_view field) {
  if (field.starts_with('_')) field.remove_prefix(1);
  std::size_t at = 0;
  // For `_fontSize`, "font-size" matches "font" letter by letter, then "-s" is read as 'S'. "font"
  // alone runs out at the 'S', and "font-sizes" fails at the end with a letter left over.
  for (const char letter : field) {
    if (at == written.size()) return false;
    const bool isDashed = written[at] == '-' && at + 1 < written.size();
    if (letter != (isDashed ? std::toupper(written[++at]) : written[at])) return false;
    ++at;
  }
  return at == written.size();
}

}  // namespace

void CloneMap::Add(const Node& original, Node& copy) {
  // Keyed by lifetime, which a reference carries too, so Find need not touch the object itself.
  _copies.emplace(original.GetLifetime().get(), &copy);
}

void CloneMap::Add(const Component& original, Component& copy) {
  _copies.emplace(original.GetLifetime().get(), &copy);
  _components.emplace_back(&original, &copy);
}

Object* CloneMap::Find(const RefBase& original) const {
  const auto found = _copies.find(original.GetLifetime().get());
  return found == _copies.end() ? nullptr : found->second;
}

HandlerBinding CloneMap::Map(HandlerBinding binding) const {
  // Only the target changes; the handler and its argument stay the same.
  binding.target = Map(binding.target);
  return binding;
}

void FieldType::Link(void*, Node&) const {
  throw std::invalid_argument("the field is not a reference");
}

std::string_view HandlerBinding::Name() const {
  return handler->name;
}

void HandlerBinding::Invoke(const HandlerArgument& value) const {
  if (!target) return;
  // An argument kept in the binding takes precedence over the value that the caller passes.
  RunGuarded([&] { handler->invoke(*target, argument ? HandlerArgument(*argument) : value); });
}

// The span views a growing vector, so a later RegisterFieldAssetKind may leave it dangling.
std::span<const AssetKind> FieldAssetKinds() {
  return AssetKinds();
}

AssetKind RegisterFieldAssetKind(AssetKind kind) {
  return AssetKinds().emplace_back(kind);
}

const FieldInfo* FindFieldInfo(std::span<const FieldInfo> fields, std::string_view name) {
  // From the back, so that a derived class's field hides its base's.
  const FieldInfo* loose = nullptr;
  for (const FieldInfo& field : fields | std::views::reverse) {
    if (field.name == name) return &field;
    // A loose match is only remembered, because an exact one further on still wins, even a base's
    // over a derived class's. Among loose ones the first met from the back stays.
    if (!loose && IsSpellingOf(name, field.name)) loose = &field;
  }
  return loose;
}

ComponentType::ComponentType(std::string_view name, const ComponentType* base, Factory factory,
                             std::initializer_list<Member> members)
    : _name(name), _base(base), _factory(factory) {
  // The base's fields come first, which the search from the back in FindFieldInfo depends on.
  // Handlers are not copied; FindHandler climbs to the base for them.
  if (base) _fields = base->_fields;
  for (const Member& member : members) {
    if (const auto* field = std::get_if<FieldInfo>(&member)) {
      _fields.push_back(*field);
    } else {
      _handlers.push_back(std::get<HandlerInfo>(member));
    }
  }
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second();
}

bool ComponentType::Register(std::string_view name, const ComponentType& (*type)()) {
  // False when the name is taken, and the earlier entry stays.
  return Registry().emplace(name, type).second;
}

bool ComponentType::DerivesFrom(const ComponentType& other) const {
  return this == &other || (_base && _base->DerivesFrom(other));
}

std::shared_ptr<Component> ComponentType::Create() const {
  if (!_factory) throw std::invalid_argument(fmt::format("{} is abstract", _name));
  return _factory();
}

Field ComponentType::FindField(Component& component, std::string_view path) const {
  // "list.0" looks up "list" among the fields, then asks its type for the part "0". Without a dot,
  // `dot` is npos and substr takes the whole path. An empty part ends the loop and is returned.
  auto dot = path.find('.');
  const FieldInfo* info = FindFieldInfo(_fields, path.substr(0, dot));
  Field field = info ? info->Of(&component) : Field();
  while (field && dot != path.npos) {
    path.remove_prefix(dot + 1);
    dot = path.find('.');
    field = field.type->Part(field.address, path.substr(0, dot));
  }
  return field;
}

const HandlerInfo* ComponentType::FindHandler(std::string_view name) const {
  const auto found = std::ranges::find(_handlers, name, &HandlerInfo::name);
  if (found != _handlers.end()) return &*found;
  return _base ? _base->FindHandler(name) : nullptr;
}

void ComponentType::CopyFields(Component& to, const Component& from, const CloneMap& map) const {
  for (const FieldInfo& field : _fields) {
    // The cast is needed because `address` takes a mutable holder; Copy receives the source as
    // const again.
    field.type->Copy(field.address(&to), field.address(const_cast<Component*>(&from)), map);
  }
}

}  // namespace ostrel
