/*
 * Gives each object a shared lifetime record that tokens and references can still read once the
 * object is gone.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace ostrel {

Object::Object() : _lifetime(std::make_shared<Lifetime>()) {}

Object::~Object() {
  _lifetime->stage = Lifetime::Stage::Gone;
}

std::shared_ptr<const void> Object::Pin() const {
  // Empty when no shared_ptr owns the object, and also while its constructor runs.
  if (auto self = weak_from_this().lock()) return self;
  throw std::logic_error(TypeName(typeid(*this)) +
                         " starts a task, so it must be made with std::make_shared");
}

void RefBase::ThrowUnusable() const {
  // No lifetime at all means the reference was empty.
  throw BrokenRef(_lifetime ? "used a reference to an object that is gone"
                            : "used an empty reference");
}

}  // namespace ostrel
