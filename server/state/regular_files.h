// Reads what the server keeps and serves, from regular files of a bounded size only: a link to a
// device, a FIFO or a file that never ends would otherwise hold a thread for ever or fill the
// memory of the player's machine.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::server {

// The most that a file of seeds or keys, which the server writes itself, holds.
inline constexpr std::size_t kMostKeptFileBytes = 64 * 1024;
// The most that a file of the content holds: the largest bundle is a tenth of it.
inline constexpr std::size_t kMostServedFileBytes = 256 * 1024 * 1024;

// Whether it is a regular file, or a link to one.
bool IsRegularFile(const std::filesystem::path& file);

enum class Links { kFollowed, kRefused };

// Follows a link to a regular file unless told not to. Throws FileError for anything else, and for
// a file of more than `mostBytes`, without reading it; opening it never waits.
std::string ReadRegularFile(const std::filesystem::path& file, std::size_t mostBytes,
                            Links links = Links::kFollowed);

// Moves a file that the server cannot use beside its place, as NAME.damaged (or .damaged-2 and on),
// where what it held may still be mended by hand and is never written over. A link is moved, not
// what it leads to. False when every such place is taken.
bool SetAside(const std::filesystem::path& file);

// What the server keeps in a file of its data folder, such as a key: nothing when the file is
// missing, and its content when it is a regular file of its own, of at most kMostKeptFileBytes,
// that `isSound` takes. Anything else in its place, a link, a FIFO, a device, a file too long or
// one that holds no `what`, is set aside and named in the log, and counts as missing: the caller
// makes it again.
std::optional<std::string> ReadKeptFile(const std::filesystem::path& file, std::string_view what,
                                        const std::function<bool(std::string_view)>& isSound);

// The server's data folder, made for its owner alone when missing. Neither a link, which could lead
// anywhere, nor a file in its place is taken for it: each throws FileError, which says what to do.
void CreateDataFolder(const std::filesystem::path& folder);

}  // namespace ostrel::server
