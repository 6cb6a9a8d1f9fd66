// Makes a component known to templates. In its source file, inside namespace ostrel:
//
//   OSTREL_REGISTER(VolumePopup, _hint, _level, OnClickListen);
//
// The list holds the fields that a template sets and a clone copies, and the methods that a
// template binds. A field is a value (see field_value.h), an enumeration, a Ref, an AssetPtr, an
// Event, a registered record, or a vector of those. A handler takes nothing, or one bool, number,
// text or enumeration, and may be a coroutine.
#pragma once

#include <type_traits>

#include "engine/core/for_each.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_kinds.h"

#define OSTREL_DESCRIBE_MEMBER(member) ::ostrel::DescribeMember<Self, &Self::member>(#member),

#define OSTREL_REGISTER(Name, ...)                                                           \
  const ::ostrel::ComponentType& Name::StaticType() {                                        \
    static const ::ostrel::ComponentType type = ::ostrel::DescribeComponent<Name>(           \
        #Name, &Base::StaticType(), {OSTREL_FOR_EACH(OSTREL_DESCRIBE_MEMBER, __VA_ARGS__)}); \
    return type;                                                                             \
  }                                                                                          \
  [[maybe_unused]] static const bool kIsRegistered##Name =                                   \
      ::ostrel::ComponentType::Register(#Name, &Name::StaticType)

// Lets a plain struct be a field, set as "record.member". It comes before the component's own line.
#define OSTREL_REGISTER_RECORD(Name, ...)                                                       \
  template <>                                                                                   \
  struct detail::RecordMembers<Name> {                                                          \
    using Self = Name;                                                                          \
    static std::span<const FieldInfo> Fields() {                                                \
      static const FieldInfo fields[] = {OSTREL_FOR_EACH(OSTREL_DESCRIBE_MEMBER, __VA_ARGS__)}; \
      return fields;                                                                            \
    }                                                                                           \
  }

namespace ostrel {
namespace detail {

template <class Result, class Class>
void ParameterOf(Result (Class::*)());
template <class Result, class Class>
void ParameterOf(Result (Class::*)() const);
template <class Result, class Class, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

template <class T>
T ConvertArgument(const HandlerArgument& argument) {
  if (const auto* text = std::get_if<std::string>(&argument)) return ParseValue<T>(*text);
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<T>(*flag);
    if (const auto* whole = std::get_if<int>(&argument)) return static_cast<T>(*whole);
    if (const auto* real = std::get_if<float>(&argument)) return static_cast<T>(*real);
  }
  throw std::invalid_argument("the handler needs an argument that its event does not give");
}

}  // namespace detail

template <class T, auto kField>
  requires std::is_member_object_pointer_v<decltype(kField)>
FieldInfo DescribeMember(std::string_view name) {
  using Value = std::remove_reference_t<decltype(std::declval<T&>().*kField)>;
  using Holder = std::conditional_t<std::derived_from<T, Component>, Component, T>;
  return {name, &detail::kFieldType<Value>, [](void* holder) -> void* {
            return &(static_cast<T*>(static_cast<Holder*>(holder))->*kField);
          }};
}

template <class T, auto kMethod>
  requires std::is_member_function_pointer_v<decltype(kMethod)>
HandlerInfo DescribeMember(std::string_view name) {
  using Parameter = decltype(detail::ParameterOf(kMethod));
  if constexpr (std::is_void_v<Parameter>) {
    return {name,
            [](Component& target, const HandlerArgument&) { (static_cast<T&>(target).*kMethod)(); },
            [](std::string_view) { throw std::invalid_argument("the handler takes no argument"); }};
  } else {
    return {name,
            [](Component& target, const HandlerArgument& argument) {
              (static_cast<T&>(target).*kMethod)(detail::ConvertArgument<Parameter>(argument));
            },
            [](std::string_view text) { ParseValue<Parameter>(text); }};
  }
}

template <class T>
ComponentType DescribeComponent(std::string_view name, const ComponentType* base,
                                std::initializer_list<ComponentType::Member> members) {
  ComponentType::Factory factory = nullptr;
  if constexpr (std::is_default_constructible_v<T>) {
    factory = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
  }
  return ComponentType(name, base, factory, members);
}

}  // namespace ostrel
