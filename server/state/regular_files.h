// Reads what the server keeps and serves, from regular files of a bounded size only: a link to a
// device, a FIFO or a file that never ends would otherwise hold a thread for ever or fill the
// memory of the player's machine.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ostrel::server {

// The most that a file of seeds or keys, which the server writes itself, holds.
inline constexpr std::size_t kMostKeptFileBytes = 64 * 1024;
// The most that a file of the content holds: the largest bundle is a tenth of it.
inline constexpr std::size_t kMostServedFileBytes = 256 * 1024 * 1024;

// Whether it is a regular file, or a link to one.
bool IsRegularFile(const std::filesystem::path& file);

// Follows a link to a regular file. Throws FileError for anything else, and for a file of more than
// `mostBytes`, without reading it; opening it never waits.
std::string ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes);

}  // namespace ostrel::server
