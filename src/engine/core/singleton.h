// The base of a plain process-wide object, made on first use and never dropped.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/object.h"

namespace ostrel {

// `Base`, an Object, lets a template share the body of a class that is not one.
template <class T, class Base = Object>
class Singleton : public Base {
  static_assert(std::derived_from<Base, Object>);

 public:
  static T& instance() {
    static const auto& _instance = *new std::shared_ptr<T>(std::make_shared<T>());
    return *_instance;
  }
};

}  // namespace ostrel
