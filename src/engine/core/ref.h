// Weak references to objects, and the owners that callbacks are tied to.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "engine/core/object.h"

namespace ostrel {

class BrokenRef : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class RefBase {
 public:
  // False when empty, and from the moment the object is destroyed.
  explicit operator bool() const { return _lifetime && _lifetime->stage == Lifetime::Stage::Alive; }

  // Two references are equal when they were made from the same object, alive or not.
  friend bool operator==(const RefBase& a, const RefBase& b) { return a._lifetime == b._lifetime; }

  const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

 protected:
  RefBase() = default;
  explicit RefBase(std::shared_ptr<Lifetime> lifetime) : _lifetime(std::move(lifetime)) {}

  void CheckUsable() const {
    if (!_lifetime || _lifetime->stage == Lifetime::Stage::Gone) ThrowUnusable();
  }

 private:
  [[noreturn]] void ThrowUnusable() const;

  std::shared_ptr<Lifetime> _lifetime;
};

// Refers to an object without keeping it. A destroyed object can still be used through it while
// its memory lasts; after that, and when empty, use throws BrokenRef. T may be incomplete.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : RefBase(object ? object->GetLifetime() : nullptr), _target(object) {}

  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : RefBase(other), _target(other._target) {}

  // Refers to `part`, an interface or a member that lives as long as `whole`.
  Ref(const Object& whole, T* part) : RefBase(whole.GetLifetime()), _target(part) {}

  T* operator->() const {
    CheckUsable();
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // The object while it is alive, else null. Do not keep the pointer across a wait.
  T* Get() const { return *this ? _target : nullptr; }

  // The same object as a U; empty when it is none, or destroyed.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  template <class>
  friend class Ref;

  T* _target = nullptr;
};

// What a subscription, tween, timer or callback is tied to: it ends when its owner is destroyed.
class Owner {
 public:
  Owner(const Object* object) : _lifetime(object->GetLifetime()) {}
  Owner(const Object& object) : Owner(&object) {}
  Owner(const RefBase& ref) : _lifetime(ref.GetLifetime()) {}

  // For a callback that captures nothing that can die.
  static Owner Forever() { return Owner(); }

  bool IsAlive() const {
    return _lifetime ? _lifetime->stage == Lifetime::Stage::Alive : _isForever;
  }

 private:
  Owner() : _isForever(true) {}

  std::shared_ptr<const Lifetime> _lifetime;
  bool _isForever = false;
};

}  // namespace ostrel
