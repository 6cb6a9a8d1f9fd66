// Reads gzipped texts, and prepares folders.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/bytes.h"

namespace ostrel {

namespace FileUtil {

// What a gzipped text may unpack to. The catalogue, the largest of them, is far below it.
constexpr std::size_t kTextSizeLimit = std::size_t{64} << 20;

// Both throw GZipError for a text that is damaged or would grow past `limit`.
std::string LoadFromCompressedFile(const std::filesystem::path& file,
                                   std::size_t limit = kTextSizeLimit);
std::string LoadFromCompressedJson(ByteView bytes, std::size_t limit = kTextSizeLimit);

}  // namespace FileUtil

namespace DirectoryUtil {

void CreateIfNotExists(const std::filesystem::path& dir);
// Leaves the folder there and empty.
void TrancateDirctory(const std::filesystem::path& dir);

}  // namespace DirectoryUtil
}  // namespace ostrel
