// Readable names of C++ types, for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace ostrel {

std::string TypeName(const std::type_info& type);

}  // namespace ostrel
