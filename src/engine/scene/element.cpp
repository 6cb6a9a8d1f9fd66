/*
 * Looks up an element's attributes and turns failures into errors that carry its file and line:
 * Require relies on Find, and a missing attribute ends in Fail, which throws.
 */
#include "engine/scene/element.h"

#include <algorithm>

#include <fmt/format.h>

namespace ostrel {

// The base is built first, so the message is formatted before the members move from `file` and
// `reason`.
TemplateError::TemplateError(std::string file, int line, std::string reason)
    : AssetError(fmt::format("{}:{}: {}", file, line, reason)),
      _file(std::move(file)),
      _line(line),
      _reason(std::move(reason)) {}

const std::string* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  // Of several attributes with the same name, the first counts. The pointer leads into
  // `attributes` and lasts only until that list changes.
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::Require(std::string_view attribute) const {
  if (const std::string* value = Find(attribute)) return *value;
  Fail(fmt::format("<{}> needs {}", name, attribute));
}

void Element::Fail(std::string_view message) const {
  throw TemplateError(file, line, std::string(message));
}

}  // namespace ostrel
