// The base of a plain process-wide object, made on first use and never dropped.
#pragma once

#include <memory>

#include "engine/core/object.h"

namespace ostrel {

template <class T>
class Singleton : public Object {
 public:
  static T& instance() {
    static const auto& _instance = *new std::shared_ptr<T>(std::make_shared<T>());
    return *_instance;
  }
};

}  // namespace ostrel
