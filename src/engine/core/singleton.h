// The base of a plain process-wide object, made on first use and kept to the end of the process,
// or of the run of the game: the next run in the same process gets one anew.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/process_state.h"

namespace ostrel {

// `Base`, an Object, lets a template share the body of a class that is not one.
template <class T, class Base = Object>
class Singleton : public Base {
  static_assert(std::derived_from<Base, Object>);

 public:
  static T& instance() {
    static std::shared_ptr<T>* const _instance = [] {
      ForgetsBetweenRuns([] { *_instance = std::make_shared<T>(); });
      return new std::shared_ptr<T>(std::make_shared<T>());
    }();
    return **_instance;
  }
};

}  // namespace ostrel
