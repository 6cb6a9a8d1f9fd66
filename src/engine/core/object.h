// The counted base of everything that can die while something still waits on it or points at it.
#pragma once

#include <atomic>
#include <memory>

#include "engine/core/cancellation.h"

namespace ostrel {

// What remains of an object for those who refer to it.
struct Lifetime {
  enum class Stage { Alive, Destroyed, Gone };
  std::atomic<Stage> stage = Stage::Alive;
};

// Nodes, components, requests, schedulers and loaders derive from this. A member coroutine keeps
// its object in memory until it ends, so an object that has one is made with std::make_shared.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A destroyed object has left the game, though it stays readable while it is pinned.
  bool IsDestroyed() const { return _lifetime->stage != Lifetime::Stage::Alive; }

  // Cancelled when the object is destroyed.
  CancellationToken DestroyToken() const { return CancellationToken(_lifetime); }

  const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

  // Keeps the object in memory for as long as the result is held.
  virtual std::shared_ptr<const void> Pin() const;

 protected:
  void MarkDestroyed() { _lifetime->stage = Lifetime::Stage::Destroyed; }

 private:
  std::shared_ptr<Lifetime> _lifetime;
};

// The base of a class that has member coroutines and needs no pin, because it stays until the
// engine has shut down: a system, a static object, a test fixture.
struct OutlivesTasks {};

}  // namespace ostrel
