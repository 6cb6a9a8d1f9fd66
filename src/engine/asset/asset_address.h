// How one asset names another: "bundle/path" or "bundle/path#asset".
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

struct AssetAddress {
  std::string_view bundle;
  // Without a name, the address means the bundle's first asset of the wanted kind.
  std::optional<std::string_view> asset;

  // The result points into `address`.
  static AssetAddress Parse(std::string_view address) {
    const std::size_t mark = address.find('#');
    if (mark == std::string_view::npos) return {address, std::nullopt};
    return {address.substr(0, mark), address.substr(mark + 1)};
  }
};

}  // namespace ostrel
