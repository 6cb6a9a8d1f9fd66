// What templates, clones and animators know of a component class: its fields and handlers by name.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

// Looks up the names that a template's attribute can hold. Each throws for an unknown one.
class FieldContext {
 public:
  virtual ~FieldContext() = default;

  // "." is the node that carries the attribute.
  virtual Node& FindNode(std::string_view name) = 0;
  // "Name" or "Name(argument)".
  virtual HandlerBinding FindHandler(std::string_view call) = 0;
  // "@bundle/path" or "@bundle/path#asset".
  virtual AssetPtr<Asset> FindAsset(std::string_view address, const AssetKind& kind) = 0;
};

// The copies made so far in a clone.
class CloneMap {
 public:
  void Add(const Node& original, Node& copy);
  void Add(const Component& original, Component& copy);
  const auto& Components() const { return _components; }

  // The copy of an object inside the cloned subtree; one outside it stays as it is.
  template <class T>
  Ref<T> Map(const Ref<T>& original) const {
    Object* copy = Find(original);
    return copy ? Ref<T>(*copy, dynamic_cast<T*>(copy)) : original;
  }
  HandlerBinding Map(HandlerBinding binding) const;

 private:
  Object* Find(const RefBase& original) const;

  std::unordered_map<const Lifetime*, Object*> _copies;
  std::vector<std::pair<const Component*, Component*>> _components;
};

class FieldType;

// One field of one object.
struct Field {
  const FieldType* type = nullptr;
  void* address = nullptr;

  explicit operator bool() const { return type != nullptr; }

  // The field itself if it is exactly a T, else null.
  template <class T>
  T* As() const;
};

// What can be done with the fields of one C++ type. register.h has the kinds.
class FieldType {
 public:
  virtual const std::type_info& CppType() const = 0;
  virtual void Parse(void* field, std::string_view text, FieldContext& context) const = 0;
  virtual void Copy(void* to, const void* from, const CloneMap& map) const = 0;

  // Points a reference at `node` or at its component; a list grows by one.
  virtual void Link(void* field, Node& node) const;
  // A record's member by name or a list's item by index; empty when there is none.
  virtual Field Part(void* /*field*/, std::string_view /*key*/) const { return {}; }
  // Whether it is, or holds, a reference that a template must bind and did not.
  virtual bool IsUnbound(const void* /*field*/) const { return false; }
  virtual EventBindings* AsEvent(void* /*field*/) const { return nullptr; }

 protected:
  ~FieldType() = default;
};

template <class T>
T* Field::As() const {
  return type && type->CppType() == typeid(T) ? static_cast<T*>(address) : nullptr;
}

struct FieldInfo {
  std::string_view name;
  const FieldType* type;
  // Takes the Component for a component's field, and the record for a record's.
  void* (*address)(void* holder);

  Field Of(void* holder) const { return {type, address(holder)}; }
};

struct HandlerInfo {
  std::string_view name;
  void (*invoke)(Component& target, const HandlerArgument& argument);
  // Throws when a written argument does not fit the method.
  void (*checkArgument)(std::string_view text);
};

class ComponentType {
 public:
  using Factory = std::shared_ptr<Component> (*)();
  using Member = std::variant<FieldInfo, HandlerInfo>;

  ComponentType(std::string_view name, const ComponentType* base, Factory factory,
                std::initializer_list<Member> members);

  // Null for an unknown name.
  static const ComponentType* Find(std::string_view name);
  static bool Register(std::string_view name, const ComponentType& (*type)());

  std::string_view Name() const { return _name; }
  bool DerivesFrom(const ComponentType& other) const;
  std::shared_ptr<Component> Create() const;

  // With those of the bases.
  std::span<const FieldInfo> Fields() const { return _fields; }
  // `path` is "name", "record.member" or "list.0". "color" also finds `_color`, and "font-size"
  // `_fontSize`. Empty when there is no such field.
  Field FindField(Component& component, std::string_view path) const;
  const HandlerInfo* FindHandler(std::string_view name) const;

  void CopyFields(Component& to, const Component& from, const CloneMap& map) const;

 private:
  std::string_view _name;
  const ComponentType* _base;
  Factory _factory;
  std::vector<FieldInfo> _fields;
  std::vector<HandlerInfo> _handlers;
};

// The kinds of asset that registered fields hold, which a template therefore loads with itself.
std::span<const AssetKind> FieldAssetKinds();
AssetKind RegisterFieldAssetKind(AssetKind kind);

// The entry of `fields` that a template means by `name`, or null.
const FieldInfo* FindFieldInfo(std::span<const FieldInfo> fields, std::string_view name);

}  // namespace ostrel
