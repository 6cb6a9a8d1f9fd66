#include "engine/asset/content_layout.h"

#include <string>

namespace ostrel {

ContentLayout ContentLayout::OfThisBuild() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  return {program.parent_path().parent_path() / "content"};
}

std::filesystem::path ContentLayout::PlainBundle(std::string_view path) const {
  // The suffix lets "a/b" and "a/b/c" both be bundles.
  return root / "plain" / (std::string(path) + ".bundle");
}

}  // namespace ostrel
