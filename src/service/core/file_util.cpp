#include "service/core/file_util.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/os/files.h"
#include "service/core/gzip_util.h"

namespace ostrel {

std::string FileUtil::LoadFromCompressedFile(const std::filesystem::path& file, std::size_t limit) {
  // Packing never makes a text much longer, so a longer file need not be read to be refused.
  constexpr std::size_t kMostGZipOverhead = 64 * 1024;
  if (static_cast<std::uint64_t>(FileSize(file)) > limit + kMostGZipOverhead) {
    throw GZipError(fmt::format("{} is longer than any text that it could hold", file.string()));
  }
  return LoadFromCompressedJson(ReadFile(file), limit);
}

std::string FileUtil::LoadFromCompressedJson(ByteView bytes, std::size_t limit) {
  return std::string(AsText(GZipUtil::Decompress(bytes, limit)));
}

void DirectoryUtil::CreateIfNotExists(const std::filesystem::path& dir) {
  CreateFolders(dir);
}

void DirectoryUtil::TrancateDirctory(const std::filesystem::path& dir) {
  RemoveFolder(dir);
  CreateFolders(dir);
}

}  // namespace ostrel
