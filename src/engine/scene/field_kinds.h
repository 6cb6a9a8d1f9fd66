// The kinds of field that a template can set: values, references, assets, events, lists, records.
#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/field_value.h"

namespace ostrel::detail {

[[noreturn]] void ThrowMissingComponent(const Node& node, const std::type_info& type);
void ParseBindings(EventBindings& event, std::string_view text, FieldContext& context);
// Reads into eight bits, so the keys "0" to "255" are indices. "256", "-1", "2x" and an empty key
// give nullopt, which keeps a mistyped key from growing a list without bound.
std::optional<std::size_t> ParseListIndex(std::string_view key);

// The base of the kinds below. A field travels as a bare `void*`, and Get casts it back unchecked,
// so the address must be that of a T, the type that CppType reports.
template <class T>
class FieldOf : public FieldType {
 public:
  const std::type_info& CppType() const final { return typeid(T); }
  void Copy(void* to, const void* from, const CloneMap&) const override {
    // A type that cannot be assigned is skipped, and the clone keeps what its own constructor
    // made.
    if constexpr (std::is_copy_assignable_v<T>) Get(to) = Get(from);
  }

 protected:
  ~FieldOf() = default;
  static T& Get(void* field) { return *static_cast<T*>(field); }
  static const T& Get(const void* field) { return *static_cast<const T*>(field); }
};

// The kind for a type without a specialisation below. ParseValue is also looked up in the
// namespace of T when this is instantiated, so an overload beside the type is found.
template <class T>
struct FieldKind final : FieldOf<T> {
  void Parse(void* field, std::string_view text, FieldContext&) const override {
    ParseValue(text, this->Get(field));
  }
};

// The kinds have no state, so one object for each type serves all its fields, and a Field can
// point to it.
template <class T>
inline constexpr FieldKind<T> kFieldType;

template <class T>
struct FieldKind<std::optional<T>> final : FieldOf<std::optional<T>> {
  void Parse(void* field, std::string_view text, FieldContext&) const override {
    // The old value is dropped before parsing. An optional Vec3 given "1 2" therefore takes z from
    // a new vector, not from the one it held. No text makes the optional empty again.
    ParseValue(text, this->Get(field).emplace());
  }
};

// Shared by Ref and OptionalRef. Parse only finds the node; Link then decides what of it is
// stored, the node itself or its component of type T.
template <class Reference, class T>
struct ReferenceKind : FieldOf<Reference> {
  void Parse(void* field, std::string_view text, FieldContext& context) const final {
    Link(field, context.FindNode(text));
  }
  void Link(void* field, Node& node) const final {
    if constexpr (std::is_same_v<T, Node>) {
      this->Get(field) = Ref<Node>(node);
    } else if (!(this->Get(field) = node.GetComponent<T>())) {
      ThrowMissingComponent(node, typeid(T));
    }
  }
  void Copy(void* to, const void* from, const CloneMap& map) const final {
    // A plain assignment would leave the clone pointing into the original, so the reference is
    // translated through the map.
    this->Get(to) = map.Map<T>(this->Get(from));
  }

 protected:
  ~ReferenceKind() = default;
};

template <class T>
struct FieldKind<Ref<T>> final : ReferenceKind<Ref<T>, T> {
  // Reports a reference that was left empty. OptionalRef below has no such override, and that is
  // the only difference between the two.
  bool IsUnbound(const void* field) const override { return !this->Get(field); }
};

template <class T>
struct FieldKind<OptionalRef<T>> final : ReferenceKind<OptionalRef<T>, T> {};

template <class T>
struct FieldKind<AssetPtr<T>> final : FieldOf<AssetPtr<T>> {
  // Registered during static initialisation, not at the first Parse.
  static inline const AssetKind kKind = RegisterFieldAssetKind(AssetKind::Of<T>());

