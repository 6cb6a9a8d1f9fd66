#include "service/core/file_util.h"

#include "engine/os/files.h"
#include "service/core/gzip_util.h"

namespace ostrel {

std::string FileUtil::LoadFromCompressedFile(const std::filesystem::path& file) {
  return LoadFromCompressedJson(ReadFile(file));
}

std::string FileUtil::LoadFromCompressedJson(ByteView bytes) {
  return std::string(AsText(GZipUtil::Decompress(bytes)));
}

void DirectoryUtil::CreateIfNotExists(const std::filesystem::path& dir) {
  CreateFolders(dir);
}

void DirectoryUtil::TrancateDirctory(const std::filesystem::path& dir) {
  RemoveFolder(dir);
  CreateFolders(dir);
}

}  // namespace ostrel
