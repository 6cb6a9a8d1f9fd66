// Reads gzipped texts, and prepares folders.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/bytes.h"

namespace ostrel {

namespace FileUtil {

std::string LoadFromCompressedFile(const std::filesystem::path& file);
std::string LoadFromCompressedJson(ByteView bytes);

}  // namespace FileUtil

namespace DirectoryUtil {

void CreateIfNotExists(const std::filesystem::path& dir);
// Leaves the folder there and empty.
void TrancateDirctory(const std::filesystem::path& dir);

}  // namespace DirectoryUtil
}  // namespace ostrel
