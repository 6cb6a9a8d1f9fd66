/*
 * Demangles a type's name and drops a leading ostrel::, so that ostrel::Clock reads Clock.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace ostrel {

std::string TypeName(const std::type_info& type) {
  // The demangler's buffer comes from malloc; null means failure, and the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kNamespace = "ostrel::";
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  return std::string(name);
}

}  // namespace ostrel
