#include "engine/scene/field_kinds.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace ostrel::detail {

void ThrowMissingComponent(const Node& node, const std::type_info& type) {
  throw std::invalid_argument(
      fmt::format("the node \"{}\" has no {}", node.Name(), TypeName(type)));
}

// Several handlers are written with spaces between them. They join those bound before, so that a
// widget keeps its own when a screen adds one.
void ParseBindings(EventBindings& event, std::string_view text, FieldContext& context) {
  for (const std::string_view call : SplitWords(text)) {
    event.bindings.push_back(context.FindHandler(call));
  }
}

std::optional<std::size_t> ParseListIndex(std::string_view key) {
  std::uint8_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return index;
}

}  // namespace ostrel::detail
