// Bundles are stored with their first bytes XORed with one byte, made of their name and length.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ostrel {

inline constexpr int kScrambleLength = 256;

// Its own inverse. The name is the bundle's plain name, not its storage name.
void ScrambleBundle(std::string_view assetBundleName, std::span<std::uint8_t> bytes);
// The same for the first piece `start` of a bundle that is `wholeLength` long, read piece by piece.
void ScrambleBundle(std::string_view assetBundleName, std::span<std::uint8_t> start,
                    std::uint64_t wholeLength);

}  // namespace ostrel
