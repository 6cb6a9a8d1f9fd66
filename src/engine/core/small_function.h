// A callable that is kept in place up to a few words, where `std::function` keeps only the
// smallest in place and takes a heap block for the rest. A larger one goes to the block pool. It
// moves but does not copy.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/block_pool.h"

namespace ostrel {

template <class Signature>
class SmallFunction;

template <class R, class... Args>
class SmallFunction<R(Args...)> {
 public:
  static constexpr std::size_t kInPlace = 64;

  SmallFunction() = default;
  SmallFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  template <class F, class D = std::decay_t<F>>
    requires(!std::same_as<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>)
  SmallFunction(F&& function) {  // NOLINT(google-explicit-constructor)
    // A null pointer or an empty std::function of this signature leaves this empty too, so that
    // the bool test does not report a callable that cannot be called.
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                  std::same_as<D, std::function<R(Args...)>>) {
      if (!function) return;
    }
    if constexpr (IsInPlace<D>()) {
      new (_storage) D(std::forward<F>(function));
      _ops = &kInPlaceOps<D>;
    } else {
      D* const held = new (detail::TakeBlock(sizeof(D))) D(std::forward<F>(function));
      new (_storage) D*(held);
      _ops = &kPooledOps<D>;
    }
  }

  SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  SmallFunction(const SmallFunction&) = delete;
  SmallFunction& operator=(const SmallFunction&) = delete;
  ~SmallFunction() { Reset(); }

  explicit operator bool() const { return _ops != nullptr; }

  // Must not be called when empty, as there is no table to call through.
  R operator()(Args... args) const { return _ops->call(_storage, std::forward<Args>(args)...); }

 private:
  struct Ops {
    R (*call)(void* storage, Args&&... args);
    // Also ends what was at `from`, so the source must not be destroyed again.
    void (*move)(void* from, void* to);
    void (*destroy)(void* storage);
  };

  template <class D>
  static constexpr bool IsInPlace() {
    // The move must not throw because moving a SmallFunction is noexcept. With 8-byte pointers, a
    // lambda that captures eight takes 64 bytes and stays in place; a ninth makes it 72 and sends
    // it to the pool.
    return sizeof(D) <= kInPlace && alignof(D) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<D>;
  }

  template <class D>
  static constexpr Ops kInPlaceOps{
      .call = [](void* storage, Args&&... args) -> R {
        return std::invoke(*static_cast<D*>(storage), std::forward<Args>(args)...);
      },
      .move =
          [](void* from, void* to) {
            new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
          },
      .destroy = [](void* storage) { static_cast<D*>(storage)->~D(); },
  };

  template <class D>
  static constexpr Ops kPooledOps{
      .call = [](void* storage, Args&&... args) -> R {
        return std::invoke(**static_cast<D**>(storage), std::forward<Args>(args)...);
      },
      .move = [](void* from, void* to) { new (to) D*(*static_cast<D**>(from)); },
      .destroy =
          [](void* storage) {
            D* const held = *static_cast<D**>(storage);
            held->~D();
            // The size must be the one that the block was taken with.
            detail::GiveBackBlock(held, sizeof(D));
          },
  };

  // Expects this to be empty, since it overwrites the storage without destroying anything;
  // assignment calls Reset first. The other is left empty, so its destructor does nothing.
  void TakeFrom(SmallFunction& other) noexcept {
    if (!other._ops) return;
    other._ops->move(other._storage, _storage);
    _ops = std::exchange(other._ops, nullptr);
  }

  void Reset() {
    // The table is cleared before the callable is destroyed, so a destructor that reaches back
    // here finds it empty and does not destroy it twice.
    if (_ops) std::exchange(_ops, nullptr)->destroy(_storage);
  }

  alignas(std::max_align_t) mutable std::byte _storage[kInPlace];
  const Ops* _ops = nullptr;
};

}  // namespace ostrel