  void Parse(void* field, std::string_view text, FieldContext& context) const override {
    // Empty text clears the pointer without a lookup. The cast checks nothing, so it depends on
    // FindAsset returning an asset of the kind it was asked for.
    this->Get(field) =
        std::static_pointer_cast<const T>(text.empty() ? nullptr : context.FindAsset(text, kKind));
  }
};

// A clone gets the handlers that the template bound, and none of the subscribers.
template <class... Args>
struct FieldKind<Event<Args...>> final : FieldOf<Event<Args...>> {
  void Parse(void* field, std::string_view text, FieldContext& context) const override {
    ParseBindings(this->Get(field), text, context);
  }
  // Adds to the bindings that the target already has, whereas a list is cleared first.
  void Copy(void* to, const void* from, const CloneMap& map) const override {
    for (const HandlerBinding& binding : this->Get(from).bindings) {
      this->Get(to).bindings.push_back(map.Map(binding));
    }
  }
  // EventBindings is the second base of Event, so its address can differ from the field's. The
  // typed conversion adjusts it; a cast straight from `void*` would not.
  EventBindings* AsEvent(void* field) const override { return &this->Get(field); }
};

// Written as words, one for each item, or item by item as "list.0".
template <class T>
struct FieldKind<std::vector<T>> final : FieldOf<std::vector<T>> {
  // Replaces the whole list. Since commas separate words too, an item cannot span several: "1 2, 3
  // 4" for a list of Vec2 gives four items, (1, 1) to (4, 4). Such items are set one by one.
  void Parse(void* field, std::string_view text, FieldContext& context) const override {
    this->Get(field).clear();
    for (const std::string_view word : SplitWords(text)) {
      kFieldType<T>.Parse(&this->Get(field).emplace_back(), word, context);
    }
  }
  // Appends, so linking three nodes in turn gives three items.
  void Link(void* field, Node& node) const override {
    kFieldType<T>.Link(&this->Get(field).emplace_back(), node);
  }
  Field Part(void* field, std::string_view key) const override {
    const auto index = ParseListIndex(key);
    if (!index) return {};
    // Grows the list to reach the index: "2" on an empty list makes three items, of which the
    // first two hold defaults. Growing may move the items, so an earlier Part of this list must
    // not be used afterwards.
    if (this->Get(field).size() <= *index) this->Get(field).resize(*index + 1);
    return {&kFieldType<T>, &this->Get(field)[*index]};
  }
  void Copy(void* to, const void* from, const CloneMap& map) const override {
    this->Get(to).clear();
    for (const T& item : this->Get(from))
      kFieldType<T>.Copy(&this->Get(to).emplace_back(), &item, map);
  }
  // One unbound item is enough, such as a gap left by Part. An empty list counts as bound.
  bool IsUnbound(const void* field) const override {
    return std::ranges::any_of(this->Get(field),
                               [](const T& item) { return kFieldType<T>.IsUnbound(&item); });
  }
};

// Specialised by OSTREL_REGISTER_RECORD.
template <class T>
struct RecordMembers;

// Chosen once RecordMembers<T> is specialised. The registration must be visible before
// FieldKind<T> is first used, or the plain kind above is taken.
template <class T>
  requires requires { RecordMembers<T>::Fields(); }
struct FieldKind<T> final : FieldOf<T> {
  void Parse(void*, std::string_view, FieldContext&) const override {
    throw std::invalid_argument("a record is set member by member, as record.member");
  }
  Field Part(void* field, std::string_view key) const override {
    const FieldInfo* member = FindFieldInfo(RecordMembers<T>::Fields(), key);
    return member ? member->Of(field) : Field();
  }
  // Only registered members are copied; the others keep what the target already has.
  void Copy(void* to, const void* from, const CloneMap& map) const override {
    for (const FieldInfo& member : RecordMembers<T>::Fields()) {
      member.type->Copy(member.address(to), member.address(const_cast<void*>(from)), map);
    }
  }
  bool IsUnbound(const void* field) const override {
    return std::ranges::any_of(RecordMembers<T>::Fields(), [field](const FieldInfo& member) {
      return member.type->IsUnbound(member.address(const_cast<void*>(field)));
    });
  }
};

}  // namespace ostrel::detail
