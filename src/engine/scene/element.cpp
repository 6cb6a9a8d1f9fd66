#include "engine/scene/element.h"

#include <algorithm>

#include <fmt/format.h>

namespace ostrel {

const std::string* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::Require(std::string_view attribute) const {
  if (const std::string* value = Find(attribute)) return *value;
  Fail(fmt::format("<{}> needs {}", name, attribute));
}

void Element::Fail(std::string_view message) const {
  throw TemplateError(fmt::format("{}:{}: {}", file, line, message));
}

}  // namespace ostrel
