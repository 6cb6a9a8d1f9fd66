// Guards that undo something on every way out of a scope, errors and cancellation included.
#pragma once

#include <utility>

#include "engine/core/log.h"

namespace ostrel {

// Holds a flag true.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { _flag = false; }

 private:
  bool& _flag;
};

// const ScopeExit hide([this] { _spinner->SetActive(false); });
template <class Function>
class ScopeExit {
 public:
  explicit ScopeExit(Function function) : _function(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { RunGuarded(_function); }

 private:
  Function _function;
};

// Puts something back on every way out of a scope, unless the work was kept: for a mark that
// changes ahead of the answer.
//
//   Rollback putBack([this] { SetFavorite(!_isFavorite); });
//   co_await request->Post();
//   if (request->ok) putBack.Keep();
template <class Function>
class Rollback {
 public:
  explicit Rollback(Function function) : _function(std::move(function)) {}
  Rollback(const Rollback&) = delete;
  Rollback& operator=(const Rollback&) = delete;
  ~Rollback() {
    if (!_isKept) RunGuarded(_function);
  }

  void Keep() { _isKept = true; }

 private:
  Function _function;
  bool _isKept = false;
};

}  // namespace ostrel
